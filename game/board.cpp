#include "game/board.h"

void TBoard::clear() {
  for (auto& column : cells)
    for (auto& cell : column) cell = cellEmpty;
}

bool TBoard::mayPlace(int c, int r) const {
  if (!validCell(c, r)) return false;
  if (at(c, r) != cellEmpty) return false;
  return r == 1 || at(c, r - 1) != cellEmpty;
}

int TBoard::drop(int c, int32_t value) {
  if (!validColumn(c)) return 0;
  for (int r = 1; r <= BoardRows; ++r) {
    if (at(c, r) == cellEmpty) {
      at(c, r) = value;
      return r;
    }
  }
  return 0;
}

bool CheckFourOn(const TBoard& b, int32_t v, const WinLineFn& drawLine) {
  bool found = false;
  auto run = [&](int c, int r, int dc, int dr) {
    for (int i = 0; i < 4; ++i)
      if (b.at(c + i * dc, r + i * dr) != v) return;
    found = true;
    if (drawLine) drawLine(c, r, c + 3 * dc, r + 3 * dr);
  };
  // Each run is tried from its lowest, leftmost cell, so that it fits.
  constexpr int lastStartColumn = BoardColumns - 3, lastStartRow = BoardRows - 3;
  for (int c = 1; c <= BoardColumns; ++c)
    for (int r = 1; r <= lastStartRow; ++r) run(c, r, 0, 1);
  for (int c = 1; c <= lastStartColumn; ++c)
    for (int r = 1; r <= BoardRows; ++r) run(c, r, 1, 0);
  for (int c = 1; c <= lastStartColumn; ++c)
    for (int r = 1; r <= lastStartRow; ++r) run(c, r, 1, 1);
  for (int c = 1; c <= lastStartColumn; ++c)
    for (int r = 4; r <= BoardRows; ++r) run(c, r, 1, -1);
  return found;
}
