// A second player at the same window: the opponent's moves are clicks on the
// board in the opponent's turn, and there is nobody to send anything to.
#pragma once

#include "game/opponent.h"

class TLocalPlayer : public TOpponent {
 public:
  void SendMove(int) override {}
  void SendNewGame() override {}
  void SendQuit() override {}
  void SendChat(const QString&) override {}
  void SendName(const QString&) override {}
  bool AtThisComputer() const override { return true; }
  bool MovesByClick() const override { return true; }
};
