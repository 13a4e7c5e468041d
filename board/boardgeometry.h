// Where the cells of the board lie in a paint box of W x H pixels. Recomputed
// from the box's size every time, so the board always fills its panel.
#pragma once

#include <cmath>

#include "game/board.h"

struct BoardGeometry {
  int cw = 0;  // cell width
  int ch = 0;  // cell height

  // Ties go to the even integer, as the old platform's rounding did.
  static int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

  static BoardGeometry For(int W, int H) {
    return {RoundHalfEven((W - 5) / double(BoardColumns)), RoundHalfEven((H - 5) / double(BoardRows))};
  }

  // The box of cell (c, r); right and bottom are one past the last pixel.
  int Left(int c) const { return (c - 1) * cw + 5; }
  int Top(int r) const { return (BoardRows - r) * ch + 5; }
  int Right(int c) const { return c * cw; }
  int Bottom(int r) const { return (BoardRows + 1 - r) * ch; }

  // The point a win line runs through: half a cell, not half a box, past the
  // box's left and top edges.
  int LineX(int c) const { return RoundHalfEven((c - 1) * cw + 5 + cw * 0.5); }
  int LineY(int r) const { return RoundHalfEven((BoardRows - r) * ch + 5 + ch * 0.5); }

  // The column whose span holds (X, Y): its box and the strip left of it,
  // from the board's top edge down to its bottom row; 0 off the board (the
  // leftover right of the last column and below the bottom row).
  int Column(int X, int Y) const {
    if (cw <= 0 || X < 0 || Y < 0 || Y >= Bottom(1)) return 0;
    const int c = X / cw + 1;
    return c <= BoardColumns ? c : 0;
  }

  // The cell whose box holds (X, Y); false in the strips between boxes.
  bool Hit(int X, int Y, int& col, int& row) const {
    for (int c = 1; c <= BoardColumns; ++c)
      for (int r = 1; r <= BoardRows; ++r)
        if (Left(c) <= X && X < Right(c) && Top(r) <= Y && Y < Bottom(r)) {
          col = c;
          row = r;
          return true;
        }
    return false;
  }
};
