#include "game/computeropponent.h"

#include <QTimer>
#include <algorithm>
#include <new>
#include <random>
#include <thread>

#include "engine/levels.h"
#include "engine/solver.h"

int TComputerOpponent::NaturalPauseMs = 450;

namespace {

// The table when the usual one does not fit in memory.
constexpr size_t kSmallTableBytes = size_t{4} << 20;

uint64_t freshSeed() {
  std::random_device device;
  return (uint64_t{device()} << 32) ^ device() ^ 1;  // never 0
}

}  // namespace

TComputerOpponent::TComputerOpponent(TOpponentEvents& events, int level, uint64_t seed)
    : events_(events),
      level_(level),
      fixedSeed_(seed),
      gameSeed_(seed ? seed : freshSeed()) {}

vk::engine::Solver& TComputerOpponent::solver() {
  // Made by the first search, on its worker: zeroing 64 MiB took the window a
  // tenth of a second at every new game. Only one search runs at a time (the
  // next waits for the last), so only it touches solver_.
  if (!solver_) {
    try {
      solver_ = std::make_unique<vk::engine::Solver>();
    } catch (const std::bad_alloc&) {
      // Short of memory: a small table plays the same moves, only slower.
      solver_ = std::make_unique<vk::engine::Solver>(kSmallTableBytes);
    }
    // Every core, as vierkolom-solve uses, for the calls that take them:
    // ChooseMove and GetHint search alone, so that a move stays a function of
    // the position, the level and the seed.
    solver_->SetThreads(std::max(1, int(std::thread::hardware_concurrency())));
  }
  return *solver_;
}

TComputerOpponent::~TComputerOpponent() = default;

void TComputerOpponent::Cancel() { search_.Cancel(); }

void TComputerOpponent::SendNewGame() {
  Cancel();
  moves_.clear();
  gameSeed_ = fixedSeed_ ? fixedSeed_ : freshSeed();
}

void TComputerOpponent::SendMove(int column) {
  moves_ += char('0' + column);
  const auto position = vk::engine::Position::Parse(moves_);
  if (position && !position->IsOver()) think();
}

void TComputerOpponent::SendPosition(const std::vector<int>& columns, bool yourMove) {
  Cancel();
  moves_.clear();
  for (int c : columns) moves_ += char('0' + c);
  if (yourMove) think();
}

void TComputerOpponent::think() {
  const auto position = vk::engine::Position::Parse(moves_);
  if (!position || position->IsOver()) return;
  QElapsedTimer clock;
  clock.start();
  search_.Start([this, p = *position, level = level_, seed = gameSeed_, clock](const TBackgroundJob::TJob& job) {
    const int column = vk::engine::ChooseMove(p, level, seed, solver(), job.StopFlag());
    if (column == 0) return;  // cancelled
    job.Post([this, column, clock] {
      const int wait = std::max<qint64>(0, NaturalPauseMs - clock.elapsed());
      QTimer::singleShot(wait, this, [this, column, generation = search_.Generation()] {
        if (generation != search_.Generation()) return;  // undone or a new game meanwhile
        moves_ += char('0' + column);
        events_.OnOpponentMove(column);
      });
    });
  });
}

void TComputerOpponent::AskHint(HintFn report) {
  const auto position = vk::engine::Position::Parse(moves_);
  if (!position || position->IsOver()) return;
  search_.Start([this, p = *position, report = std::move(report)](const TBackgroundJob::TJob& job) {
    const auto hint = vk::engine::GetHint(p, solver(), job.StopFlag());
    if (!hint) return;
    job.Post([hint = *hint, p, report] { report(hint, p); });
  });
}
