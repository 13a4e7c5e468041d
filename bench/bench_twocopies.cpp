// Two copies of the window in one process, connected over 127.0.0.1 as two
// players' copies are: how long a move takes from the click to the other
// board, and what a connected copy costs while nothing happens.
#include <benchmark/benchmark.h>
#include <sys/ioctl.h>
#include <sys/resource.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QScopeGuard>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "benchmain.h"
#include "../tests/support/pair.h"
#include "board/boardaccess.h"

namespace {

using Clock = std::chrono::steady_clock;

bool spinUntil(const std::function<bool()>& done, int ms = 5000) {
  QDeadlineTimer deadline(ms);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents();
  }
  return true;
}

void runLoopFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

// Two windows, their names given, the listener's port picked by the system,
// and a game under way with the connector to move.
struct ConnectedCopies {
  ConnectedCopies() {
    auto names = std::make_unique<ModalAnswerer>();
    listener = MakeForm(*names, QStringLiteral("Anna"));
    connector = MakeForm(*names, QStringLiteral("Bob"));
    // The answerer polls for dialogs on a timer, which nothing measured here should see.
    names.reset();
    listener->PortText = QStringLiteral("0");
    listener->DoListen();
    connector->AddressText = QStringLiteral("127.0.0.1");
    connector->PortText = QString::number(LocalPort(listener->Sock));
    connector->DoConnect();
    ready = spinUntil([this] {
      return listener->ConnState == csConnected && connector->ConnState == csConnected &&
             listener->OpponentName == QStringLiteral("Bob") && connector->OpponentName == QStringLiteral("Anna") &&
             listener->GameState == gsOpponentTurn && connector->GameState == gsOwnTurn;
    });
  }

  std::unique_ptr<TForm1> listener;
  std::unique_ptr<TForm1> connector;
  bool ready = false;
};

int lowestEmptyRow(const TBoard& board, int c) {
  for (int r = 1; r <= BoardRows; ++r)
    if (board.at(c, r) == cellEmpty) return r;
  return 0;
}

// A column where the mover's piece does not make four (a win opens dialogs,
// which are no part of a move), trying the columns from `first` on; 0 when
// there is none.
int harmlessColumn(const TBoard& board, int first) {
  for (int i = 0; i < BoardColumns; ++i) {
    const int c = 1 + (first + i) % BoardColumns;
    const int r = lowestEmptyRow(board, c);
    if (r == 0) continue;
    TBoard after = board;
    after.at(c, r) = cellOwn;
    if (!CheckFourOn(after, cellOwn, nullptr)) return c;
  }
  return 0;
}

double percentile(std::vector<double> samples, double p) {
  std::sort(samples.begin(), samples.end());
  const auto rank = std::size_t(std::max(1.0, std::ceil(p * double(samples.size()))));
  return samples[rank - 1];
}

// Bytes a copy has sent that the other side's kernel has not acknowledged.
std::size_t unacknowledged(ws::SOCKET s) {
  int n = 0;
  return ::ioctl(s, TIOCOUTQ, &n) == 0 ? std::size_t(n) : 0;
}

