// The board and its rules, as one copy of the program sees it: its own pieces
// are cellOwn, the peer's are cellOpponent. No Qt here: the fuzzers and the
// benchmarks link this too.
#pragma once

#include <cstdint>
#include <functional>

constexpr int BoardColumns = 7;
constexpr int BoardRows = 6;

constexpr int32_t cellEmpty = 0;
constexpr int32_t cellOwn = 1;
constexpr int32_t cellOpponent = 2;

struct TBoard {
  // Indexed [column 1..7][row 1..6], row 1 at the bottom; index 0 is unused so
  // that the code reads like the game's own numbering.
  int32_t cells[BoardColumns + 1][BoardRows + 1] = {};

  int32_t& at(int c, int r) { return cells[c][r]; }
  int32_t at(int c, int r) const { return cells[c][r]; }

  void clear();
  static bool validColumn(int c) { return c >= 1 && c <= BoardColumns; }
  static bool validCell(int c, int r) { return validColumn(c) && r >= 1 && r <= BoardRows; }

  // The local player must pick exactly the lowest empty cell of a column.
  bool mayPlace(int c, int r) const;

  // A remote move names a column only; returns the row it landed on, or 0 when
  // the column is full or does not exist (then nothing is placed).
  int drop(int c, int32_t value);
};

// Called for every run of four found, from its start cell to its last cell.
using WinLineFn = std::function<void(int c1, int r1, int c2, int r2)>;

// True when the board holds at least one run of four cells equal to value.
// Scans the whole board, vertical, horizontal, rising, falling, and reports
// every run, overlapping ones included, in that order.
bool CheckFourOn(const TBoard& board, int32_t value, const WinLineFn& drawLine);
