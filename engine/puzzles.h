// Puzzles: positions in which the side to move, "the attacker", wins in a
// few own moves against any defence, with what a player is told about each:
// how many moves, how many first moves win, how hard it is and its themes.
//
// The shipped set is made by tools/vierkolom-puzzles and compiled into the
// library (engine/puzzles/puzzles.txt), as the opening book is.
//
// The line of a puzzle is its line of best play, BestLine: the attacker plays
// the first column in kCentreFirst order that keeps a win within its
// remaining own moves, the defender DefenderReply (the longest resistance).
// With ownMoves = n it has 2n - 1 moves a1 d1 a2 d2 ... an; an makes four.
// Themes are told on that line alone, exactly:
//
// - DoubleThreat: after a(n-1), with the defender to move, the attacker has
//   two different cells that are playable now and each make four, or a
//   playable cell that makes four with the cell right above it making four
//   too (stacked: blocking the lower one gives the upper one).
// - OddRowZugzwang: the winning stone an lands on row 3 or 5, in the column
//   of d(n-1), right above it; before d(n-1) the attacker had no playable
//   cell that makes four (the defender was not blocking), and every other
//   column the defender could play would have let the attacker make four at
//   once, or was full. (The last follows from the rest: d(n-1) is the
//   longest resistance and loses at once, so every other column does too.)
// - ForcedChecks: every attacker move before the last, a1 .. a(n-1), leaves
//   the attacker a playable cell that makes four, which the defender must
//   block. Such a line is a DoubleThreat too: the last check is one the
//   defender cannot meet, so it leaves two threats or a stacked pair.
//
// Several themes may hold at once, or none.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/position.h"
#include "engine/solver.h"

namespace vk::engine {

// Bits of Puzzle::themes.
enum class PuzzleTheme : uint32_t {
  DoubleThreat = 1u << 0,
  OddRowZugzwang = 1u << 1,
  ForcedChecks = 1u << 2,
};
constexpr PuzzleTheme kPuzzleThemes[] = {PuzzleTheme::DoubleThreat, PuzzleTheme::OddRowZugzwang,
                                         PuzzleTheme::ForcedChecks};
// "double-threat", "odd-row-zugzwang", "forced-checks": the puzzle file's words.
std::string_view ThemeName(PuzzleTheme theme);

// The own moves a puzzle takes to win, the winning one included.
constexpr int kMinPuzzleMoves = 2;
constexpr int kMaxPuzzleMoves = 4;

struct Puzzle {
  std::string moves;          // the position, as the columns played from the empty board
  int ownMoves = 0;           // the attacker's moves to win, the winning one included: 2..4
  int winningFirstMoves = 0;  // how many first columns still win within ownMoves
  uint64_t nodes = 0;         // Solver::Solve's nodes for the position, from a fresh table, one thread
  int difficulty = 0;         // PuzzleDifficulty of the three above
  uint32_t themes = 0;        // PuzzleTheme bits

  bool Has(PuzzleTheme t) const { return themes & static_cast<uint32_t>(t); }
  bool operator==(const Puzzle&) const = default;
};

// Solver nodes from which a puzzle counts as deep to search (the set's
// upper quarter or so).
constexpr uint64_t kDeepPuzzleNodes = 40;

// 1 (easiest) to 5: ownMoves - 1 (1..3), one more when a single first column
// wins, one more when proving it takes at least kDeepPuzzleNodes nodes, at
// most 5. Nodes stand in for how far a player must look past the obvious.
int PuzzleDifficulty(int ownMoves, int winningFirstMoves, uint64_t nodes);

// The themes of p's line of best play (see above). Precondition: the side to
// move in p wins and cannot win at once. Nothing when cancelled.
std::optional<uint32_t> FindThemes(const Position& p, Solver& solver, const std::atomic<bool>* stop = nullptr);

// The puzzle the position `moves` makes, measured: nothing when it is no
// position, is over, or the side to move does not win in kMinPuzzleMoves to
// kMaxPuzzleMoves own moves. Its nodes come from clearing `solver`'s table,
// so `solver` should search on one thread. Nothing when cancelled.
std::optional<Puzzle> MakePuzzle(std::string_view moves, Solver& solver, const std::atomic<bool>* stop = nullptr);

// Empty when the puzzle is exactly what it says: its moves are a legal game
// that is not over, the side to move wins in exactly ownMoves own moves (not
// fewer, not more; 2..4), winningFirstMoves first columns win within them,
// and its themes and difficulty are those of the position. Otherwise what is
// wrong, in English for a console. The nodes are not checked: they vary
// between versions of the solver (the difficulty is checked against the
// nodes the puzzle carries).
std::string CheckPuzzle(const Puzzle& puzzle, Solver& solver);

// A line of the puzzle file: `moves ownMoves winningFirstMoves nodes
// difficulty themes`, separated by single spaces, themes as their names
// joined by commas, or `-` for none, e.g.
// `4453323 3 1 812 4 double-threat,forced-checks`.
// Lines that are empty or start with '#' are comments.
std::optional<Puzzle> ParsePuzzleLine(std::string_view line);
std::string FormatPuzzleLine(const Puzzle& puzzle);
// Every puzzle of a file's text, in order; nothing when a line that is no
// comment does not parse, and then *badLine (1-based) says which.
std::optional<std::vector<Puzzle>> ParsePuzzles(std::string_view text, int* badLine = nullptr);

// The compiled-in set, in file order (read once, thread-safely, on first
// use), and its text.
const std::vector<Puzzle>& ShippedPuzzles();
std::string_view ShippedPuzzleText();

}  // namespace vk::engine
