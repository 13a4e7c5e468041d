// A four-in-a-row position on the 7x6 board, as two 64-bit bitboards.
//
// Columns are numbered 1..7 from the left in everything public, as the game
// itself numbers them; rows 1..6 from the bottom. The first player is the one
// who moved first from the empty board, whatever colour the window gives it.
//
// Bit layout: column c (0-based) owns bits 7c..7c+6; bit 7c+r is row r
// (0-based, from the bottom) and bit 7c+6 is always empty, so that shifting a
// line of stones never carries it from one column into the next.
#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vk::engine {

using Bitboard = uint64_t;

constexpr int kColumns = 7;
constexpr int kRows = 6;
constexpr int kCells = kColumns * kRows;

namespace bits {

constexpr Bitboard BottomRow() {
  Bitboard b = 0;
  for (int c = 0; c < kColumns; ++c) b |= Bitboard{1} << (c * (kRows + 1));
  return b;
}
constexpr Bitboard kBottom = BottomRow();
constexpr Bitboard kBoard = kBottom * ((Bitboard{1} << kRows) - 1);
// Rows 1, 3 and 5 counted from the bottom.
constexpr Bitboard kOddRows = kBottom * 0b010101;

constexpr Bitboard ColumnMask(int c) { return ((Bitboard{1} << kRows) - 1) << (c * (kRows + 1)); }
constexpr Bitboard BottomCell(int c) { return Bitboard{1} << (c * (kRows + 1)); }
constexpr Bitboard TopCell(int c) { return Bitboard{1} << (kRows - 1 + c * (kRows + 1)); }

// Cells where one more stone of `stones` completes four along a line that
// steps `step` bits from cell to cell.
// `Board` is a Bitboard, or a vector of them worked on all at once.
template <int step, typename Board>
constexpr Board SpotsAlong(Board stones) {
  const Board before = (stones << step) & (stones << 2 * step);
  const Board after = (stones >> step) & (stones >> 2 * step);
  return (before & ((stones << 3 * step) | (stones >> step))) | (after & ((stones >> 3 * step) | (stones << step)));
}

// Empty cells where one more stone of `stones` completes four; cells that
// cannot be played yet count too. The steps are constants, so that the
// compiler shifts by immediates: the search calls this for every move.
template <typename Board>
constexpr Board WinningSpots(Board stones, Board occupied) {
  const Board onTopOfThree = (stones << 1) & (stones << 2) & (stones << 3);
  const Board spots = onTopOfThree | SpotsAlong<kRows + 1>(stones)  // across
                         | SpotsAlong<kRows>(stones)                    // falling
                         | SpotsAlong<kRows + 2>(stones);               // rising
  return spots & (kBoard ^ occupied);
}

template <int step>
constexpr bool FourAlong(Bitboard stones) {
  const Bitboard pairs = stones & (stones >> step);
  return pairs & (pairs >> 2 * step);
}

// True when `stones` hold four in a row somewhere.
constexpr bool HasFour(Bitboard stones) {
  return FourAlong<1>(stones) || FourAlong<kRows + 1>(stones) || FourAlong<kRows>(stones) ||
         FourAlong<kRows + 2>(stones);
}

// The same bits with the columns in reverse order (1<->7, 2<->6, 3<->5).
constexpr Bitboard Mirror(Bitboard b) {
  constexpr int w = kRows + 1;
  constexpr Bitboard group = (Bitboard{1} << w) - 1;
  return (b & (group << 3 * w)) | ((b & group) << 6 * w) | ((b >> 6 * w) & group) |
         ((b & (group << w)) << 4 * w) | ((b >> 4 * w) & (group << w)) |
         ((b & (group << 2 * w)) << 2 * w) | ((b >> 2 * w) & (group << 2 * w));
}

}  // namespace bits

class Position {
 public:
  // The empty board, first player to move.
  Position() = default;

