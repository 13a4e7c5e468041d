// Players for the programs that play whole games: the computer at a level, or
// a player who picks any legal column at random (level 0).
#pragma once

#include <cstdint>
#include <random>

#include "engine/book.h"
#include "engine/levels.h"

namespace enginebench {

constexpr int kRandomPlayer = 0;

class Player {
 public:
  explicit Player(int level, size_t tableBytes = vk::engine::Solver::kDefaultTableBytes)
      : level_(level), solver_(level == kRandomPlayer ? vk::engine::TranspositionTable::kMinBytes : tableBytes) {}

  int level() const { return level_; }
  int Move(const vk::engine::Position& p, uint64_t seed) {
    if (level_ != kRandomPlayer) return vk::engine::ChooseMove(p, level_, seed, solver_);
    std::mt19937_64 random(seed ^ p.Key());
    int column;
    do column = 1 + int(random() % vk::engine::kColumns);
    while (!p.CanPlay(column));
    return column;
  }

 private:
  int level_;
  vk::engine::Solver solver_;
};

}  // namespace enginebench
