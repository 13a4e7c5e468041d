// engine_movetime: the perfect level's time per move over whole games, as the
// window plays them: one Solver per computer player kept from move to move and
// game to game, the opening book compiled in, the default table size.
//
//   engine_movetime [GAMES] [SEED] [OPENING-PLIES]
//
// Plays GAMES games (default 50) of each kind: the perfect level as first and
// as second player against a random player, and the perfect level against
// itself. Prints, per kind, the number of timed moves, the median, p99 and
// maximum time, wall clock and the thread's CPU time (the machine may be busy
// with other work), and the position of the slowest move; the same over all
// the moves beyond the book, where the search answers; then the slowest move
// at each number of stones on the board.
//
// With OPENING-PLIES, level 5 plays that many moves for both sides first
// (untimed), so that the perfect level starts from varied, fairly balanced
// positions at that depth: how slow live search is there tells how deep the
// opening book must reach.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <string>
#include <vector>

#include "engine_players.h"

using namespace vk::engine;
using enginebench::Player;

namespace {

struct Timed {
  double ms;     // wall clock
  double cpuMs;  // this thread's CPU time: what the move costs on an idle machine
  std::string moves;
  bool searched;  // beyond the book: the moves whose time the book does not hide
};

double ThreadCpuMs() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return 1e3 * double(t.tv_sec) + double(t.tv_nsec) / 1e6;
}

int openingPlies = 0;
Player opener(5, TranspositionTable::kMinBytes);

// Plays one game; times the moves of the players whose level is perfect.
void PlayGame(Player& first, Player& second, uint64_t seed, std::vector<Timed>& times) {
  Position p;
  std::string moves;
  while (!p.IsOver()) {
    Player& mover = p.MovesPlayed() < openingPlies ? opener : p.FirstPlayerToMove() ? first : second;
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuMs();
    const int column = mover.Move(p, seed);
    const double cpuMs = ThreadCpuMs() - cpuStart;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (mover.level() == kPerfectLevel)
      times.push_back({ms, cpuMs, moves, !BookLookup(p) && !BookLookupAfterEachMove(p)});
    p.Play(column);
    moves += char('0' + column);
  }
}

double Quantile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(q * double(v.size())))];
}

void Report(const char* kind, const std::vector<Timed>& times) {
  std::vector<double> wall, cpu;
  const Timed* slowest = &times.front();
  for (const Timed& t : times) {
    wall.push_back(t.ms);
    cpu.push_back(t.cpuMs);
    if (t.cpuMs > slowest->cpuMs) slowest = &t;
  }
  std::printf(
      "%-24s moves %5zu  wall: median %7.3f p99 %8.1f max %8.1f ms  cpu: median %7.3f p99 %8.1f max %8.1f ms  "
      "slowest \"%s\"\n",
      kind, times.size(), Quantile(wall, 0.5), Quantile(wall, 0.99), Quantile(wall, 1), Quantile(cpu, 0.5),
      Quantile(cpu, 0.99), Quantile(cpu, 1), slowest->moves.c_str());
  std::fflush(stdout);
}

void ReportByPly(const std::vector<Timed>& times) {
  std::vector<double> wall(kCells + 1, -1), cpu(kCells + 1, -1);
  std::vector<int> count(kCells + 1, 0);
  for (const Timed& t : times) {
    const size_t ply = t.moves.size();
    wall[ply] = std::max(wall[ply], t.ms);
    cpu[ply] = std::max(cpu[ply], t.cpuMs);
    ++count[ply];
  }
  std::printf("stones  moves  slowest wall (ms)  slowest cpu (ms)\n");
  for (int ply = 0; ply <= kCells; ++ply)
    if (count[ply])
      std::printf("%6d %6d %18.1f %17.1f\n", ply, count[ply], wall[ply], cpu[ply]);
}

}  // namespace

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::atoi(argv[1]) : 50;
  const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  openingPlies = argc > 3 ? std::atoi(argv[3]) : 0;
  Player perfect(kPerfectLevel), perfectToo(kPerfectLevel), random(enginebench::kRandomPlayer);
  std::vector<Timed> first, second, self;
  for (int g = 0; g < games; ++g) {
    PlayGame(perfect, random, seed + g, first);
    PlayGame(random, perfect, seed + g, second);
    PlayGame(perfect, perfectToo, seed + g, self);
    std::fprintf(stderr, "game %d of %d\n", g + 1, games);
  }
  Report("perfect (1st) vs random", first);
  Report("random vs perfect (2nd)", second);
  Report("perfect vs perfect", self);
  std::vector<Timed> all = first;
  all.insert(all.end(), second.begin(), second.end());
  all.insert(all.end(), self.begin(), self.end());
  Report("all", all);
  std::vector<Timed> searched;
  std::copy_if(all.begin(), all.end(), std::back_inserter(searched), [](const Timed& t) { return t.searched; });
  if (!searched.empty()) Report("all, beyond the book", searched);
  ReportByPly(all);
  return 0;
}
