// Where the cells of the board lie in a paint box of W x H pixels. Recomputed
// from the box's size every time, so the board always fills its panel.
#pragma once

#include <cmath>

struct BoardGeometry {
  int cw = 0;  // cell width
  int ch = 0;  // cell height

  // Ties go to the even integer, as the old platform's rounding did.
  static int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

  static BoardGeometry For(int W, int H) {
    return {RoundHalfEven((W - 5) / 7.0), RoundHalfEven((H - 5) / 6.0)};
  }

  // The box of cell (c, r); right and bottom are one past the last pixel.
  int Left(int c) const { return (c - 1) * cw + 5; }
  int Top(int r) const { return (6 - r) * ch + 5; }
  int Right(int c) const { return c * cw; }
  int Bottom(int r) const { return (7 - r) * ch; }

  // The point a win line runs through: half a cell, not half a box, past the
  // box's left and top edges.
  int LineX(int c) const { return RoundHalfEven((c - 1) * cw + 5 + cw * 0.5); }
  int LineY(int r) const { return RoundHalfEven((6 - r) * ch + 5 + ch * 0.5); }

  // The cell whose box holds (X, Y); false in the strips between boxes.
  bool Hit(int X, int Y, int& col, int& row) const {
    for (int c = 1; c <= 7; ++c)
      for (int r = 1; r <= 6; ++r)
        if (Left(c) <= X && X < Right(c) && Top(r) <= Y && Y < Bottom(r)) {
          col = c;
          row = r;
          return true;
        }
    return false;
  }
};
