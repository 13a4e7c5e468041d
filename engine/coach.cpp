#include "engine/coach.h"

#include "engine/book.h"

namespace vk::engine {

namespace {

bool Raised(const std::atomic<bool>* stop) { return stop && stop->load(std::memory_order_relaxed); }

// The first column in kCentreFirst order that makes four now; 0 for none.
int FirstWinNow(const Position& p) {
  for (int c : kCentreFirst)
    if (p.CanPlay(c) && p.IsWinningMove(c)) return c;
  return 0;
}

// p's exact score and its first keeper in kCentreFirst order; `known` is
// p's exact score when the caller has it, which saves proving it again.
// Precondition: !p.IsOver().
std::optional<Analysis> FirstKeeper(const Position& p, std::optional<int> known, Solver& solver,
                                    const std::atomic<bool>* stop) {
  if (const int win = FirstWinNow(p)) return Analysis{21 - p.OwnStones(), ColumnSet(1u << (win - 1))};
  // The book names every keeper, for its own positions and, through their
  // children, for the other side's on its lines.
  std::optional<Analysis> book = BookLookup(p);
  if (!book) book = BookLookupAfterEachMove(p);
  if (book) return Analysis{book->score, ColumnSet(1u << (MostCentral(book->best) - 1))};
  // With no limit FindKeeper tries the columns strictly in order.
  if (known) return solver.FindKeeper(p, *known, kCentreFirst, 0, stop);
  return solver.FindBest(p, kCentreFirst, stop);
}

}  // namespace

std::optional<std::string> BestLine(const Position& start, Solver& solver, const std::atomic<bool>* stop) {
  std::string line;
  Position p = start;
  std::optional<int> score;
  while (!p.IsOver()) {
    if (Raised(stop)) return std::nullopt;
    const std::optional<Analysis> step = FirstKeeper(p, score, solver, stop);
    if (!step || Raised(stop)) return std::nullopt;
    const int column = MostCentral(step->best);
    p.Play(column);
    line += static_cast<char>('0' + column);
    // The keeper hands the other side the same score, seen from its side.
    score = -step->score;
  }
  return line;
}

std::optional<int> DefenderReply(const Position& p, Solver& solver, const std::atomic<bool>* stop) {
  if (p.IsOver() || Raised(stop)) return std::nullopt;
  const std::optional<Analysis> best = FirstKeeper(p, std::nullopt, solver, stop);
  if (!best || Raised(stop)) return std::nullopt;
  return MostCentral(best->best);
}

std::optional<bool> WinsWithin(const Position& p, int column, int ownMoves, Solver& solver,
                               const std::atomic<bool>* stop) {
  // Winning with the ownMoves-th stone from here is the score 22 minus the
  // stones then on the board; a quicker win scores more.
  const std::optional<bool> keeps = solver.Keeps(p, column, 22 - p.OwnStones() - ownMoves, stop);
  if (Raised(stop)) return std::nullopt;
  return keeps;
}

int OwnMovesToWin(const Position& p, int score) {
  const Outcome o = DescribeScore(p, score);
  return o.kind == Outcome::Win ? o.ownMoves : 0;
}

std::vector<MoveGrade> GradeMoves(std::string_view moves, const std::vector<std::optional<int>>& scores) {
  std::vector<MoveGrade> grades(moves.size(), MoveGrade::Unknown);
  const auto sign = [](int s) { return (s > 0) - (s < 0); };
  for (size_t k = 0; k < moves.size() && k + 1 < scores.size(); ++k) {
    if (!scores[k] || !scores[k + 1]) continue;
    const int before = *scores[k];
    // The position after the move is the other side's: its score for them
    // is the negative of what the move left the mover.
    const int kept = -*scores[k + 1];
    if (kept >= before) grades[k] = MoveGrade::Best;
    else if (sign(kept) == sign(before)) grades[k] = MoveGrade::Slower;
    else grades[k] = MoveGrade::Changed;
  }
  return grades;
}

GradeSummary SummarizeGrades(const std::vector<MoveGrade>& grades) {
  GradeSummary summary;
  for (size_t k = 0; k < grades.size(); ++k) {
    GradeCounts& side = k % 2 == 0 ? summary.first : summary.second;
    switch (grades[k]) {
      case MoveGrade::Best: ++side.best; break;
      case MoveGrade::Slower: ++side.slower; break;
      case MoveGrade::Changed: ++side.changed; break;
      case MoveGrade::Unknown: ++side.unknown; break;
    }
  }
  return summary;
}

bool ScoreGame(std::string_view moves, Solver& solver, uint64_t nodes, const ScoreReport& report,
               const std::atomic<bool>* stop) {
  std::vector<Position> positions(1);
  for (char ch : moves) {
    positions.push_back(positions.back());
    positions.back().Play(ch - '0');
  }
  for (int k = static_cast<int>(positions.size()) - 1; k >= 0; --k) {
    if (Raised(stop)) return false;
    const Position& p = positions[k];
    std::optional<int> score;
    std::optional<Analysis> book;
    if (p.IsOver()) {
      score = ScoreOfFinished(p);
    } else if ((book = BookLookup(p)) || (book = BookLookupAfterEachMove(p))) {
      score = book->score;
    } else if (k > 0 && (book = BookLookup(positions[k - 1])) && (book->best & (1u << (moves[k - 1] - '1')))) {
      // The move played there keeps the book position's score.
      score = -book->score;
    } else {
      solver.SetNodeLimit(nodes ? solver.Nodes() + nodes : 0);
      score = solver.Solve(p, stop);
      solver.SetNodeLimit(0);
      if (Raised(stop)) return false;
    }
    report(k, score);
  }
  return true;
}

std::optional<std::vector<std::optional<int>>> GameScores(std::string_view moves, Solver& solver, uint64_t nodes,
                                                           const std::atomic<bool>* stop) {
  std::vector<std::optional<int>> scores(moves.size() + 1);
  if (!ScoreGame(moves, solver, nodes, [&](int k, std::optional<int> s) { scores[k] = s; }, stop))
    return std::nullopt;
  return scores;
}

}  // namespace vk::engine
