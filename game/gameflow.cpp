// A game between the two copies: turns, moves, received packets, win and loss.
#include "app/tform1.h"
#include "game/tform5.h"
#include "net/transport.h"
#include "platform/msgbox.h"
#include "platform/textcodec.h"
#include "platform/vclwidgets.h"

void TForm1::PlacePiece(int c, int r) {
  if (GameState != gsOwnTurn || !Board.mayPlace(c, r)) return;
  Board.at(c, r) = cellOwn;
  WinLines.clear();
  PaintBox1->repaint();

  TDataPacket packet;
  packet.Kind = pkMove;
  packet.Column = c;
  SendPacket(Sock, packet);

  GameState = gsOpponentTurn;
  UpdateStatus();
  if (CheckFour(cellOwn)) {
    ++PlayerWins;
    GameState = gsStopped;
    UpdateStatus();
    MsgBox::Plain(this, QStringLiteral("Je hebt gewonnen"));
  }
}

void TForm1::HandlePacket(TDataPacket Packet) {
  switch (Packet.Kind) {
    case pkMove: {
      // The board has columns 1 to 7 only; a move outside them is no move at
      // all, and does not pass the turn either.
      if (!TBoard::validColumn(Packet.Column)) return;
      if (Board.drop(Packet.Column, cellOpponent) != 0) WinLines.clear();
      PaintBox1->repaint();
      GameState = gsOwnTurn;
      UpdateStatus();
      if (CheckFour(cellOpponent)) {
        ++OpponentWins;
        GameState = gsStopped;
        UpdateStatus();
        int result;
        {
          TForm5 dialog(this);
          dialog.Label1->setText(QStringLiteral("Je hebt verloren"));
          result = dialog.exec();
        }
        // The choice acts on the state of the moment it is made.
        if (result == QDialog::Accepted) StartNewGame();
        else Disconnect1Click();
      }
      break;
    }
    case pkQuit:
      LogLine(QStringLiteral(":: %1 heeft opgehouden").arg(OpponentName));
      break;
    case pkNewGame:
      ClearBoard();
      GameState = gsOpponentTurn;
      UpdateStatus();
      break;
    case pkChat:
      LogLine(FromWire(Packet.Text));
      break;
    case pkName:
      OpponentName = FromWire(Packet.Text);
      LogLine(QStringLiteral(":: Je bent nu verbonden met %1").arg(OpponentName));
      break;
    default:
      break;
  }
}

void TForm1::StartNewGame() {
  TDataPacket packet;
  packet.Kind = pkNewGame;
  SendPacket(Sock, packet);
  ClearBoard();
  GameState = gsOwnTurn;
  UpdateStatus();
}

void TForm1::New1Click() {
  if (ConnState != csConnected) return;
  if (GameState == gsNoGame || GameState == gsStopped) {
    StartNewGame();
  } else if (MsgBox::AskYesNo(this, QStringLiteral("Weet je zeker dat je wilt stoppen met het huidige spel?"))) {
    StartNewGame();
  }
}
