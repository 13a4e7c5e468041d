#include "game/session.h"

#include <QPointer>

#include "text/visibletext.h"

TGameSession::TGameSession(NetworkOpponentFn networkOpponent, QObject* parent)
    : QObject(parent), networkOpponent_(std::move(networkOpponent)) {
  Opponent = networkOpponent_(*this);
}

TGameSession::~TGameSession() = default;

void TGameSession::PlayAt(int c, int r) { moved(Match.PlayOwn(c, r)); }

void TGameSession::PressAt(int c, int r) {
  // A second player at this window makes the opponent's moves on the same board.
  if (Match.State == gsOpponentTurn && Opponent->MovesByClick()) {
    if (Match.Board.mayPlace(c, r)) OnOpponentMove(c);
    return;
  }
  PlayAt(c, r);
}

void TGameSession::OnOpponentMove(int column) { moved(Match.PlayOpponent(column)); }

void TGameSession::moved(const TMoveOutcome& move) {
  if (!move.Accepted) return;
  // The opponent hears of the move before any box can hold the window up.
  if (move.Side == TSide::Own) Opponent->SendMove(move.Column);
  const QPointer<TGameSession> alive(this);
  emit MoveMade(move);
  if (alive && move.Result != grNone) emit GameEnded(move);
}

void TGameSession::StartNewGame() {
  Opponent->SendNewGame();
  Match.Start(TSide::Own);
  emit GameStarted(TSide::Own);
}

void TGameSession::OnOpponentNewGame() {
  Match.Start(TSide::Opponent);
  emit GameStarted(TSide::Opponent);
}

void TGameSession::OnOpponentQuit() { emit OpponentLeft(); }

void TGameSession::OnOpponentChat(const QString& line) { emit ChatReceived(line); }

void TGameSession::OnOpponentName(const QString& name) {
  // Shown in the status bar and the log: one line, of a sensible length.
  OpponentName = VisibleLine(name, MaxNameLength);
  emit OpponentNamed(OpponentName);
}

void TGameSession::StartLocalGame(std::unique_ptr<TOpponent> opponent, const QString& name) {
  Opponent = std::move(opponent);
  OpponentName = name;
  Match.End();
  Match.ResetScore();
  emit OpponentChanged();
}

void TGameSession::EndLocalGame(const QString& nobody) {
  Opponent->SendQuit();
  Opponent = networkOpponent_(*this);
  OpponentName = nobody;
  Match.End();
  Match.ResetScore();
  Match.Board.clear();
  emit LocalGameEnded();
}

void TGameSession::AskHint(TOpponent::HintFn report) {
  if (!Opponent->GivesHints() || Match.State != gsOwnTurn) return;
  Opponent->AskHint([this, report = std::move(report)](const vk::engine::Hint& hint, const vk::engine::Position& p) {
    if (Match.State == gsOwnTurn) report(hint, p);
  });
}
