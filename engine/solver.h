// The exact solver: the game-theoretic score of a position.
//
// Scores are from the side to move: 0 is a draw. When the side to move wins
// with best play, the score is 22 minus the number of its own stones on the
// board once its winning stone is placed (18 = wins with its 4th stone, 1 =
// with its 21st). When it loses, the score is the negative of the winner's.
// A finished position (the last move made four) scores as a loss for the side
// to move; a full board without four is 0.
//
// A Solver is not thread-safe: use one per thread. Another thread may cancel a
// running call through the `stop` flag, which the search reads every few
// dozen nodes (microseconds); a cancelled call returns nothing and leaves the
// table consistent. With SetThreads(n), Solve and SolveWeak run n searches at
// once on threads of their own, sharing the table.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/position.h"
#include "engine/transposition_table.h"

// The search is compiled twice on x86-64, for the baseline that every such
// processor runs and for the 2013 generation on (three-operand shifts, which
// the line patterns are made of), and the program takes the one its
// processor runs at start-up (an indirect function, which glibc resolves).
// Not under a sanitizer: its runtime is not ready when glibc resolves the
// choice, and the ThreadSanitizer build crashes at load.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && defined(__GLIBC__) && \
    !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define VK_SEARCH_CLONES __attribute__((target_clones("default", "arch=x86-64-v3")))
#else
#define VK_SEARCH_CLONES
#endif

namespace vk::engine {

constexpr int kMaxScore = 18;

// Columns 1..7 from the centre out, the left one first among equals: the
// order in which a hint and the opening book name "the" best column.
constexpr int kCentreFirst[kColumns] = {4, 3, 5, 2, 6, 1, 7};

// Column c (1..7) is bit c-1.
using ColumnSet = uint8_t;

// The first column of `columns` in kCentreFirst order; 0 for none.
inline int MostCentral(ColumnSet columns) {
  for (int c : kCentreFirst)
    if (columns & (1u << (c - 1))) return c;
  return 0;
}

struct Analysis {
  int score = 0;          // the position's exact score
  ColumnSet best = 0;     // columns that keep that score (from Analyze: every one)
};

class Solver {
 public:
  static constexpr size_t kDefaultTableBytes = size_t{64} << 20;

  explicit Solver(size_t tableBytes = kDefaultTableBytes);

  // The exact score.
  std::optional<int> Solve(const Position& p, const std::atomic<bool>* stop = nullptr);
  // Only the outcome: 1 win, 0 draw, -1 loss for the side to move. Faster.
  std::optional<int> SolveWeak(const Position& p, const std::atomic<bool>* stop = nullptr);
  // The exact score and every column that keeps it. Precondition: !p.IsOver().
  std::optional<Analysis> Analyze(const Position& p, const std::atomic<bool>* stop = nullptr);
  // The exact score and one column that keeps it: the first in `order`
  // (columns 1..7, each once) that does. Much cheaper than Analyze, which
  // searches every column. Precondition: !p.IsOver().
  std::optional<Analysis> FindBest(const Position& p, const int (&order)[kColumns],
                                   const std::atomic<bool>* stop = nullptr);
  // A column that keeps `score`, p's exact score as Solve just found it (the
  // table still holding that search): the first in `order` that does, when
  // that is settled within `budget` more nodes (0: no limit). Past the budget,
  // the column the search itself proved, which the table answers at once: so
  // the cost of a choice does not grow with every column ahead of the keeper
  // that must first be refuted. Precondition: !p.IsOver().
  std::optional<Analysis> FindKeeper(const Position& p, int score, const int (&order)[kColumns], uint64_t budget,
                                     const std::atomic<bool>* stop = nullptr);
  // Whether playing `column` (legal) from p leaves p's side a score of at
  // least `score`: cheaper than the move's exact score.
  std::optional<bool> Keeps(const Position& p, int column, int score, const std::atomic<bool>* stop = nullptr);
  // The score of playing `column` (legal) from p, seen from p's side to move.
  std::optional<int> ScoreOfMove(const Position& p, int column, const std::atomic<bool>* stop = nullptr);

  // How many searches Solve and SolveWeak run at once (at least 1, the
  // default). They share the table, and each helper asks the root about a
  // score next to the one the main search asks about, so that what one
  // proves the other finds done. The answer is the same exact score
  // whichever finishes first; the nodes are all the searches' together, and
  // vary from run to run, and so, near a node limit, does whether a call is
  // answered (the limit then counts all the searches' nodes, give or take a
  // few hundred). A search starts alone, and the helpers join it only past
  // its first AloneNodes() nodes (kAloneNodes unless set): one search in a
  // table that grows step by step is faster than several in the whole table
  // (see TranspositionTable), which they need to agree where an entry lies,
  // up to about a hundred million nodes: in the whole table a node took
  // twice as long, and two searches there paid that before they gained.
  void SetThreads(int threads) { threads_ = threads < 1 ? 1 : threads; }
  int Threads() const { return threads_; }
  static constexpr uint64_t kAloneNodes = 100'000'000;
  void SetAloneNodes(uint64_t nodes) { aloneNodes_ = nodes; }
  uint64_t AloneNodes() const { return aloneNodes_; }

