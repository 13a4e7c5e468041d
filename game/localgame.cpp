// Games at this computer: against the engine, or two players taking turns at
// one window. They run through the same game flow as a network game; only the
// opponent behind TOpponent differs.
#include <QTimer>

#include "app/settings.h"
#include "app/tform1.h"
#include "engine/levels.h"
#include "game/computeropponent.h"
#include "game/localplayer.h"
#include "game/tform7.h"
#include "net/remotepeer.h"
#include "platform/msgbox.h"
#include "platform/vclwidgets.h"

namespace {

// How long the hint's column stays marked on the board.
constexpr int HintMarkMs = 2000;

// The level the dialog proposes the first time.
constexpr int FirstLevel = 4;

}  // namespace

// Nothing changes until the player has confirmed the dialog and agreed to leave the current game;
// backing out of either keeps that game and the stored level as they were.
void TForm1::Computer1Click() {
  int level;
  bool computerBegins;
  {
    // The inner block closes the dialog before LeaveCurrentGame can open a question of its own.
    TForm7 dialog(this, Settings::ComputerLevel(FirstLevel));
    if (dialog.exec() != QDialog::Accepted) return;
    level = dialog.Level();
    computerBegins = dialog.ComputerBegins();
  }
  if (!LeaveCurrentGame()) return;
  Settings::SetComputerLevel(level);
  auto computer = std::make_unique<TComputerOpponent>(*this, level);
  // Taken before the move below empties `computer`; it stays valid because Opponent then owns the
  // object.
  TComputerOpponent* engine = computer.get();
  StartLocalGame(std::move(computer), Text(":computername"));
  if (computerBegins) engine->BeginGame();
  else StartNewGame();
}

void TForm1::TwoPlayers1Click() {
  if (!LeaveCurrentGame()) return;
  const QString second = NamePrompt(this);
  StartLocalGame(std::make_unique<TLocalPlayer>(), second);
  StartNewGame();
}

// Takes ownership of the new opponent and destroys the previous one. It leaves the match in
// gsNoGame with a zero score and the old board still in place, so the caller has to start a game
// next.
void TForm1::StartLocalGame(std::unique_ptr<TOpponent> opponent, const QString& name) {
  Opponent = std::move(opponent);
  OpponentName = name;
  Match.End();
  Match.ResetScore();
  UpdateStatus();
}

void TForm1::EndLocalGame() {
  // Must come before the replacement: for the engine this cancels a search still running.
  Opponent->SendQuit();
  Opponent = std::make_unique<TRemotePeer>(Sock);
  OpponentName = Text(":nobody");
  // Cleared ahead of ClearBoard, whose immediate repaint would otherwise still draw the mark.
  HintColumn = 0;
  Match.End();
  Match.ResetScore();
  ClearBoard();
  UpdateStatus();
}

// False means the player chose to stay, and the caller must then change nothing. True means the
// old game or connection has been given up, or there was none.
bool TForm1::LeaveCurrentGame() {
  if (Opponent->AtThisComputer()) {
    // Only a game under way is worth a question; a finished one is dropped without asking.
    if (Match.Running() && !MsgBox::AskYesNo(this, Text(":ask.endlocal"))) return false;
    EndLocalGame();
    return true;
  }
  switch (ConnState) {
    case csConnected:
    case csConnecting:
      if (!MsgBox::AskYesNo(this, Text(":ask.disconnect"))) return false;
      Disconnect1Click();
      return true;
    case csListening:
      // Nobody has come yet: there is no game to lose.
      StopListening1Click();
      return true;
    case csNotConnected:
      return true;
  }
  return true;
}

void TForm1::UpdateLocalStatus() {
  SetMenuState(true, false, true, false);
  Hint1->setEnabled(dynamic_cast<TComputerOpponent*>(Opponent.get()) && GameState == gsOwnTurn);
  StatusBar1->SetPanelText(0, Text(":status.local").arg(LocalTitle(), GameStateText()));
  StatusBar1->SetPanelText(1, ScoreText());
}

QString TForm1::LocalTitle() const {
  if (auto* computer = dynamic_cast<const TComputerOpponent*>(Opponent.get()))
    return Text(":title.computer").arg(computer->Level());
  return Text(":title.twoplayers");
}

// An inexact hint with a known outcome gives only the direction, from the score's sign: 3 reads as
// a win, 0 as a draw, -3 as a loss. Only an exact score is turned into a number of moves.
QString TForm1::HintOutcome(const vk::engine::Hint& hint, const vk::engine::Position& p) {
  if (!hint.exact && !hint.outcomeKnown) return Text(":hint.unclear");
  if (!hint.exact) return Text(hint.score > 0 ? ":hint.winsome" : hint.score < 0 ? ":hint.losssome" : ":hint.draw");
  const vk::engine::Outcome o = vk::engine::DescribeScore(p, hint.score);
  if (o.kind == vk::engine::Outcome::Win) return o.ownMoves == 1 ? Text(":hint.win1") : Text(":hint.win").arg(o.ownMoves);
  if (o.kind == vk::engine::Outcome::Loss)
    return o.ownMoves == 1 ? Text(":hint.loss1") : Text(":hint.loss").arg(o.ownMoves);
  return Text(":hint.draw");
}

void TForm1::Hint1Click() {
  auto* computer = dynamic_cast<TComputerOpponent*>(Opponent.get());
  if (!computer || GameState != gsOwnTurn) return;
  computer->AskHint([this](const vk::engine::Hint& hint, const vk::engine::Position& p) {
    // The search answers later, from the event loop; if the player has moved meanwhile, the advice
    // is out of date and dropped.
    if (GameState != gsOwnTurn) return;
    const int column = hint.column;
    LogLine(Text(":log.hint").arg(QString::number(column), HintOutcome(hint, p)));
    HintColumn = column;
    PaintBox1->update();
    QTimer::singleShot(HintMarkMs, this, [this, column] {
      // A move or a newer hint may have changed the mark since. With column 4 marked and then 5,
      // the timer for 4 finds 5 and leaves it alone.
      if (HintColumn != column) return;
      HintColumn = 0;
      PaintBox1->update();
    });
  });
}
