// The computer opponent: one entry point for the window and the command-line
// tool, so that both play exactly the same moves.
//
// Levels run from kMinLevel (a child can beat it) to kPerfectLevel (never
// worse than the position's exact value: in the opening book the book's move,
// beyond it the exact solver, choosing at random among the moves that keep
// the best score). The
// levels below search a few moves deep with a rough evaluation and make
// controlled random mistakes, fewer at every level.
//
// Determinism: the move is a function of (position, level, seed) alone, not of
// earlier calls or of the Solver's table, so a referee who knows the seed can
// replay a game move by move.
//
// Threads: a call may take long at the perfect level outside the book (the
// first moves of a position set up by hand take minutes). Run it
// on a worker thread with its own Solver, and set *stop from another thread to
// cancel; the call then returns 0 at once.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/position.h"
#include "engine/solver.h"

namespace vk::engine {

constexpr int kMinLevel = 1;
constexpr int kMaxLevel = 7;
constexpr int kPerfectLevel = kMaxLevel;
// The level offered to a player who never chose one.
constexpr int kDefaultLevel = 4;

// Beyond the opening book the perfect level searches for the position's exact
// score for as long as that takes (a caller cancels through `stop`), never
// settling for less: its cost does not depend on the seed. It then chooses,
// by the seed, among the columns that keep that score: the first of a random
// order that does, if that is settled within kPerfectChoiceBudget more nodes,
// else the column the search itself proved.
constexpr uint64_t kPerfectChoiceBudget = 1'000'000;

// The column (1..7) the computer plays at `level` from p; 0 when p.IsOver(),
// the level is out of range or the call was cancelled.
int ChooseMove(const Position& p, int level, uint64_t seed, Solver& solver,
               const std::atomic<bool>* stop = nullptr);

// The perfect level's move as it finds it beyond the book, by search alone;
// the benchmarks and tests also try it on positions the book holds. 0 when
// p.IsOver() or the call was cancelled.
int SearchPerfectMove(const Position& p, uint64_t seed, Solver& solver, const std::atomic<bool>* stop = nullptr);

struct Hint {
  int column = 0;  // 1..7: a column that keeps the score, the most central one unless that is costly to settle
  int score = 0;   // the exact score of the position (and of that column)
  // GetHint always settles the exact score; a hint the window makes up
  // itself may carry less: the outcome alone (score 1, 0 or -1), or nothing.
  bool exact = true;
  bool outcomeKnown = false;
};
// Advice for the side to move, always exact: from the book, or from the book's
// entries for every move, else from a search for as long as that takes.
// Precondition: !p.IsOver(). Nothing when cancelled.
std::optional<Hint> GetHint(const Position& p, Solver& solver, const std::atomic<bool>* stop = nullptr);

// The score in words, for a log or a console: "wins with its 3rd move",
// "loses after 12 moves", "draw". The window words DescribeScore() itself.
std::string ScoreInWords(const Position& p, int score);

}  // namespace vk::engine
