// The analysis board and the review of a game: what every column is worth
// for the side to move, and which moves of a game changed its outcome.
//
// Built on the Solver's public calls and the opening book. Like them, a call
// runs on the caller's thread, as long as it takes; run it on a worker thread
// with a Solver of its own, and set *stop from another thread to cancel: the
// call then returns false at once, having reported only what it had settled.
// Everything reported before that is exact (or, for an outcome, true): a
// cancelled call never reports a guess.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/position.h"
#include "engine/solver.h"

namespace vk::engine {

// What playing one column is worth for the side to move.
struct ColumnValue {
  enum Kind {
    Exact,    // score is the exact score of the move, as Solver::ScoreOfMove gives it
    Outcome,  // only the outcome was settled: score is 1 win, 0 draw, -1 loss
    Unknown,  // neither was settled within the budget; score is 0
  };
  int column = 0;  // 1..7
  Kind kind = Unknown;
  int score = 0;

  // 1 win, 0 draw, -1 loss; 0 also when unknown.
  int Sign() const { return (score > 0) - (score < 0); }
  bool operator==(const ColumnValue&) const = default;
};

// How far one column is searched. A window cannot wait minutes for an opening
// position: past exactNodes a column settles for its outcome, past
// outcomeNodes more for nothing. 0 means no limit, so the default-constructed
// budget always gives exact scores (as a script wants them).
struct AnalysisBudget {
  uint64_t exactNodes = 0;
  uint64_t outcomeNodes = 0;
};

// What the window spends per column: about a sixth of a second for an exact
// score and most of a second more for an outcome on this project's reference
// machine, so that even an opening position is filled in within seconds.
constexpr AnalysisBudget kBoardBudget{1'000'000, 5'000'000};

// Called once per legal column, as soon as its value is known.
using ColumnReport = std::function<void(const ColumnValue& value)>;

// The value of every legal column of p, most promising first: columns that
// win at once, then the position's best column (from the book, or found by
// the solver within the exact budget), then the others in the order the
// search itself would try them; every column gets its exact score where the
// budget allows (all of them first, so that cheap ones are not held up by a
// costly one), then its outcome, else Unknown. Each legal column is reported
// exactly once; full columns never. A finished position reports nothing.
// Returns false when cancelled. Uses the solver's table as it finds it and
// leaves its node limit off.
bool AnalyzeColumns(const Position& p, Solver& solver, const AnalysisBudget& budget, const ColumnReport& report,
                    const std::atomic<bool>* stop = nullptr);

// The same, collected: values[c - 1] for column c, nothing for a full column.
// Nothing at all when cancelled.
std::optional<std::vector<std::optional<ColumnValue>>> AnalyzeAllColumns(const Position& p, Solver& solver,
                                                                        const AnalysisBudget& budget,
                                                                        const std::atomic<bool>* stop = nullptr);

// A move that changed the outcome of a game for the player who made it.
struct TurningPoint {
  enum Kind { WinThrownAway, DrawThrownAway };
  int move = 0;    // 1-based number of the move in the game
  int column = 0;  // the column it was played in
  Kind kind = WinThrownAway;
  bool operator==(const TurningPoint&) const = default;
};

// The turning points of a game given as its moves, in order, from the outcome
// of every position of it: outcomes[k] is the outcome (1, 0, -1) of the
// position after k moves for the side to move there, or nothing when unknown
// (so outcomes has moves.size() + 1 entries; missing ones count as unknown). A
// move is judged only when the outcomes on both sides of it are known.
// Precondition: `moves` is a game, as Position::Parse reads it.
std::vector<TurningPoint> FindTurningPoints(std::string_view moves, const std::vector<std::optional<int>>& outcomes);

// Called once per position of a game: `index` is its number of moves played.
using OutcomeReport = std::function<void(int index, std::optional<int> outcome)>;

// The outcome of every position of the game `moves` (Position::Parse's
// notation, a valid game), each within `nodes` (0: no limit) or else unknown,
// from the last position to the first: the late ones are quick, and their
// table entries help the earlier ones. Book positions cost nothing. Returns
// false when cancelled.
bool JudgeGame(std::string_view moves, Solver& solver, uint64_t nodes, const OutcomeReport& report,
               const std::atomic<bool>* stop = nullptr);

}  // namespace vk::engine
