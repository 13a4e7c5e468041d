/*
 * Redraws the whole board on each paint, in layers: background, holes and pieces, ghosts, hint
 * frame, win lines and last the PaintAbove hook. Painting and mouse hits both rebuild
 * BoardGeometry from the current size, so a press lands on the cell that is drawn there. Colours
 * reach the painter through applyLook, which resolves the theme against the palette and copies the
 * result into the public colour fields.
 */
#include "board/boardview.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>

#include "board/boardgeometry.h"

// Red sits in the lowest byte: 0x0000FFFF gives red 255, green 255, blue 0, which is yellow.
QColor ToQColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QRect HoleRect(const BoardGeometry& g, int c, int r) {
  // With cells 50 wide, column 1 runs from 5 up to but not including 50, so the width is 44.
  return QRect(g.Left(c), g.Top(r), g.Right(c) - g.Left(c) - 1, g.Bottom(r) - g.Top(r) - 1);
}

TBoardView::TBoardView(const TBoard& board, QWidget* parent)
    : TPaintBox(parent), board_(&board), theme_(&ChosenBoardTheme()), look_(theme_->Look) {
  applyLook();
  OnPaint = [this] { paint(); };
  OnMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    const BoardGeometry g = BoardGeometry::For(width(), height());
    int c = 0, r = 0;
    // A press in a strip between boxes emits nothing: with cells 50 wide, x from 50 to 54 belongs
    // to no column.
    if (g.Hit(x, y, c, r)) emit CellPressed(c, r);
  };
}

void TBoardView::SetTheme(const TBoardTheme& theme) {
  // Only the address is kept, so the theme must live as long as the view shows it.
  theme_ = &theme;
  applyLook();
}

void TBoardView::applyLook() {
  // The desktop's palette: the panels round the board set colours of their own.
  look_ = LookOf(*theme_, QGuiApplication::palette());
  // Colours a caller has set in these fields are overwritten here. LookChanged goes out last, so
  // its listeners already read the new ones.
  OwnColour = look_.Own;
  OpponentColour = look_.Opponent;
  BoardColour = look_.Board;
  HoleColour = look_.Hole;
  update();
  emit LookChanged();
}

void TBoardView::changeEvent(QEvent* event) {
  // A desktop switched between light and dark brings a new palette.
  const bool paletteChanged =
      event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange;
  if (paletteChanged && theme_->DarkDesktopOnly) applyLook();
  TPaintBox::changeEvent(event);
}

void TBoardView::ShowWinLines(const std::vector<TWinLine>& lines) {
  // Lines add up over calls; whoever changes the board has to empty WinLines.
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
  for (int c = 1; c <= BoardColumns; ++c) {
    for (int r = 1; r <= BoardRows; ++r) {
      const QRect hole = HoleRect(g, c, r);
      const int32_t cell = board.at(c, r);
      if (cell == cellOwn || cell == cellOpponent) {
        PaintPiece(canvas, hole, cell);
      } else {
        PaintHole(canvas, hole);
      }
    }
  }
  // A line of play to come: faint pieces, numbered, over empty holes.
  for (const TGhost& ghost : Ghosts) {
    const QRect hole = HoleRect(g, ghost.c, ghost.r);
    PaintPiece(canvas, hole, ghost.cell, 0.45);
    QFont f = canvas.font();
    f.setBold(true);
    f.setPixelSize(std::max(8, hole.height() * 2 / 5));
    canvas.setFont(f);
    // PaintPiece has restored the painter, so the number does not take on the ghost's 0.45
    // opacity.
    canvas.setPen(ToQColor(look_.Outline));
    canvas.drawText(hole, Qt::AlignCenter, QString::number(ghost.number));
  }
  // The column a hint named, for a moment.
  if (HintColumn != 0) {
    // PaintHole leaves its brush on the canvas; without this the frame could be filled and hide
    // the column.
    canvas.setBrush(Qt::NoBrush);
    canvas.setPen(QPen(QColor(0, 170, 0), 3));
    canvas.drawRect(QRect(g.Left(HintColumn) + 1, g.Top(BoardRows) + 1, g.Right(HintColumn) - g.Left(HintColumn) - 3,
                          g.Bottom(1) - g.Top(BoardRows) - 3));
  }
  // Win lines stay above the board until it next changes, whatever repaints it.
  if (look_.WinLineHalo != NoColour) {
    // All halos go down before any line, so where two lines cross no halo covers the other's core.
    // Width 7 under 3 leaves 2 pixels on each side.
    canvas.setPen(QPen(ToQColor(look_.WinLineHalo), 7));
    for (const TWinLine& l : WinLines) canvas.drawLine(g.LineX(l.c1), g.LineY(l.r1), g.LineX(l.c2), g.LineY(l.r2));
  }
  canvas.setPen(QPen(ToQColor(look_.WinLine), 3));
  for (const TWinLine& l : WinLines) canvas.drawLine(g.LineX(l.c1), g.LineY(l.r1), g.LineX(l.c2), g.LineY(l.r2));
  if (PaintAbove) PaintAbove(canvas);
}

std::vector<TBoardView::TGhost> TBoardView::GhostsOf(const TBoard& board, const std::string& line, int32_t first,
                                                     int most) {
  // Pieces per column, indexed from 1. On an empty board "443" gives (4,1), (4,2) and (3,1),
  // numbered 1 to 3, with the sides alternating.
  int height[BoardColumns + 1] = {};
  for (int c = 1; c <= BoardColumns; ++c)
    while (height[c] < BoardRows && board.at(c, height[c] + 1) != cellEmpty) ++height[c];
  std::vector<TGhost> ghosts;
  int32_t cell = first;
  for (char ch : line) {
    if (static_cast<int>(ghosts.size()) >= most) break;
    const int c = ch - '0';
    if (c < 1 || c > BoardColumns || height[c] >= BoardRows) break;
    ghosts.push_back({c, ++height[c], cell, static_cast<int>(ghosts.size()) + 1});
    cell = cell == cellOwn ? cellOpponent : cellOwn;
  }
  return ghosts;
}

void TBoardView::PaintHole(QPainter& canvas, const QRect& hole) const {
  canvas.setPen(QPen(ToQColor(look_.Outline), look_.OutlineWidth));
  canvas.setBrush(ToQColor(HoleColour));
  canvas.drawEllipse(hole);
}

void TBoardView::PaintPiece(QPainter& canvas, const QRect& hole, int32_t cell, qreal opacity) const {
  // Any value but cellOwn gets the opponent's colour, so callers must keep empty cells out.
  const TColor colour = cell == cellOwn ? OwnColour : OpponentColour;
  canvas.save();
  canvas.setOpacity(opacity);
  canvas.setPen(QPen(ToQColor(look_.Outline), look_.OutlineWidth));
  canvas.setBrush(ToQColor(colour));
  canvas.drawEllipse(hole);
  // The mark goes with the colour, not the side.
  if (look_.OpponentMark == TPieceMark::Cross && colour == look_.Opponent) {
    // A hole 44 wide is inset by 13 on each side, leaving a cross 18 wide.
    const QRect cross = hole.adjusted(hole.width() * 3 / 10, hole.height() * 3 / 10, -hole.width() * 3 / 10,
                                      -hole.height() * 3 / 10);
    canvas.setPen(QPen(ToQColor(look_.MarkColour), 3, Qt::SolidLine, Qt::RoundCap));
    canvas.drawLine(cross.topLeft(), cross.bottomRight());
    canvas.drawLine(cross.topRight(), cross.bottomLeft());
  }
  canvas.restore();
}
