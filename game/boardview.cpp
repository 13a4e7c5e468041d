// The board on screen: painting, the hit test of a press, and the win lines.
#include <QPainter>

#include "app/tform1.h"
#include "game/boardaccess.h"
#include "game/boardgeometry.h"
#include "platform/vclwidgets.h"

namespace {
QColor toQColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
}  // namespace

void TForm1::ClearBoard() {
  Board.clear();
  WinLines.clear();
  PaintBox1->repaint();
  if (BoardAccess) BoardAccess->BoardCleared();
}

bool TForm1::CheckFour(int32_t value) {
  return CheckFourOn(Board, value, [this](int c1, int r1, int c2, int r2) { DrawWinLine(c1, r1, c2, r2); });
}

void TForm1::PaintBox1Paint() {
  QPainter& canvas = *PaintBox1->Canvas();
  const int W = PaintBox1->width();
  const int H = PaintBox1->height();
  canvas.fillRect(0, 0, W, H, toQColor(BoardColour));
  const BoardGeometry g = BoardGeometry::For(W, H);
  canvas.setPen(QPen(Qt::black, 1));
  for (int c = 1; c <= 7; ++c) {
    for (int r = 1; r <= 6; ++r) {
      TColor fill = HoleColour;
      if (Board.at(c, r) == cellOwn) fill = OwnColour;
      if (Board.at(c, r) == cellOpponent) fill = OpponentColour;
      canvas.setBrush(toQColor(fill));
      // The box's right and bottom edges are exclusive; Qt's outline covers
      // one pixel more than the rectangle's size, hence the minus one.
      canvas.drawEllipse(QRect(g.Left(c), g.Top(r), g.Right(c) - g.Left(c) - 1, g.Bottom(r) - g.Top(r) - 1));
    }
  }
  // The column a hint named, for a moment.
  if (HintColumn != 0) {
    canvas.setBrush(Qt::NoBrush);
    canvas.setPen(QPen(QColor(0, 170, 0), 3));
    canvas.drawRect(QRect(g.Left(HintColumn) + 1, g.Top(6) + 1, g.Right(HintColumn) - g.Left(HintColumn) - 3,
                          g.Bottom(1) - g.Top(6) - 3));
  }
  // Win lines stay above the board until it next changes, whatever repaints it.
  canvas.setPen(QPen(Qt::black, 3));
  for (const WinLine& l : WinLines)
    canvas.drawLine(g.LineX(l.c1), g.LineY(l.r1), g.LineX(l.c2), g.LineY(l.r2));
}

void TForm1::PaintBox1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
  const BoardGeometry g = BoardGeometry::For(PaintBox1->width(), PaintBox1->height());
  int c = 0, r = 0;
  if (!g.Hit(X, Y, c, r)) return;
  // A second player at this window makes the opponent's moves on the same board.
  if (GameState == gsOpponentTurn && Opponent->MovesByClick()) {
    if (Board.mayPlace(c, r)) OnOpponentMove(c);
    return;
  }
  PlacePiece(c, r);
}

void TForm1::DrawWinLine(int c1, int r1, int c2, int r2) {
  WinLines.push_back({c1, r1, c2, r2});
  PaintBox1->repaint();
}
