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
// Threads: a call may take long at the perfect level outside the book. Run it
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

// The perfect level never makes the player wait minutes. Outside the opening
// book it searches within kPerfectNodeBudget nodes (under a second here,
// counted from an empty table so that the move stays a function of its
// arguments): for the exact score if it can, else for the outcome alone, and
// plays a move that keeps it. Only an opening position that the book does not
// hold and that even the outcome cannot be settled for in the budget, or a
// lost one, is played by level 6's judgement. The deeper the book, the rarer
// that is.
constexpr uint64_t kPerfectNodeBudget = 5'000'000;

// The column (1..7) the computer plays at `level` from p; 0 when p.IsOver(),
// the level is out of range or the call was cancelled.
int ChooseMove(const Position& p, int level, uint64_t seed, Solver& solver,
               const std::atomic<bool>* stop = nullptr);

struct Hint {
  int column = 0;  // 1..7: the most central of the best columns
  int score = 0;   // the exact score of the position (and of that column)
  // False for an opening position the book does not hold yet and whose exact
  // score the solver could not settle within the perfect level's budget.
  bool exact = true;
  // When not exact: whether the outcome is still known; the score is then its
  // sign (1 a win, 0 a draw, -1 a loss). With a win or a draw the column keeps
  // it; otherwise the column is level 6's judgement.
  bool outcomeKnown = false;
};
// Advice for the side to move. Precondition: !p.IsOver(). Nothing when cancelled.
std::optional<Hint> GetHint(const Position& p, Solver& solver, const std::atomic<bool>* stop = nullptr);

// The score in words, for a log or a console: "wins with its 3rd move",
// "loses after 12 moves", "draw". The window words DescribeScore() itself.
std::string ScoreInWords(const Position& p, int score);

}  // namespace vk::engine
