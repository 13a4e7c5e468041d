#include "engine/analysis.h"

#include <bit>

#include "engine/book.h"

namespace vk::engine {

namespace {

bool Cancelled(const std::atomic<bool>* stop) { return stop && stop->load(std::memory_order_relaxed); }

// Runs one solver call within `nodes` (0: no limit), counted from now.
template <typename Call>
auto Within(Solver& solver, uint64_t nodes, Call call) {
  solver.ResetNodes();
  solver.SetNodeLimit(nodes);
  auto result = call();
  solver.SetNodeLimit(0);
  return result;
}

ColumnSet Bit(int column) { return ColumnSet(1u << (column - 1)); }

// The columns not yet settled, in the order the search tries moves: those
// that leave the most spots where one more stone makes four, centre first
// among equals; a move that lets the other side make four at once comes last.
int OrderOfPromise(const Position& p, ColumnSet settled, int (&order)[kColumns]) {
  const Bitboard theirSpots = p.OpponentWinningSpots();
  int weight[kColumns];
  int count = 0;
  for (int c : kCentreFirst) {
    if (!p.CanPlay(c) || (settled & Bit(c))) continue;
    const Bitboard move = p.PlayableBits() & bits::ColumnMask(c - 1);
    const bool handsAWin = ((move << 1) & theirSpots) || ((p.PlayableBits() & theirSpots) & ~move);
    const int w = handsAWin ? -1 : std::popcount(bits::WinningSpots(p.Own() | move, p.Occupied() | move));
    int i = count++;
    for (; i > 0 && weight[i - 1] < w; --i) {
      order[i] = order[i - 1];
      weight[i] = weight[i - 1];
    }
    order[i] = c;
    weight[i] = w;
  }
  return count;
}

}  // namespace

bool AnalyzeColumns(const Position& p, Solver& solver, const AnalysisBudget& budget, const ColumnReport& report,
                    const std::atomic<bool>* stop) {
  if (Cancelled(stop)) return false;
  if (p.IsOver()) return true;
  ColumnSet settled = 0;
  const auto settle = [&](int column, ColumnValue::Kind kind, int score) {
    settled |= Bit(column);
    report(ColumnValue{column, kind, score});
  };

  // Columns that make four now need no search, and nothing beats them.
  if (p.CanWinNow()) {
    for (int c : kCentreFirst)
      if (p.CanPlay(c) && p.IsWinningMove(c)) settle(c, ColumnValue::Exact, 21 - p.OwnStones());
  } else if (const std::optional<Analysis> book = BookLookup(p)) {
    for (int c : kCentreFirst)
      if (book->best & Bit(c)) settle(c, ColumnValue::Exact, book->score);
  } else {
    // Proving the position's score finds one column that keeps it, and fills
    // the table with what the other columns need.
    const std::optional<Analysis> best =
        Within(solver, budget.exactNodes, [&] { return solver.FindBest(p, kCentreFirst, stop); });
    if (Cancelled(stop)) return false;
    if (best) settle(MostCentral(best->best), ColumnValue::Exact, best->score);
  }

  int order[kColumns];
  const int count = OrderOfPromise(p, settled, order);
  // Exact scores first for every column, so that a cheap one is never held
  // up behind a costly one; then the outcome for those the budget left open.
  for (int i = 0; i < count; ++i) {
    const int c = order[i];
    Position child = p;
    child.Play(c);
    std::optional<int> score;
    if (!p.IsWinningMove(c) && !child.IsOver()) {
      if (const std::optional<Analysis> book = BookLookup(child)) score = -book->score;
    }
    if (!score) score = Within(solver, budget.exactNodes, [&] { return solver.ScoreOfMove(p, c, stop); });
    if (Cancelled(stop)) return false;
    if (score) settle(c, ColumnValue::Exact, *score);
  }
  for (int i = 0; i < count; ++i) {
    const int c = order[i];
    if (settled & Bit(c)) continue;
    Position child = p;
    child.Play(c);
    const std::optional<int> theirs = Within(solver, budget.outcomeNodes, [&] { return solver.SolveWeak(child, stop); });
    if (Cancelled(stop)) return false;
    if (!theirs) settle(c, ColumnValue::Unknown, 0);
    // A drawn move's exact score is 0: the outcome says all there is.
    else if (*theirs == 0) settle(c, ColumnValue::Exact, 0);
    else settle(c, ColumnValue::Outcome, -*theirs);
  }
  return true;
}

std::optional<std::vector<std::optional<ColumnValue>>> AnalyzeAllColumns(const Position& p, Solver& solver,
                                                                        const AnalysisBudget& budget,
                                                                        const std::atomic<bool>* stop) {
  std::vector<std::optional<ColumnValue>> values(kColumns);
  if (!AnalyzeColumns(p, solver, budget, [&](const ColumnValue& v) { values[v.column - 1] = v; }, stop))
    return std::nullopt;
  return values;
}

std::vector<TurningPoint> FindTurningPoints(std::string_view moves, const std::vector<std::optional<int>>& outcomes) {
  std::vector<TurningPoint> points;
  for (size_t k = 0; k + 1 < outcomes.size() && k < moves.size(); ++k) {
    const std::optional<int> before = outcomes[k], after = outcomes[k + 1];
    if (!before || !after) continue;
    // The position after the move belongs to the other side: its outcome
    // for them is the negative of the mover's.
    const int kept = -*after;
    if (kept >= *before) continue;
    const TurningPoint::Kind kind = *before > 0 ? TurningPoint::WinThrownAway : TurningPoint::DrawThrownAway;
    points.push_back(TurningPoint{static_cast<int>(k + 1), moves[k] - '0', kind});
  }
  return points;
}

bool JudgeGame(std::string_view moves, Solver& solver, uint64_t nodes, const OutcomeReport& report,
               const std::atomic<bool>* stop) {
  std::vector<Position> positions(1);
  for (char ch : moves) {
    Position next = positions.back();
    next.Play(ch - '0');
    positions.push_back(next);
  }
  const auto sign = [](int score) { return (score > 0) - (score < 0); };
  for (int k = static_cast<int>(positions.size()) - 1; k >= 0; --k) {
    if (Cancelled(stop)) return false;
    const Position& p = positions[k];
    std::optional<int> outcome;
    if (p.IsOver()) {
      outcome = sign(ScoreOfFinished(p));
    } else if (const std::optional<Analysis> book = BookLookup(p)) {
      outcome = sign(book->score);
    } else if (const std::optional<Analysis> before = k > 0 ? BookLookup(positions[k - 1]) : std::nullopt;
               before && (before->best & Bit(moves[k - 1] - '0'))) {
      // The book holds the positions of one side only; a move it names as
      // best keeps its score, which settles the other side's positions too.
      outcome = -sign(before->score);
    } else {
      outcome = Within(solver, nodes, [&] { return solver.SolveWeak(p, stop); });
      if (Cancelled(stop)) return false;
    }
    report(k, outcome);
  }
  return true;
}

}  // namespace vk::engine
