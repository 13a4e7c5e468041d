#include "engine/position.h"

namespace vk::engine {

std::optional<Position> Position::Parse(std::string_view moves, ParseError* error) {
  Position p;
  for (size_t i = 0; i < moves.size(); ++i) {
    const char ch = moves[i];
    const auto fail = [&](ParseError::Reason reason) -> std::optional<Position> {
      if (error) *error = ParseError{reason, static_cast<int>(i + 1), ch};
      return std::nullopt;
    };
    if (ch < '1' || ch > '0' + kColumns) return fail(ParseError::NotAColumn);
    if (p.LastMoveWon()) return fail(ParseError::GameWon);
    if (!p.CanPlay(ch - '0')) return fail(ParseError::ColumnFull);
    p.Play(ch - '0');
  }
  return p;
}

std::optional<Position> Position::Parse(std::string_view moves, std::string* why) {
  ParseError error;
  std::optional<Position> p = Parse(moves, &error);
  if (!p && why) *why = error.Text();
  return p;
}

std::string Position::ParseError::Text() const {
  std::string reason = "not a column 1-7";
  if (this->reason == GameWon) reason = "the game was already won";
  if (this->reason == ColumnFull) reason = "column " + std::string(1, ch) + " is full";
  return "move " + std::to_string(move) + " ('" + std::string(1, ch) + "'): " + reason;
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
