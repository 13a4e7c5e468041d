// The demo: the computer plays both sides while the player watches. The
// session's opponent is this object; behind it two computers think, one for
// each side, and each move lands a pace after the one before it, so that the
// game can be followed. The own side's moves go in through the session's
// PlayAt, as a player's click would.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

#include "game/opponent.h"

class TComputerOpponent;
class TGameSession;
struct TMoveOutcome;
enum class TSide;

class TDemoOpponent : public QObject, public TOpponent {
  Q_OBJECT

 public:
  // `ownLevel` plays the session's own side, `opponentLevel` the other; each
  // move waits at least `paceMs` after the one before it.
  TDemoOpponent(TGameSession& session, int ownLevel, int opponentLevel, int paceMs);
  ~TDemoOpponent() override;

  int Level() const override { return opponentLevel_; }
  int OwnLevel() const { return ownLevel_; }
  bool AtThisComputer() const override { return true; }

  void SendMove(int column) override;
  void SendNewGame() override;
  void SendQuit() override;
  void SendChat(const QString&) override {}
  void SendName(const QString&) override {}
  void SendPosition(const std::vector<int>& columns, bool yourMove) override;

 private:
  struct Relay;
  void gameStarted(TSide first);
  void moveMade(const TMoveOutcome& move);
  // Runs `step` a pace after the last move, unless a newer game or position came since.
  void paced(std::function<void()> step);

  TGameSession& session_;
  const int ownLevel_;
  const int opponentLevel_;
  const int paceMs_;
  int generation_ = 0;
  std::unique_ptr<Relay> ownRelay_, opponentRelay_;
  std::unique_ptr<TComputerOpponent> own_, opponent_;
};
