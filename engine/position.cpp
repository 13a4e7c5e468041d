#include "engine/position.h"

namespace vk::engine {

std::optional<Position> Position::Parse(std::string_view moves, std::string* why) {
  Position p;
  for (size_t i = 0; i < moves.size(); ++i) {
    const char ch = moves[i];
    const auto fail = [&](const std::string& reason) -> std::optional<Position> {
      if (why) *why = "move " + std::to_string(i + 1) + " ('" + std::string(1, ch) + "'): " + reason;
      return std::nullopt;
    };
    if (ch < '1' || ch > '0' + kColumns) return fail("not a column 1-7");
    if (p.LastMoveWon()) return fail("the game was already won");
    if (!p.CanPlay(ch - '0')) return fail("column " + std::string(1, ch) + " is full");
    p.Play(ch - '0');
  }
  return p;
}

int Position::Cell(int column, int row) const {
  const Bitboard cell = bits::BottomCell(column - 1) << (row - 1);
  if (!(mask_ & cell)) return 0;
  // current_ holds the side to move; the first player moves when moves_ is even.
  const bool ofSideToMove = current_ & cell;
  return ofSideToMove == FirstPlayerToMove() ? 1 : 2;
}

Position Position::Mirrored() const {
  Position m = *this;
  m.current_ = bits::Mirror(current_);
  m.mask_ = bits::Mirror(mask_);
  return m;
}

}  // namespace vk::engine
