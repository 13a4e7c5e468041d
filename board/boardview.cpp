#include "board/boardview.h"

#include <QPainter>

#include "board/boardgeometry.h"

QColor ToQColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QRect HoleRect(const BoardGeometry& g, int c, int r) {
  return QRect(g.Left(c), g.Top(r), g.Right(c) - g.Left(c) - 1, g.Bottom(r) - g.Top(r) - 1);
}

TBoardView::TBoardView(const TBoard& board, QWidget* parent) : TPaintBox(parent), board_(&board) {
  OnPaint = [this] { paint(); };
  OnMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    const BoardGeometry g = BoardGeometry::For(width(), height());
    int c = 0, r = 0;
    if (g.Hit(x, y, c, r)) emit CellPressed(c, r);
  };
}

void TBoardView::ShowWinLines(const std::vector<TWinLine>& lines) {
  WinLines.insert(WinLines.end(), lines.begin(), lines.end());
  repaint();
}

void TBoardView::paint() {
  QPainter& canvas = *Canvas();
  const TBoard& board = *board_;
  const int W = width();
  const int H = height();
  canvas.fillRect(0, 0, W, H, ToQColor(BoardColour));
  const BoardGeometry g = BoardGeometry::For(W, H);
  canvas.setPen(QPen(Qt::black, 1));
  for (int c = 1; c <= BoardColumns; ++c) {
    for (int r = 1; r <= BoardRows; ++r) {
      const QRect hole = HoleRect(g, c, r);
      const int32_t cell = board.at(c, r);
      if (cell == cellOwn || cell == cellOpponent) {
        PaintPiece(canvas, hole, cell);
      } else {
        canvas.setBrush(ToQColor(HoleColour));
        canvas.drawEllipse(hole);
      }
    }
  }
  // The column a hint named, for a moment.
  if (HintColumn != 0) {
    canvas.setBrush(Qt::NoBrush);
    canvas.setPen(QPen(QColor(0, 170, 0), 3));
    canvas.drawRect(QRect(g.Left(HintColumn) + 1, g.Top(BoardRows) + 1, g.Right(HintColumn) - g.Left(HintColumn) - 3,
                          g.Bottom(1) - g.Top(BoardRows) - 3));
  }
  // Win lines stay above the board until it next changes, whatever repaints it.
  canvas.setPen(QPen(Qt::black, 3));
  for (const TWinLine& l : WinLines) canvas.drawLine(g.LineX(l.c1), g.LineY(l.r1), g.LineX(l.c2), g.LineY(l.r2));
  if (PaintAbove) PaintAbove(canvas);
}

void TBoardView::PaintPiece(QPainter& canvas, const QRect& hole, int32_t cell, qreal opacity) const {
  canvas.save();
  canvas.setOpacity(opacity);
  canvas.setPen(QPen(Qt::black, 1));
  canvas.setBrush(ToQColor(cell == cellOwn ? OwnColour : OpponentColour));
  canvas.drawEllipse(hole);
  canvas.restore();
}
