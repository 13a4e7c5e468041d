// The board on screen: paints the board, its pieces, the win lines and the
// hint's mark, and reports which cell a press hit. It shows a board it does
// not own (the session's) and knows nothing of turns or opponents.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board/theme.h"
#include "game/match.h"
#include "platform/vclwidgets.h"

class QColor;
class QRect;

class TBoardView : public TPaintBox {
  Q_OBJECT

 public:
  explicit TBoardView(const TBoard& board, QWidget* parent = nullptr);

  // The colours of the moment, from the theme; the review gives the first
  // player's pieces OwnColour whoever that was.
  TColor OwnColour = 0x0000FFFF;
  TColor OpponentColour = 0x000000FF;
  TColor BoardColour = 0x00FF0000;
  TColor HoleColour = 0x00FFFFFF;

  // The theme shown (the one chosen last when the view was made) and what it
  // looks like on this desktop; a theme that follows the desktop changes its
  // look, and the colours above, when the desktop's palette changes.
  const TBoardTheme& Theme() const { return *theme_; }
  const TBoardLook& Look() const { return look_; }
  void SetTheme(const TBoardTheme& theme);

  // The win lines shown since the board last changed; painted above it.
  std::vector<TWinLine> WinLines;
  // The column a hint named, marked for a moment; 0: none.
  int HintColumn = 0;

  // A line of play shown on the board without being played: each piece
  // faint, in the colour of its side, numbered in the order of the line.
  struct TGhost {
    int c = 0, r = 0;
    int32_t cell = cellEmpty;  // cellOwn or cellOpponent
    int number = 0;
  };
  std::vector<TGhost> Ghosts;
  // The ghosts of the moves `line` (column digits) played on from `board`,
  // the first by `first` (cellOwn or cellOpponent), the sides taking turns;
  // at most `most`, and none past a full column or a character that is no column.
  static std::vector<TGhost> GhostsOf(const TBoard& board, const std::string& line, int32_t first, int most);
  // Adds the runs of a win above the board and shows them at once.
  void ShowWinLines(const std::vector<TWinLine>& lines);

  // Drawn after the board at rest, on the same canvas, by whoever adds to
  // the picture (falling pieces, the keyboard's column marker).
  std::function<void(QPainter& canvas)> PaintAbove;

  // An empty hole whose ellipse is `hole`.
  void PaintHole(QPainter& canvas, const QRect& hole) const;
  // The piece of `cell` (cellOwn or cellOpponent) in the hole whose ellipse
  // is `hole`, as the board shows it; `opacity` below 1 shows where a piece
  // would land.
  void PaintPiece(QPainter& canvas, const QRect& hole, int32_t cell, qreal opacity = 1) const;

  // A press on cell (c, r), as a click there reports it; for the keyboard.
  void Press(int c, int r) { emit CellPressed(c, r); }

 signals:
  // A press hit cell (c, r), with any mouse button.
  void CellPressed(int c, int r);
  // The colours changed (a theme chosen, the desktop's palette).
  void LookChanged();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void paint();
  void applyLook();
  const TBoard* board_;
  const TBoardTheme* theme_;
  TBoardLook look_;
};

QColor ToQColor(TColor c);

struct BoardGeometry;
// The ellipse's box of cell (c, r): the cell's box less its exclusive right
// and bottom edges, as Qt's outline covers one pixel more than the size.
QRect HoleRect(const BoardGeometry& g, int c, int r);
