// The opening book: the exact analysis of the early positions in which the
// computer is to move, made by tools/vierkolom-book and compiled into the
// library (engine/book/opening.txt), so nothing is looked up at run time.
//
// It holds every such position up to a number of stones, below the
// positions that are decided quickly (see BookExpands).
//
// A line of the book file is `score best moves`: the position's exact score,
// the columns that keep it (digits, ascending) and the moves from the empty
// board (none for the empty board itself), e.g. `-2 35 4453`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/position.h"
#include "engine/solver.h"

namespace vk::engine {

struct BookLine {
  std::string moves;
  Analysis analysis;
};

std::optional<BookLine> ParseBookLine(std::string_view line);
std::string FormatBookLine(const BookLine& line);

// Book positions by the smaller of a position's key and its mirror image's, so
// that a position and its mirror image find the same entry. Analyses go in and
// come out in the orientation of the position they are given with.
class BookTable {
 public:
  // Adds every finished line of a book's text; a last line without its
  // newline may have been cut short (and then parse as another position), so
  // it is left out. Returns the length of the finished lines.
  size_t AddLines(std::string_view text);
  // Keeps what the table already holds for p.
  void Add(const Position& p, const Analysis& a);
  std::optional<Analysis> Find(const Position& p) const;
  size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    int8_t score;
    ColumnSet best;  // in the orientation of the canonical key
  };
  std::unordered_map<uint64_t, Entry> entries_;
};

// Own moves within which a decided game is quick for the live solver.
constexpr int kQuickDecision = 6;

// Whether the book goes on below a position it holds: not when the game is
// decided within kQuickDecision moves of the side to move, since the solver
// finds such a short forced line, and every line after it, in moments.
bool BookExpands(const Position& p, int score);

// The compiled-in book; nothing when the position is not in it. Mirror images
// of book positions are found too. Safe to call from any thread.
std::optional<Analysis> BookLookup(const Position& p);
// The exact score and every best column of p from the book's entries for the
// positions after each of its moves: the book holds the positions the
// computer is to move in, so this answers for the other side on the book's
// lines. Nothing unless every move's position is known.
std::optional<Analysis> BookLookupAfterEachMove(const Position& p);
// Every line of the compiled-in book, in file order.
std::string_view BookText();
size_t BookPositions();

// The move the computer plays in a book position whose best columns (in p's
// orientation) are `best`, and the only one the book goes on below: the most
// central, with a tie between 3 and 5 broken in the orientation of p's
// canonical key, so that a position and its mirror image get mirrored moves.
int BookMove(const Position& p, ColumnSet best);

// The columns in the mirror image: 1<->7, 2<->6, 3<->5.
ColumnSet MirrorColumns(ColumnSet columns);

}  // namespace vk::engine
