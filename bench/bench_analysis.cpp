// The analysis board as the player sees it: how long until all seven columns
// of a position are shown under the board, and whether the window stays
// responsive meanwhile. The worker and the row are the window's own; a timer
// that fires every millisecond stands in for a continuously animated probe,
// as in bench_thinking: the longest gap between two of its ticks while the
// columns come in, beside the same probe with nothing to do.
//
//   bench_analysis [moves ...]   positions as column digits (default: three of
//                                10 stones outside the book, three of 16)
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "board/analysisrow.h"
#include "engine/analysis.h"
#include "game/analysisworker.h"
#include "loopprobe.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::vector<std::string> positions(argv + 1, argv + argc);
  // bench/positions/opening-10.txt, and 16-stone beginnings of middle-game lines.
  if (positions.empty())
    positions = {"2254444154", "7414152566", "2455265244",
                 "5554224333234511", "5275331143367744", "1233722555341451"};
  std::printf("%-18s %6s %9s %9s %7s %7s %7s %12s %12s\n", "position", "stones", "first ms", "all ms", "exact",
              "outcome", "unknown", "rest gap ms", "busy gap ms");
  {
    // The first row a process shows, with a value in it, makes the
    // platform's window and loads the fonts, which held the loop 11-14 ms
    // inside the first position's measurement. A window shows its row at
    // start-up, so that happens here, before measuring.
    TAnalysisRow first;
    first.resize(400, 24);
    first.show();
    first.Expect(vk::engine::Position());
    first.Show({4, vk::engine::ColumnValue::Exact, 1});
    ProbeLoop([] { return false; }, 200);
  }
  for (const std::string& moves : positions) {
    const auto p = vk::engine::Position::Parse(moves);
    if (!p || p->IsOver()) {
      std::fprintf(stderr, "not a position to analyse: %s\n", moves.c_str());
      return 2;
    }
    const LoopProbe rest = ProbeLoop([] { return false; }, 500);
    // A fresh worker per position: its table starts empty, as in a new window.
    TAnalysisWorker worker;
    TAnalysisRow row;
    row.resize(400, 24);
    row.show();
    int legal = 0;
    for (int c = 1; c <= 7; ++c) legal += p->CanPlay(c);
    int shown = 0, exact = 0, outcome = 0, unknown = 0;
    qint64 firstMs = -1;
    QElapsedTimer clock;
    QObject::connect(&worker, &TAnalysisWorker::ColumnKnown, &row, [&](const vk::engine::ColumnValue& v) {
      row.Show(v);
      if (firstMs < 0) firstMs = clock.elapsed();
      ++shown;
      exact += v.kind == vk::engine::ColumnValue::Exact;
      outcome += v.kind == vk::engine::ColumnValue::Outcome;
      unknown += v.kind == vk::engine::ColumnValue::Unknown;
    });
    clock.start();
    row.Expect(*p);
    worker.Analyze(*p);
    const LoopProbe busy = ProbeLoop([&] { return shown == legal; }, 600000);
    const qint64 allMs = clock.elapsed();
    std::printf("%-18s %6d %9lld %9lld %7d %7d %7d %12.2f %12.2f\n", moves.c_str(), p->MovesPlayed(),
                static_cast<long long>(firstMs), static_cast<long long>(allMs), exact, outcome, unknown,
                rest.longestGapUs / 1000.0, busy.longestGapUs / 1000.0);
  }
  return 0;
}