// From the click on one board to the piece on the other: the mover's own
// handling (board, repaint, status), the packet through the loopback, and the
// other copy's read, handling and repaint. Both copies share one event loop,
// so that one clock times the whole path.
//
// As in play, a move normally follows the other's move, whose packet carried
// the acknowledgement of everything before. With `afterChat` the mover sends a
// chat line first, as when a player types and clicks at once. Pieces fall on
// both boards unless `falling` is false: the fall starts after the packet
// has left, and its frames are painted while the loop waits for the move.
void BM_MoveToTheOtherBoard(benchmark::State& state, bool afterChat, bool falling = true) {
  ConnectedCopies copies;
  if (!copies.ready) return state.SkipWithError("the two copies did not connect");
  for (TForm1* f : {copies.listener.get(), copies.connector.get()}) f->BoardAccess->SetAnimation(falling);
  std::vector<double> micros;
  int moves = 0;
  for (auto _ : state) {
    const bool connectorMoves = copies.connector->GameState == gsOwnTurn;
    TForm1& mover = connectorMoves ? *copies.connector : *copies.listener;
    TForm1& other = connectorMoves ? *copies.listener : *copies.connector;
    int c = harmlessColumn(mover.Board, moves * 3);
    if (c == 0) {
      // A player takes far longer than the delayed acknowledgement to make
      // the first move of a new game; the move is timed as it is then.
      mover.StartNewGame();
      if (!spinUntil([&] {
            return other.GameState == gsOpponentTurn && lowestEmptyRow(other.Board, 1) == 1 &&
                   unacknowledged(mover.Sock) == 0;
          }))
        return state.SkipWithError("the new game did not arrive");
      c = harmlessColumn(mover.Board, moves * 3);
    }
    const int r = lowestEmptyRow(mover.Board, c);
    if (afterChat) mover.SendChat(QStringLiteral("%1: zo").arg(mover.PlayerName));

    const Clock::time_point start = Clock::now();
    mover.PlacePiece(c, r);
    if (!spinUntil([&] { return other.Board.at(c, r) == cellOpponent; }))
      return state.SkipWithError("the move did not arrive");
    const std::chrono::duration<double> took = Clock::now() - start;

    state.SetIterationTime(took.count());
    micros.push_back(took.count() * 1e6);
    ++moves;
  }
  if (micros.empty()) return;
  state.counters["median_us"] = percentile(micros, 0.50);
  state.counters["p99_us"] = percentile(micros, 0.99);
  state.counters["max_us"] = percentile(micros, 1.0);
}
BENCHMARK_CAPTURE(BM_MoveToTheOtherBoard, after_the_other_move, false)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_MoveToTheOtherBoard, after_the_other_move_no_fall, false, false)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_MoveToTheOtherBoard, right_after_a_chat_line, true)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

double cpuSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Two connected copies, one waiting for the other's move, and nobody doing
// anything: the process's CPU time and how often its event loop wakes up.
// Without the text cursor's blinking (cursor_blink:0) what is left of the
// wake-ups is the program's own.
void BM_IdleConnectedCopies(benchmark::State& state) {
  const int flashTime = QApplication::cursorFlashTime();
  if (state.range(1) == 0) QApplication::setCursorFlashTime(0);
  const auto restoreFlashTime = qScopeGuard([flashTime] { QApplication::setCursorFlashTime(flashTime); });
  ConnectedCopies copies;
  if (!copies.ready) return state.SkipWithError("the two copies did not connect");
  // What start-up left to do (first paints, deferred deletions) is no idling.
  runLoopFor(500);
  const int seconds = int(state.range(0));
  for (auto _ : state) {
    int wakeups = 0;
    const QMetaObject::Connection counting = QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [&wakeups] { ++wakeups; });
    const double cpuBefore = cpuSeconds();
    const Clock::time_point start = Clock::now();
    runLoopFor(seconds * 1000);
    const std::chrono::duration<double> wall = Clock::now() - start;
    const double cpu = cpuSeconds() - cpuBefore;
    QObject::disconnect(counting);

    state.SetIterationTime(wall.count());
    // The loop blocks once before the first wake-up; the timer that ends the
    // run is one wake-up of the measurement's own.
    state.counters["cpu_ms"] = cpu * 1e3;
    state.counters["cpu_percent"] = 100 * cpu / wall.count();
    state.counters["wakeups_per_s"] = std::max(0, wakeups - 2) / wall.count();
  }
}
BENCHMARK(BM_IdleConnectedCopies)
    ->ArgNames({"seconds", "cursor_blink"})
    ->Args({3, 1})
    ->Args({3, 0})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

VK_BENCHMARK_WINDOWS_MAIN()