  // Searched nodes since construction or ResetNodes(); one per position entered.
  uint64_t Nodes() const { return nodes_; }
  void ResetNodes() { nodes_ = 0; }
  // Forgets the table, as a fresh Solver would (a benchmark does this between positions).
  void ClearTable() { table_->Clear(); }
  // Calls end unanswered, as if cancelled, once Nodes() reaches `nodes`; 0: no limit.
  void SetNodeLimit(uint64_t nodes) { nodeLimit_ = nodes; }
  size_t TableBytes() const { return table_->Bytes(); }

 private:
  // What the root needs to know about a score: all of it, its sign, or only
  // whether it is above a pivot.
  enum class Goal { Exact, Sign, Above };
  struct Interval {
    int lo, hi;
  };
  std::optional<int> SolveWithin(const Position& p, Goal goal, const std::atomic<bool>* stop);
  // Probes at the root, mostly with null windows, until the goal is met;
  // nothing when cancelled. `mirrors`: whether the table shares an entry
  // between a position and its mirror image in this search (only worth its
  // cost while the search can meet both). Precondition of Search for p, and
  // stop_ set.
  std::optional<Interval> Narrow(const Position& p, Goal goal, int pivot, bool mirrors);
  // Fail-soft alpha-beta search, over any window (mostly null ones).
  // Precondition: the side to move cannot win at once and the game is not
  // over; key is TranspositionTable::Mix() of p.CanonicalKey() when kMirrors
  // (see Narrow), else of p.Key(); theirSpots p.OpponentWinningSpots() and
  // ownSpots p.WinningSpots() when the caller knows them, else ~0.
  template <bool kMirrors>
  VK_SEARCH_CLONES int Search(const Position& p, uint64_t key, Bitboard theirSpots, Bitboard ownSpots, int alpha, int beta);
  // Whether the search must end now: a flag raised or the node limit
  // reached. Otherwise sets when to ask again.
  bool Interrupted();
  // Does the move from p leave the value at least `s`? Nothing when cancelled.
  std::optional<bool> MoveReaches(const Position& p, int column, int s);
  // `a` with the first column in `order` from which the value is at least
  // `s`; nothing when cancelled. Precondition: some column reaches s.
  std::optional<Analysis> FirstReaching(const Position& p, const int (&order)[kColumns], int s, Analysis a);
  // The first winning column in `order`, scored. Precondition: p.CanWinNow().
  static Analysis WinNow(const Position& p, const int (&order)[kColumns], int score);

  // A helper search on another thread, on `table`.
  Solver(std::shared_ptr<TranspositionTable> table, int helper);
  // SolveWithin's search on threads_ threads; a node limit counts all their
  // nodes together.
  std::optional<Interval> NarrowTogether(const Position& p, Goal goal);
  // What the searches of one NarrowTogether call share.
  struct Together {
    std::atomic<bool> done{false};   // one has the answer, or the call is over
    std::atomic<uint64_t> nodes{0};  // all their nodes, as each reports them
    uint64_t limit = 0;              // on `nodes`; 0: none
  };
  // A search that needs more nodes than this gets the helpers.
  uint64_t aloneNodes_ = kAloneNodes;

  std::shared_ptr<TranspositionTable> table_;
  uint64_t nodes_ = 0;
  uint64_t nodeLimit_ = 0;
  // The node at which the search next reads the flags and the limit: every
  // kCheckEvery nodes, which is still far within a frame, and at the limit.
  static constexpr uint64_t kCheckEvery = 64;
  uint64_t checkAt_ = 0;
  int threads_ = 1;
  int helper_ = 0;  // 0: the caller's own search, else which helper
  const std::atomic<bool>* stop_ = nullptr;
  Together* together_ = nullptr;  // while searching with helpers
  uint64_t reported_ = 0;          // nodes_ as last added to together_->nodes
  bool cancelled_ = false;
};

// A finished position's score, for the side that is to move but cannot.
inline int ScoreOfFinished(const Position& p) {
  return p.LastMoveWon() ? -(22 - (p.MovesPlayed() - p.OwnStones())) : 0;
}

// What a score means in moves: the side to move makes `ownMoves` more moves;
// with a win the last of them makes four, with a loss the other side makes
// four right after it. ownMoves is 0 for a draw.
struct Outcome {
  enum Kind { Loss = -1, Draw = 0, Win = 1 } kind = Draw;
  int ownMoves = 0;
};
Outcome DescribeScore(const Position& p, int score);

}  // namespace vk::engine
