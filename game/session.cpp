#include "game/session.h"

#include <QPointer>
#include <algorithm>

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

void TGameSession::SetFirstMove(TSide first, bool alternate) {
  first_ = first;
  alternate_ = alternate;
}

void TGameSession::StartNextGame() {
  if (!Opponent->AtThisComputer()) return StartNewGame();
  const auto other = [](TSide s) { return s == TSide::Own ? TSide::Opponent : TSide::Own; };
  const TSide first = alternate_ && lastFirst_ ? other(*lastFirst_) : first_;
  lastFirst_ = first;
  if (first == TSide::Own) return StartNewGame();
  Opponent->SendNewGame();
  Match.Start(TSide::Opponent);
  // The computer thinks of its opening move; a second player here clicks it.
  Opponent->SendPosition({}, true);
  emit GameStarted(TSide::Opponent);
}

bool TGameSession::MayUndo() const {
  if (!Opponent->AtThisComputer()) return false;
  if (!Match.Running() && !(Match.State == gsStopped && Match.Result != grNone)) return false;
  const std::vector<TPlayedMove>& moves = Match.Moves();
  if (Opponent->MovesByClick()) return !moves.empty();
  // Against the computer an undo ends on the player's turn: there must be a
  // move of the player's to take back.
  return std::any_of(moves.begin(), moves.end(), [](const TPlayedMove& m) { return m.Side == TSide::Own; });
}

bool TGameSession::MayRedo() const { return Opponent->AtThisComputer() && !Match.Redoable().empty(); }

void TGameSession::sendPosition() {
  std::vector<int> columns;
  for (const TPlayedMove& m : Match.Moves()) columns.push_back(m.Column);
  Opponent->SendPosition(columns, Match.State == gsOpponentTurn);
}

void TGameSession::Undo() {
  if (!MayUndo()) return;
  const bool onePerUndo = Opponent->MovesByClick();
  std::vector<TPlayedMove> undone;
  TGameResult result = grNone;
  for (;;) {
    const TTakenBack t = Match.TakeBack();
    if (!t.Accepted) break;
    undone.push_back(t.Move);
    if (t.Result != grNone) result = t.Result;
    if (onePerUndo || t.Move.Side == TSide::Own) break;
  }
  sendPosition();
  emit MovesTakenBack(undone, result);
}

void TGameSession::Redo() {
  if (!MayRedo()) return;
  // Against the computer the player's move and the reply that followed it,
  // as they were; with two players, one move.
  std::vector<TMoveOutcome> redone;
  do {
    const TMoveOutcome m = Match.Redo();
    if (!m.Accepted) break;
    redone.push_back(m);
    if (Opponent->MovesByClick() || m.Side == TSide::Opponent || m.Result != grNone) break;
  } while (!Match.Redoable().empty());
  if (redone.empty()) return;
  // The computer hears of the position (and thinks, when no reply was kept)
  // before any box can hold the window up.
  sendPosition();
  const QPointer<TGameSession> alive(this);
  for (const TMoveOutcome& m : redone) {
    emit MoveMade(m);
    if (!alive) return;
  }
  if (redone.back().Result != grNone) emit GameEnded(redone.back());
}

void TGameSession::StartFromPosition(const std::string& moves) {
  if (!Opponent->AtThisComputer()) return;
  std::vector<int> columns;
  for (char ch : moves) columns.push_back(ch - '0');
  // A new game to the opponent (the computer draws its dice afresh), then
  // the position, the player to move.
  Opponent->SendNewGame();
  Opponent->SendPosition(columns, false);
  // The player makes the next move, so whoever made the first one follows
  // from the number of moves.
  const TSide first = moves.size() % 2 == 0 ? TSide::Own : TSide::Opponent;
  Match.Start(first);
  for (char ch : moves) {
    const int c = ch - '0';
    if (Match.State == gsOwnTurn) {
      int r = 1;
      while (r < BoardRows && Match.Board.at(c, r) != cellEmpty) ++r;
      Match.PlayOwn(c, r);
    } else {
      Match.PlayOpponent(c);
    }
  }
  emit GameStarted(first);
}

void TGameSession::OnOpponentNewGame() {
  if (Match.Running() && !Match.Moves().empty()) {
    const QPointer<TGameSession> alive(this);
    emit OpponentRestarted();
    if (!alive) return;
  }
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
  lastFirst_.reset();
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
