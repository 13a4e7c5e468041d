// The board on screen: paints the board, its pieces, the win lines and the
// hint's mark, and reports which cell a press hit. It shows a board it does
// not own (the session's) and knows nothing of turns or opponents.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/match.h"
#include "platform/vclwidgets.h"

class QColor;
using TColor = uint32_t;  // $00BBGGRR

class TBoardView : public TPaintBox {
  Q_OBJECT

 public:
  explicit TBoardView(const TBoard& board, QWidget* parent = nullptr);

  TColor OwnColour = 0x0000FFFF;
  TColor OpponentColour = 0x000000FF;
  TColor BoardColour = 0x00FF0000;
  TColor HoleColour = 0x00FFFFFF;

  // The win lines shown since the board last changed; painted above it.
  std::vector<TWinLine> WinLines;
  // The column a hint named, marked for a moment; 0: none.
  int HintColumn = 0;

  // Adds the runs of a win above the board and shows them at once.
  void ShowWinLines(const std::vector<TWinLine>& lines);

  // Drawn after the board at rest, on the same canvas, by whoever adds to
  // the picture (falling pieces, the keyboard's column marker).
  std::function<void(QPainter& canvas)> PaintAbove;

  // A press on cell (c, r), as a click there reports it; for the keyboard.
  void Press(int c, int r) { emit CellPressed(c, r); }

 signals:
  // A press hit cell (c, r), with any mouse button.
  void CellPressed(int c, int r);

 private:
  void paint();
  const TBoard* board_;
};

QColor ToQColor(TColor c);
