#include "game/demo.h"

#include <QTimer>

#include "game/computeropponent.h"
#include "game/session.h"

// What one of the two computers says: only its moves matter.
struct TDemoOpponent::Relay : TOpponentEvents {
  std::function<void(int)> moved;
  void OnOpponentMove(int column) override { moved(column); }
  void OnOpponentNewGame() override {}
  void OnOpponentQuit() override {}
  void OnOpponentChat(const QString&) override {}
  void OnOpponentName(const QString&) override {}
};

TDemoOpponent::TDemoOpponent(TGameSession& session, int ownLevel, int opponentLevel, int paceMs)
    : session_(session),
      ownLevel_(ownLevel),
      opponentLevel_(opponentLevel),
      paceMs_(paceMs),
      ownRelay_(std::make_unique<Relay>()),
      opponentRelay_(std::make_unique<Relay>()) {
  own_ = std::make_unique<TComputerOpponent>(*ownRelay_, ownLevel);
  opponent_ = std::make_unique<TComputerOpponent>(*opponentRelay_, opponentLevel);
  // The own side's computer moves as the player would click.
  ownRelay_->moved = [this](int column) {
    paced([this, column] {
      int r = 1;
      while (r < BoardRows && session_.Match.Board.at(column, r) != cellEmpty) ++r;
      session_.PlayAt(column, r);
    });
  };
  opponentRelay_->moved = [this](int column) { paced([this, column] { session_.OnOpponentMove(column); }); };
  connect(&session_, &TGameSession::GameStarted, this, &TDemoOpponent::gameStarted);
  connect(&session_, &TGameSession::MoveMade, this, &TDemoOpponent::moveMade);
}

TDemoOpponent::~TDemoOpponent() = default;

void TDemoOpponent::paced(std::function<void()> step) {
  QTimer::singleShot(paceMs_, this, [this, generation = generation_, step = std::move(step)] {
    if (generation == generation_) step();
  });
}

// The own side's move, made through the session: the other computer answers it.
void TDemoOpponent::SendMove(int column) { opponent_->SendMove(column); }

void TDemoOpponent::SendNewGame() {
  ++generation_;
  opponent_->SendNewGame();
  own_->SendNewGame();
}

void TDemoOpponent::SendQuit() {
  ++generation_;
  own_->Cancel();
  opponent_->Cancel();
}

void TDemoOpponent::SendPosition(const std::vector<int>& columns, bool yourMove) {
  ++generation_;
  opponent_->SendPosition(columns, yourMove);
}

void TDemoOpponent::gameStarted(TSide first) {
  // A new game, or one from a position: the own side's computer learns it,
  // and opens it when it is its turn.
  std::vector<int> columns;
  for (const TPlayedMove& m : session_.Match.Moves()) columns.push_back(m.Column);
  own_->SendPosition(columns, first == TSide::Own && session_.Match.State == gsOwnTurn);
}

void TDemoOpponent::moveMade(const TMoveOutcome& move) {
  // The other side's move: the own side's computer answers it.
  if (move.Side == TSide::Opponent && move.Result == grNone) own_->SendMove(move.Column);
}
