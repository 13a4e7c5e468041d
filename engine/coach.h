// The coach: the line of best play from a position, a grade for every move of
// a game, and the defender's side of a puzzle.
//
// Built on the Solver's public calls and the opening book. As in analysis.h,
// a call runs on the caller's thread for as long as it takes; run it on a
// worker thread with a Solver of its own and set *stop from another thread to
// cancel. A cancelled call returns nothing (or false) and has reported only
// what it had settled: the coach never reports a guess. A node limit set on
// the solver by the caller ends a call unanswered the same way.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/position.h"
#include "engine/solver.h"

namespace vk::engine {

// The line of best play from p to the end of the game, as column digits
// ("4453..."): at every step the side to move plays the first column in
// kCentreFirst order that keeps the position's exact score (the fastest win,
// the slowest loss, or a draw kept), until a move makes four or fills the
// board. So the line ends as p's score says: a win for p's side to move with
// 22 - score own stones, its loss with 22 + score stones of the other side,
// or a full board for 0. Empty for a finished position; nothing when
// cancelled. Positions the opening book holds cost nothing; beyond it the
// position's score is proved once and each later step only looks for its
// keeper in the table that proof left. A position and its mirror image get
// mirrored lines except where a step's first keeper ties with its mirror
// column (3 and 5, say): both images then take the left one.
std::optional<std::string> BestLine(const Position& p, Solver& solver, const std::atomic<bool>* stop = nullptr);

// The defender's reply in a puzzle: the column that puts off the loss
// longest, that is the highest score for the side to move, the first such in
// kCentreFirst order. Nothing for a finished position or when cancelled.
std::optional<int> DefenderReply(const Position& p, Solver& solver, const std::atomic<bool>* stop = nullptr);

// Whether playing `column` (legal) from p still wins for p's side to move
// within `ownMoves` own moves, that one included: the check of a player's
// move in a puzzle with ownMoves left. Nothing when cancelled.
std::optional<bool> WinsWithin(const Position& p, int column, int ownMoves, Solver& solver,
                               const std::atomic<bool>* stop = nullptr);

// How many more stones the side to move places to win with `score` (a score
// of p, positive), the winning one included: 1 wins now. 0 for a score that
// is no win.
int OwnMovesToWin(const Position& p, int score);

// How one move of a game compares with best play, from the exact scores of
// the positions before and after it, for the player who made it.
enum class MoveGrade {
  Best,     // keeps the exact score of the position before it
  Slower,   // keeps the outcome, not the score: a win made slower, a loss made quicker
  Changed,  // changes the outcome: a win or a draw thrown away
  Unknown,  // the score before it or after it is not known
};

// The grade of every move of a game, in order, from the exact score of every
// position of it: scores[k] is the exact score of the position after k moves,
// for the side to move there, or nothing when unknown (so scores has
// moves.size() + 1 entries; missing ones count as unknown). Grade k is the
// move from position k to k + 1. A pure function: a score that a move would
// have raised (impossible with exact scores) grades Best.
std::vector<MoveGrade> GradeMoves(std::string_view moves, const std::vector<std::optional<int>>& scores);

// How many moves of each grade one player made.
struct GradeCounts {
  int best = 0, slower = 0, changed = 0, unknown = 0;
  int Total() const { return best + slower + changed + unknown; }
  bool operator==(const GradeCounts&) const = default;
};
// The first player's moves are grades 0, 2, 4, ...; the second player's 1, 3, 5, ...
struct GradeSummary {
  GradeCounts first, second;
  bool operator==(const GradeSummary&) const = default;
};
GradeSummary SummarizeGrades(const std::vector<MoveGrade>& grades);

// Called once per position of a game: `index` is its number of moves played.
using ScoreReport = std::function<void(int index, std::optional<int> score)>;

// The exact score of every position of the game `moves` (Position::Parse's
// notation, a valid game), each within `nodes` of search (0: no limit) or
// else unknown, reported one by one from the last position to the first: the
// late ones are quick and leave the table full for the earlier ones. A
// finished position costs nothing, nor does one the opening book settles
// (its own, the one before it through a move the book names best, or every
// position after it). Returns false when cancelled. Uses the solver's table
// as it finds it and leaves its node limit off.
bool ScoreGame(std::string_view moves, Solver& solver, uint64_t nodes, const ScoreReport& report,
               const std::atomic<bool>* stop = nullptr);

// The same, collected: scores[k] for the position after k moves. Nothing
// when cancelled.
std::optional<std::vector<std::optional<int>>> GameScores(std::string_view moves, Solver& solver, uint64_t nodes,
                                                           const std::atomic<bool>* stop = nullptr);

}  // namespace vk::engine
