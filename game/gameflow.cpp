// A game against the opponent, whoever it is: moves, new games, win, loss and
// draw. Every move, the player's or the opponent's, takes the same path.
#include "app/tform1.h"
#include "app/visibletext.h"
#include "game/boardaccess.h"
#include "game/tform5.h"
#include "platform/msgbox.h"
#include "platform/vclwidgets.h"

void TForm1::PlacePiece(int c, int r) { MoveMade(Match.PlayOwn(c, r)); }

void TForm1::OnOpponentMove(int column) { MoveMade(Match.PlayOpponent(column)); }

void TForm1::MoveMade(const TMoveOutcome& move) {
  if (!move.Accepted) return;
  // A piece changes the board, so the lines of the last win go; a move into a
  // full column changes nothing on it.
  if (move.Row != 0) WinLines.clear();
  HintColumn = 0;
  // Moves that go on are painted with the next frame, so a flood of them costs
  // one paint; a move that ends the game is on screen before its box opens.
  if (move.Result == grNone) PaintBox1->update();
  else PaintBox1->repaint();
  // The opponent hears of the move before any box can hold the window up.
  if (move.Side == TSide::Own) Opponent->SendMove(move.Column);
  UpdateStatus();
  BoardAccess->MoveMade(move);
  switch (move.Result) {
    case grNone:
      break;
    case grWon:
      CheckFour(cellOwn);
      MsgBox::Plain(this, Opponent->MovesByClick() ? Text(":won.named").arg(PlayerName) : Text(":won"));
      break;
    case grLost: {
      CheckFour(cellOpponent);
      // A peer can start and lose games while the dialog waits; one dialog
      // answers for them all.
      if (PlayAgainOpen) break;
      int choice;
      {
        PlayAgainOpen = true;
        TForm5 dialog(this);
        dialog.Label1->setText(Opponent->MovesByClick() ? Text(":won.named").arg(OpponentName) : Text(":lost"));
        if (Opponent->AtThisComputer()) dialog.Button2->setText(Text(":quit.local"));
        choice = dialog.exec();
        PlayAgainOpen = false;
      }
      // The choice acts on the state of the moment it is made.
      if (choice == QDialog::Accepted) StartNewGame();
      else Disconnect1Click();
      break;
    }
    case grDraw:
      LogLine(Text(":log.draw"));
      break;
  }
}

void TForm1::OnOpponentNewGame() {
  Match.Start(TSide::Opponent);
  ClearBoard();
  UpdateStatus();
}

void TForm1::OnOpponentQuit() { LogLine(Text(":log.quit").arg(OpponentName)); }

void TForm1::OnOpponentChat(const QString& line) { LogLine(line); }

void TForm1::OnOpponentName(const QString& name) {
  // Shown in the status bar and the log: one line, of a sensible length.
  OpponentName = VisibleLine(name, MaxNameLength);
  LogLine(Text(":log.named").arg(OpponentName));
}

void TForm1::StartNewGame() {
  Opponent->SendNewGame();
  Match.Start(TSide::Own);
  ClearBoard();
  UpdateStatus();
}

void TForm1::New1Click() {
  if (ConnState != csConnected && !Opponent->AtThisComputer()) return;
  if (!Match.Running() || MsgBox::AskYesNo(this, Text(":ask.stopgame"))) StartNewGame();
}
