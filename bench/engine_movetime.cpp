// engine_movetime: the perfect level's time per move over whole games, as the
// window plays them: one Solver per computer player kept from move to move and
// game to game, the opening book compiled in, the default table size.
//
//   engine_movetime [GAMES] [SEED] [OPENING-PLIES]
//
// Plays GAMES games (default 50) of each kind: the perfect level as first and
// as second player against a random player, and the perfect level against
// itself. Prints, per kind, the number of timed moves, the median, p99 and
// maximum time, and the position of the slowest move; then the slowest move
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
#include <string>
#include <vector>

#include "engine_players.h"

using namespace vk::engine;
using enginebench::Player;

namespace {

struct Timed {
  double ms;
  std::string moves;
};

int openingPlies = 0;
Player opener(5, TranspositionTable::kMinBytes);

// Plays one game; times the moves of the players whose level is perfect.
void PlayGame(Player& first, Player& second, uint64_t seed, std::vector<Timed>& times) {
  Position p;
  std::string moves;
  while (!p.IsOver()) {
    Player& mover = p.MovesPlayed() < openingPlies ? opener : p.FirstPlayerToMove() ? first : second;
    const auto start = std::chrono::steady_clock::now();
    const int column = mover.Move(p, seed);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (mover.level() == kPerfectLevel) times.push_back({ms, moves});
    p.Play(column);
    moves += char('0' + column);
  }
}

void Report(const char* kind, std::vector<Timed> times) {
  std::sort(times.begin(), times.end(), [](const Timed& a, const Timed& b) { return a.ms < b.ms; });
  const auto at = [&](double q) { return times[std::min(times.size() - 1, size_t(q * double(times.size())))].ms; };
  std::printf("%-28s moves %6zu  median %8.3f ms  p99 %8.3f ms  max %8.3f ms  slowest at \"%s\"\n", kind,
              times.size(), at(0.5), at(0.99), times.back().ms, times.back().moves.c_str());
  std::fflush(stdout);
}

void ReportByPly(const std::vector<Timed>& times) {
  std::vector<double> slowest(kCells + 1, -1);
  std::vector<int> count(kCells + 1, 0);
  for (const Timed& t : times) {
    slowest[t.moves.size()] = std::max(slowest[t.moves.size()], t.ms);
    ++count[t.moves.size()];
  }
  std::printf("stones  moves  slowest (ms)\n");
  for (int ply = 0; ply <= kCells; ++ply)
    if (count[ply]) std::printf("%6d %6d %13.3f\n", ply, count[ply], slowest[ply]);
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
  ReportByPly(all);
  return 0;
}
