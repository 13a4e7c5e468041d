// Undo against the perfect level in the middle game: the player's move has set
// the computer searching a position whose exact score is beyond its budget,
// and Spel > Zet terug is chosen a moment later. Measured: from the choice
// until the board has been painted with the taken-back position, beside a
// plain repaint of the same board. The search is dropped, never waited for.
//
//   bench_undo [--benchmark_min_time=...]
#include <QAction>
#include <QElapsedTimer>
#include <QThread>
#include <QtTest>
#include <algorithm>
#include <random>
#include <vector>

#include "benchmain.h"
#include "forms.h"
#include "game/computeropponent.h"

namespace {

// An opening the book does not follow (bench/positions/opening-8.txt) whose
// exact score the perfect level cannot reach: each search spends its budget.
constexpr const char* kMidGame = "22544441";

// The window against level 7 with kMidGame on the board, the player to move.
std::unique_ptr<TForm1> midGame(ModalAnswerer& modal) {
  auto f = MakeForm(modal, QStringLiteral("Anna"));
  // Painted for real: a window not yet exposed skips its repaints.
  if (!QTest::qWaitForWindowExposed(f.get())) return nullptr;
  TGameSession& s = f->Session();
  s.StartLocalGame(std::make_unique<TComputerOpponent>(s, 7, 1), QStringLiteral("Computer"));
  s.Match.Start(TSide::Own);
  std::vector<int> columns;
  for (const char* m = kMidGame; *m; ++m) {
    const int c = *m - '0';
    int r = 1;
    while (f->Board.at(c, r) != cellEmpty) ++r;
    if (s.Match.State == gsOwnTurn) s.Match.PlayOwn(c, r);
    else s.Match.PlayOpponent(c);
    columns.push_back(c);
  }
  s.Opponent->SendPosition(columns, false);
  f->UpdateStatus();
  f->PaintBox1->repaint();
  return f;
}

void setQuantiles(benchmark::State& state, std::vector<double> us) {
  if (us.empty()) return;
  std::sort(us.begin(), us.end());
  state.counters["median_us"] = us[us.size() / 2];
  state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
  state.counters["max_us"] = us.back();
}

void BM_UndoWhileLevel7Searches(benchmark::State& state) {
  TComputerOpponent::NaturalPauseMs = 0;
  ModalAnswerer modal;
  auto f = midGame(modal);
  if (!f) return state.SkipWithError("the window was never exposed");
  std::mt19937 random(1);
  std::vector<double> us;
  for (auto _ : state) {
    // The player's move on top of column 1: the computer starts its search on its thread.
    f->Session().PressAt(1, 2);
    if (f->GameState != gsOpponentTurn) state.SkipWithError("the move was not taken");
    // Well into the search: it has filled its tables and runs at full speed.
    QThread::msleep(20 + random() % 30);
    QElapsedTimer clock;
    clock.start();
    f->Undo1->trigger();  // the board is repainted before this returns
    const qint64 ns = clock.nsecsElapsed();
    if (f->GameState != gsOwnTurn) state.SkipWithError("the undo did not take the move back");
    state.SetIterationTime(ns / 1e9);
    us.push_back(ns / 1e3);
  }
  setQuantiles(state, us);
}
BENCHMARK(BM_UndoWhileLevel7Searches)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

// The same board painted once, for scale.
void BM_RepaintTheBoard(benchmark::State& state) {
  ModalAnswerer modal;
  auto f = midGame(modal);
  if (!f) return state.SkipWithError("the window was never exposed");
  std::vector<double> us;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    f->PaintBox1->repaint();
    const qint64 ns = clock.nsecsElapsed();
    state.SetIterationTime(ns / 1e9);
    us.push_back(ns / 1e3);
  }
  setQuantiles(state, us);
}
BENCHMARK(BM_RepaintTheBoard)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace

VK_BENCHMARK_WINDOWS_MAIN()
