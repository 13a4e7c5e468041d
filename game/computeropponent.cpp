#include "game/computeropponent.h"

#include <QMetaObject>
#include <QTimer>
#include <algorithm>
#include <random>

#include "engine/levels.h"
#include "engine/solver.h"

int TComputerOpponent::NaturalPauseMs = 450;

namespace {

uint64_t freshSeed() {
  std::random_device device;
  return (uint64_t{device()} << 32) ^ device() ^ 1;  // never 0
}

}  // namespace

TComputerOpponent::TComputerOpponent(TOpponentEvents& events, int level, uint64_t seed)
    : events_(events),
      level_(level),
      fixedSeed_(seed),
      gameSeed_(seed ? seed : freshSeed()),
      solver_(std::make_unique<vk::engine::Solver>()) {
  // Every core, as vierkolom-solve uses, for the calls that take them:
  // ChooseMove and GetHint search alone, so that a move stays a function of
  // the position, the level and the seed.
  solver_->SetThreads(std::max(1, int(std::thread::hardware_concurrency())));
}

TComputerOpponent::~TComputerOpponent() {
  Cancel();
  joinStopped();
}

void TComputerOpponent::Cancel() {
  ++generation_;
  if (stop_) stop_->store(true);
  stop_.reset();
  // The search sees the flag between nodes and ends soon, but not always
  // within a frame: it is joined before the solver is used again rather than
  // here, so that an undo or a new game never waits for it.
  if (worker_.joinable()) {
    joinStopped();
    stopped_ = std::move(worker_);
  }
}

void TComputerOpponent::joinStopped() {
  if (stopped_.joinable()) stopped_.join();
}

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

void TComputerOpponent::start(std::function<void(const std::atomic<bool>* stop)> work) {
  Cancel();
  // The solver is one: the search told to stop must have let go of it.
  joinStopped();
  stop_ = std::make_shared<std::atomic<bool>>(false);
  worker_ = std::thread([work = std::move(work), stop = stop_] { work(stop.get()); });
}

void TComputerOpponent::think() {
  const auto position = vk::engine::Position::Parse(moves_);
  if (!position || position->IsOver()) return;
  QElapsedTimer clock;
  clock.start();
  const uint64_t generation = generation_ + 1;  // start() bumps it through Cancel()
  start([this, p = *position, level = level_, seed = gameSeed_, generation, clock](const std::atomic<bool>* stop) {
    const int column = vk::engine::ChooseMove(p, level, seed, *solver_, stop);
    if (column == 0) return;  // cancelled
    QMetaObject::invokeMethod(
        this,
        [this, column, generation, clock] {
          if (generation != generation_) return;
          // Joined here, on the thread that started it, so the next search may start.
          if (worker_.joinable()) worker_.join();
          const int wait = std::max<qint64>(0, NaturalPauseMs - clock.elapsed());
          QTimer::singleShot(wait, this, [this, column, generation] {
            if (generation != generation_) return;
            moves_ += char('0' + column);
            events_.OnOpponentMove(column);
          });
        },
        Qt::QueuedConnection);
  });
}

void TComputerOpponent::AskHint(HintFn report) {
  const auto position = vk::engine::Position::Parse(moves_);
  if (!position || position->IsOver()) return;
  const uint64_t generation = generation_ + 1;
  start([this, p = *position, generation, report = std::move(report)](const std::atomic<bool>* stop) {
    const auto hint = vk::engine::GetHint(p, *solver_, stop);
    if (!hint) return;
    QMetaObject::invokeMethod(
        this,
        [this, hint = *hint, p, generation, report] {
          if (generation != generation_) return;
          if (worker_.joinable()) worker_.join();
          report(hint, p);
        },
        Qt::QueuedConnection);
  });
}