  // Why a string of moves is no position: the first move that cannot be
  // played (1-based), its character, and the reason.
  struct ParseError {
    enum Reason { NotAColumn, GameWon, ColumnFull } reason = NotAColumn;
    int move = 0;
    char ch = 0;
    // In English, for a console: "move 3 ('9'): not a column 1-7".
    std::string Text() const;
  };

  // Plays a string of column digits '1'..'7' from the empty board. On failure
  // returns nothing and, when `why` is given, says which character and why: not
  // a column digit, a full column, or a move after the game was already won.
  static std::optional<Position> Parse(std::string_view moves, std::string* why = nullptr);
  // The same, with the failure for a reader that words it itself.
  static std::optional<Position> Parse(std::string_view moves, ParseError* error);

  bool CanPlay(int column) const { return column >= 1 && column <= kColumns && !(mask_ & bits::TopCell(column - 1)); }
  // Precondition: CanPlay(column) and !IsOver().
  void Play(int column) { PlayBit((mask_ + bits::BottomCell(column - 1)) & bits::ColumnMask(column - 1)); }
  // True when playing `column` (legal) makes four for the side to move.
  bool IsWinningMove(int column) const { return WinningSpots() & PlayableBits() & bits::ColumnMask(column - 1); }
  bool CanWinNow() const { return WinningSpots() & PlayableBits(); }

  int MovesPlayed() const { return moves_; }
  bool FirstPlayerToMove() const { return moves_ % 2 == 0; }
  // Stones the side to move has on the board.
  int OwnStones() const { return moves_ / 2; }
  // True when the player who moved last made four.
  bool LastMoveWon() const { return bits::HasFour(current_ ^ mask_); }
  bool IsFull() const { return moves_ == kCells; }
  bool IsOver() const { return IsFull() || LastMoveWon(); }
  // 0 empty, 1 first player, 2 second player; column 1..7, row 1..6 from the bottom.
  int Cell(int column, int row) const;
  int Height(int column) const { return std::popcount(mask_ & bits::ColumnMask(column - 1)); }

  // Unique per position, below 2^49.
  uint64_t Key() const { return current_ + mask_; }
  // The same for a position and its mirror image: the smaller of the two keys.
  uint64_t CanonicalKey() const {
    const uint64_t k = Key(), m = bits::Mirror(k);
    return k < m ? k : m;
  }
  Position Mirrored() const;

  // Low-level access for the search.
  Bitboard Own() const { return current_; }
  Bitboard Occupied() const { return mask_; }
  Bitboard PlayableBits() const { return (mask_ + bits::kBottom) & bits::kBoard; }
  Bitboard WinningSpots() const { return bits::WinningSpots(current_, mask_); }
  Bitboard OpponentWinningSpots() const { return bits::WinningSpots(current_ ^ mask_, mask_); }
  // Playable cells after which the opponent cannot win at once; empty when every
  // move loses at once. Precondition: the side to move cannot win at once.
  Bitboard NonLosingMoves() const { return NonLosingMoves(OpponentWinningSpots()); }
  // The same, given OpponentWinningSpots().
  Bitboard NonLosingMoves(Bitboard theirs) const {
    Bitboard playable = PlayableBits();
    const Bitboard forced = playable & theirs;
    if (forced) {
      if (forced & (forced - 1)) return 0;  // two threats at once: no defence
      playable = forced;
    }
    return playable & ~(theirs >> 1);  // never fill the cell under their spot
  }
  // `move` is one bit from PlayableBits().
  void PlayBit(Bitboard move) {
    current_ ^= mask_;
    mask_ |= move;
    ++moves_;
  }

 private:
  Bitboard current_ = 0;  // the side to move's stones
  Bitboard mask_ = 0;     // all stones
  int moves_ = 0;
};

// 0-based column of a single-bit move.
inline int ColumnOfBit(Bitboard move) { return std::countr_zero(move) / (kRows + 1); }

}  // namespace vk::engine
