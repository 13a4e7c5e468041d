// Does the window stay responsive while the computer thinks? A timer that
// fires every millisecond stands in for a continuously animated probe: the
// longest gap between two of its ticks while the engine searches a position
// outside the opening book, beside the same probe with nothing to do; and how
// long the window's thread spends making the opponent (a new game).
//
//   bench_thinking [moves ...]     positions as column digits; the computer is to move
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "game/computeropponent.h"
#include "loopprobe.h"

namespace {

struct Events : TOpponentEvents {
  bool moved = false;
  void OnOpponentMove(int) override { moved = true; }
  void OnOpponentNewGame() override {}
  void OnOpponentQuit() override {}
  void OnOpponentChat(const QString&) override {}
  void OnOpponentName(const QString&) override {}
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::vector<std::string> positions(argv + 1, argv + argc);
  // Openings the book does not follow (bench/positions/opening-8.txt): the
  // perfect level searches each for seconds before it has the exact score.
  if (positions.empty()) positions = {"22544441", "75322233"};
  TComputerOpponent::NaturalPauseMs = 0;
  std::printf("%-12s %10s %10s %14s %14s %14s\n", "position", "made ms", "search ms", "rest gap ms", "search gap ms",
              "ticks/s");
  for (const std::string& moves : positions) {
    const LoopProbe rest = ProbeLoop([] { return false; }, 1000);
    Events events;
    QElapsedTimer making;
    making.start();
    TComputerOpponent computer(events, 7, 1);
    const double madeMs = making.nsecsElapsed() / 1e6;
    for (char c : moves) computer.SendMove(c - '0');
    QElapsedTimer search;
    search.start();
    const LoopProbe busy = ProbeLoop([&] { return events.moved; }, 120000);
    const qint64 ms = search.elapsed();
    std::printf("%-12s %10.2f %10lld %14.2f %14.2f %14.0f\n", moves.c_str(), madeMs, static_cast<long long>(ms),
                rest.longestGapUs / 1000.0, busy.longestGapUs / 1000.0, busy.ticks * 1000.0 / std::max<qint64>(ms, 1));
  }
  return 0;
}
