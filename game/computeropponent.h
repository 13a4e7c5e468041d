// The computer as the opponent: the engine thinks on a worker thread, and its
// move comes back to the session's one path after a short, natural pause. The
// window never waits for it.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/levels.h"
#include "engine/position.h"
#include "game/opponent.h"
#include "platform/backgroundjob.h"

namespace vk::engine {
class Solver;
}

class TComputerOpponent : public QObject, public TOpponent {
  Q_OBJECT

 public:
  // seed 0: a fresh one for every game; else every game replays the same way.
  TComputerOpponent(TOpponentEvents& events, int level, uint64_t seed = 0);
  ~TComputerOpponent() override;

  int Level() const override { return level_; }

  void SendMove(int column) override;
  void SendNewGame() override;
  void SendQuit() override { Cancel(); }
  void SendChat(const QString&) override {}
  void SendName(const QString&) override {}
  bool AtThisComputer() const override { return true; }

  void SendPosition(const std::vector<int>& columns, bool yourMove) override;


  // Advice for the player to move, reported once searched (on the UI thread);
  // nothing when cancelled.
  bool GivesHints() const override { return true; }
  void AskHint(HintFn report) override;

  // Stops any search at once; nothing it would have said arrives any more.
  void Cancel();

  // How long the computer seems to think at least, so that its move does not
  // land in the same instant as the player's. Tests set it to 0.
  static int NaturalPauseMs;

 private:
  void think();
  // The solver, made on first use; only from the search's worker.
  vk::engine::Solver& solver();

  TOpponentEvents& events_;
  const int level_;
  const uint64_t fixedSeed_;
  uint64_t gameSeed_ = 0;
  std::string moves_;  // the game so far, columns 1..7 as digits
  std::unique_ptr<vk::engine::Solver> solver_;
  // The search sees its flag between nodes and ends soon, but not always
  // within a frame: a stopped search is waited for before the solver is used
  // again rather than at the cancel, so that an undo or a new game never waits.
  // Declared after the solver, so that it goes first and the search with it.
  TBackgroundJob search_{this, TBackgroundJob::TOnCancel::JoinBeforeNext};
};
