// engine_strength: every level against every lower level and against a random
// player, GAMES games a pairing (half with each side beginning). Prints the
// wins, draws and losses of the stronger side of each pairing.
//
//   engine_strength [GAMES] [SEED] [HIGHEST-LEVEL] [LOWEST-LEVEL]
//
// LOWEST-LEVEL measures the stronger levels only (each still against every
// lower level), e.g. 7 7 for the perfect level's rows alone.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine_players.h"

using namespace vk::engine;
using enginebench::Player;

namespace {

// 1 when `first` wins, -1 when `second` does, 0 for a draw.
int PlayGame(Player& first, Player& second, uint64_t seed) {
  Position p;
  while (!p.IsOver()) {
    Player& mover = p.FirstPlayerToMove() ? first : second;
    p.Play(mover.Move(p, seed));
  }
  return p.LastMoveWon() ? (p.FirstPlayerToMove() ? -1 : 1) : 0;
}

std::string Name(int level) {
  return level == enginebench::kRandomPlayer ? "random" : "level " + std::to_string(level);
}

}  // namespace

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::atoi(argv[1]) : 200;
  const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  const int highest = argc > 3 ? std::atoi(argv[3]) : kMaxLevel;
  const int lowest = argc > 4 ? std::atoi(argv[4]) : kMinLevel;
  std::printf("| level | opponent | games | wins | draws | losses | score |\n|---|---|---|---|---|---|---|\n");
  for (int level = lowest; level <= highest; ++level) {
    for (int other = enginebench::kRandomPlayer; other < level; ++other) {
      Player strong(level), weak(other);
      int wins = 0, draws = 0, losses = 0;
      for (int g = 0; g < games; ++g) {
        // Even games the stronger side begins, odd games the other side.
        const int result = g % 2 == 0 ? PlayGame(strong, weak, seed + g) : -PlayGame(weak, strong, seed + g);
        (result > 0 ? wins : result < 0 ? losses : draws)++;
      }
      std::printf("| %s | %s | %d | %d | %d | %d | %.1f%% |\n", Name(level).c_str(), Name(other).c_str(), games, wins, draws, losses,
                  100.0 * (wins + 0.5 * draws) / games);
      std::fflush(stdout);
    }
  }
  return 0;
}
