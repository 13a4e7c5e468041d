#include "engine/solver.h"

#include <algorithm>
#include <bit>
#include <mutex>
#include <thread>
#include <vector>

namespace vk::engine {

namespace {

constexpr int kNoLine = 99;

// How many stones `mine` still needs along lines of one direction that hold
// none of the other side's stones (`free` is every cell not theirs): 2 at
// most, since the caller only asks beyond the next stone, else 3 or 4;
// kNoLine when no such line is left.
template <int step>
int NeedAlong(Bitboard mine, Bitboard free) {
  // A line is named by its lowest cell; cells off the board are never free,
  // so no line wraps from one column into the next.
  const Bitboard open = free & (free >> step) & (free >> 2 * step) & (free >> 3 * step);
  if (!open) return kNoLine;
  const Bitboard a = mine, b = mine >> step, c = mine >> 2 * step, d = mine >> 3 * step;
  if (open & ((a & b) | (c & d) | ((a | b) & (c | d)))) return 2;
  return (open & (a | b | c | d)) ? 3 : 4;
}

// The fewest stones `mine` still needs to complete a line of four that holds
// none of `theirs`, counting 2 for 2 or fewer; kNoLine when every line holds
// one of theirs.
int StonesToFour(Bitboard mine, Bitboard theirs) {
  const Bitboard free = bits::kBoard & ~theirs;
  int need = NeedAlong<1>(mine, free);
  if (need == 2) return 2;
  need = std::min(need, NeedAlong<kRows + 1>(mine, free));
  if (need == 2) return 2;
  need = std::min(need, NeedAlong<kRows>(mine, free));
  if (need == 2) return 2;
  return std::min(need, NeedAlong<kRows + 2>(mine, free));
}

#if defined(__x86_64__) && !defined(__POPCNT__)
// The baseline x86-64 that the build targets has no instruction that counts
// bits (std::popcount becomes a call into libgcc), but nearly every processor
// it runs on has one: asked once, the branch on it costs nothing.
const bool kHasPopcnt = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("popcnt") != 0;
}();
#endif

// The number of set bits.
inline int CountBits(Bitboard x) {
#if defined(__x86_64__) && !defined(__POPCNT__)
  if (kHasPopcnt) {
    Bitboard count;
    asm("popcnt %1, %0" : "=r"(count) : "r"(x) : "cc");
    return static_cast<int>(count);
  }
  x -= (x >> 1) & 0x5555555555555555ull;
  x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  return static_cast<int>((x * 0x0101010101010101ull) >> 56);
#else
  return std::popcount(x);
#endif
}

// Whether `stones` hold four in a row across or diagonally.
inline bool FourNotVertical(Bitboard stones) {
  return bits::FourAlong<kRows + 1>(stones) || bits::FourAlong<kRows>(stones) || bits::FourAlong<kRows + 2>(stones);
}

// The empty cells on rows 2, 4 and 6 of the columns whose next cell is in
// `oddTops` (such a column's empty cells begin on an even row).
inline Bitboard EvenCellsAbove(Bitboard oddTops) {
  return (oddTops | oddTops << 2 | oddTops << 4) & bits::kBoard & ~bits::kOddRows;
}

// Following up: the side that did not move last answers every move on top
// of it, in the same column. In a column of even height that gives it every
// empty cell on rows 2, 4 and 6 and leaves the mover those on rows 1, 3 and
// 5. A column of odd height ends with a stone nobody answers: when the mover
// fills one, the follower starts on another column of odd height instead,
// which from then on is like one of even height, the follower taking its
// even rows. With an even number of such columns (an even number of stones
// on the board) there is always one left to start on; in them the mover may
// get either parity, so all their empty cells count as the mover's.
//
// The follower answers each of the mover's stones on top, so the mover's new
// stones never touch vertically: it makes no vertical four, but on three of
// its own at the top of a column, which would win at once, and the search is
// never asked about such a position. So if no four across or diagonal fits
// in the mover's stones and the cells it may get, it cannot win (at most 0);
// if the follower's stones and its even cells of the even columns make a
// four, the mover loses (at most -1). kNoLine when the rule says nothing.
// `oddTops`: the next cell of each column of odd height, on an even row;
// precondition: there is an even number of them.
int FollowUpUpperBound(Bitboard own, Bitboard theirs, Bitboard occupied, Bitboard oddTops) {
  const Bitboard empty = bits::kBoard & ~occupied;
  const Bitboard oddColumnsEven = EvenCellsAbove(oddTops);
  if (FourNotVertical(own | (empty & bits::kOddRows) | oddColumnsEven)) return kNoLine;
  return bits::HasFour(theirs | (empty & ~bits::kOddRows & ~oddColumnsEven)) ? -1 : 0;
}

// The same from the other side: with an odd number of columns of odd height
// the mover can play on top of one of them and follow up from then on, the
// other side moving with an even number left. That leaves the other side no
// four (at least 0) when the rule above, seen from the other side after that
// stone, says so; and a win (1) when the mover's stones, that one and its even
// cells of the even columns make four. -kNoLine when no column gives a bound.
// Precondition: neither side can win at once, so that the other side has no
// three at the top of a column (a vertical four the rule above does not
// see); a node that must block is forced, and never asks.
int FollowUpLowerBound(Bitboard own, Bitboard theirs, Bitboard occupied, Bitboard oddTops) {
  const Bitboard empty = bits::kBoard & ~occupied;
  // Whichever column the mover starts on (its next cell lies on an even
  // row), the other side may get every empty cell on rows 1, 3 and 5.
  const Bitboard theirsAtLeast = theirs | (empty & bits::kOddRows);
  if (FourNotVertical(theirsAtLeast)) return -kNoLine;
  int bound = -kNoLine;
  for (Bitboard left = oddTops; left; left &= left - 1) {
    const Bitboard first = left & (~left + 1);
    const Bitboard othersEven = EvenCellsAbove(oddTops ^ first);
    if (FourNotVertical(theirsAtLeast | othersEven)) continue;
    if (bits::HasFour(own | first | (empty & ~bits::kOddRows & ~othersEven))) return 1;
    bound = 0;
  }
  return bound;
}

// An odd threat: a cell on row 3 or 5 where one more stone of the side that
// began the game makes four. When that side follows up and such a cell lies
// in a column of odd height (its cell below on an even row, the other side's
// to take there), the other side can never take the cell below, which would
// hand over the four, and runs out of other moves first: the side with the
// threat wins, unless the other side makes four on the way. So with an odd
// number of stones (the mover is the side that did not begin) and a threat
// of the other side's in one of the columns of odd height, the mover gets
// its cells on rows 1, 3 and 5 of the columns of even height, any cell of
// the other columns of odd height (as above: the follower starts on one of
// them whenever the mover fills one, and with the threat's column set aside
// there is an even number of them), and in the threat's column its cells on
// rows 2, 4 and 6 up to the one below the threat, the last of which it takes
// only when nothing else is left. If those and its stones make no four
// across or diagonal (none vertical, as above), it loses: at most -1.
// kNoLine when no threat gives a bound. `threats`: OpponentWinningSpots().
int OddThreatUpperBound(Bitboard own, Bitboard threats, Bitboard occupied, Bitboard oddTops) {
  const Bitboard empty = bits::kBoard & ~occupied;
  // Threats on odd rows above the next cell of a column of odd height.
  for (Bitboard left = threats & (EvenCellsAbove(oddTops) << 1) & bits::kOddRows; left;) {
    const Bitboard threat = left & (~left + 1);
    const Bitboard column = bits::ColumnMask(ColumnOfBit(threat));
    left &= ~column;  // the lowest threat of a column leaves the mover the fewest cells
    const Bitboard mine = own | (empty & bits::kOddRows & ~column) | EvenCellsAbove(oddTops & ~column) |
                          ((threat - 1) & column & empty & ~bits::kOddRows);
    if (!FourNotVertical(mine)) return -1;
  }
  return kNoLine;
}

// The same for the side that began, to move (an even number of stones): it
// plays one stone so that one of its odd threats lies in a column of odd
// height with the other side to move, and follows up from then on: on top
// of another column of odd height when the threat's column has odd height,
// or in the threat's column itself when it has even height (the threat lies
// at least two rows above that stone). If what the rule above leaves the
// other side then makes no four, the mover wins: at least 1. -kNoLine when
// no threat gives a bound. `spots`: the mover's WinningSpots(). Precondition
// as for FollowUpLowerBound.
int OddThreatLowerBound(Bitboard spots, Bitboard theirs, Bitboard occupied, Bitboard oddTops) {
  const Bitboard empty = bits::kBoard & ~occupied;
  const Bitboard playable = (occupied + bits::kBottom) & bits::kBoard;
  for (Bitboard left = spots & bits::kOddRows & ~playable; left;) {
    const Bitboard threat = left & (~left + 1);
    const Bitboard column = bits::ColumnMask(ColumnOfBit(threat));
    left &= ~column;
    const Bitboard next = playable & column;
    for (Bitboard firsts = next & oddTops ? oddTops & ~column : next; firsts; firsts &= firsts - 1) {
      const Bitboard first = firsts & (~firsts + 1);
      const Bitboard after = empty & ~first;
      // `first` on an odd row (the threat's own column) is no column's odd top.
      const Bitboard theirsAtMost = theirs | (after & bits::kOddRows & ~column) |
                                    EvenCellsAbove(oddTops & ~first & ~column) |
                                    ((threat - 1) & column & after & ~bits::kOddRows);
      if (!FourNotVertical(theirsAtMost)) return 1;
    }
  }
  return -kNoLine;
}

// Before this many stones an odd threat's bound, a win at the last moves, is
// mostly far from the score the search would find below the node, and the
// root then has more to ask (the opening set took 9 % more nodes).
constexpr int kOddThreatsFrom = 24;

// Before this many stones the bound from open lines costs more time than the
// nodes it saves: every node works it out, and few end on it while many
// lines are still open (asked from the first stone, middle-medium (ours)
// took 30.9 thousand nodes a position and 10 % more time than now with
// 31.1 thousand; asked nowhere, 32.0 thousand, and end-easy 7 % more nodes).
constexpr int kOpenLinesFrom = 36;

// The best score `stones` own stones can still reach when the player needs at
// least `need` more; 0 when it cannot win at all.
int BestReachable(int stones, int need) {
  const int score = 22 - stones - need;
  return need == kNoLine || score < 0 ? 0 : score;
}

// From this many stones on, the root asks about the pivot before anything
// else (for an exact score with the whole window, see Narrow).
constexpr int kDrawProbeFrom = 26;
// A probe that cost more nodes than this tells the root that the position is
// no quick win for either side, and that probing at 0 now is cheaper than
// deepening further from the ends. From the middle of the game on, scores
// lie nearer 0 and the ends are further from them: the root gives up on the
// ends sooner (on 1,000 middle-game positions of 40 thousand nodes, 12 %
// fewer nodes; before the middle, a quick win is still likely and probing
// at 0 early costs the opening positions up to five times their nodes).
constexpr uint64_t kCheapProbeNodes = 10000;
constexpr int kMiddleFrom = 14;
constexpr uint64_t kCheapProbeNodesInTheMiddle = 3000;

// Columns in the order the search tries them when nothing else tells them apart:
// the centre first, since it lies on the most lines.
constexpr int kColumnOrder[kColumns] = {3, 2, 4, 1, 5, 0, 6};

// No position's OpponentWinningSpots(): they lie on the board.
constexpr Bitboard kUnknownSpots = ~Bitboard{0};

// Whether a search from p can meet a position and its mirror image both:
// only while no cell holds a stone of one side and its mirror cell one of
// the other. Stones stay, so once a cell and its mirror cell hold both
// sides' stones, they do in every position after p, and a search from there
// keys positions by their own keys: a mirror image's entry could never serve
// it, and working out each node's mirror image cost 4-5 % of the time on
// every position set.
inline bool MirrorsMeet(const Position& p) { return !(p.Own() & bits::Mirror(p.Own() ^ p.Occupied())); }

// A position's key in a search that does or does not share entries between
// mirror images.
inline uint64_t TableKey(const Position& p, bool mirrors) { return mirrors ? p.CanonicalKey() : p.Key(); }

}  // namespace

Solver::Solver(size_t tableBytes) : table_(std::make_shared<TranspositionTable>(tableBytes)) {}

Solver::Solver(std::shared_ptr<TranspositionTable> table, int helper) : table_(std::move(table)), helper_(helper) {}

bool Solver::Interrupted() {
  if (stop_ && stop_->load(std::memory_order_relaxed)) return true;
  checkAt_ = nodes_ + kCheckEvery;
  if (together_) {
    if (together_->done.load(std::memory_order_relaxed)) return true;
    const uint64_t fresh = nodes_ - reported_;
    reported_ = nodes_;
    const uint64_t all = together_->nodes.fetch_add(fresh, std::memory_order_relaxed) + fresh;
    return together_->limit && all >= together_->limit;
  }
  if (nodeLimit_ && nodes_ >= nodeLimit_) return true;
  if (nodeLimit_ && checkAt_ > nodeLimit_) checkAt_ = nodeLimit_;
  return false;
}

template <bool kMirrors>
int Solver::Search(const Position& p, uint64_t key, Bitboard theirSpots, Bitboard ownSpots, int alpha, int beta) {
  if (++nodes_ >= checkAt_ && Interrupted()) {
    cancelled_ = true;
    return 0;
  }
  const Bitboard threats = theirSpots == kUnknownSpots ? p.OpponentWinningSpots() : theirSpots;
  const Bitboard moves = p.NonLosingMoves(threats);
  const int n = p.MovesPlayed();
  if (!moves) return -(kCells - n) / 2;  // whatever we play, they make four next
  if (n >= kCells - 2) return 0;         // no four left to make in the last two stones

  // Most of a node's time is spent waiting for the table: ask for this
  // position's bucket first, and its children's as soon as their keys are
  // known, so that the waits overlap. But a forced move (a third of the
  // nodes near the end) goes straight on: the table would cost more there
  // than the node it could save, since the position after the move has its
  // own entry.
  const bool forced = !(moves & (moves - 1));
  if (!forced) table_->PrefetchMixed(key);

  // A child's key is this position's with the sides swapped plus its move,
  // and so is its mirror image's (columns hold their own bits: no carry
  // crosses from one to the next), so one mirroring serves all the children.
  const Bitboard own = p.Own(), occupied = p.Occupied(), theirs = own ^ occupied;
  const uint64_t base = theirs + occupied, mirroredBase = kMirrors ? bits::Mirror(base) : 0;

  // Neither side wins at its next stone (we cannot, and we play a move that
  // stops them), and near the end neither wins sooner than its nearest open
  // line allows. That bound is never below a draw, so it only ends a node
  // whose window lies on its side of 0: a null window is on one side, so one
  // side's lines are looked at.
  const int ownStones = p.OwnStones(), theirStones = n - ownStones;
  const bool late = n >= kOpenLinesFrom;
  int hi = late && alpha >= 0 ? BestReachable(ownStones, StonesToFour(own, theirs)) : 20 - ownStones;
  int lo = late && beta <= 0 ? -BestReachable(theirStones, StonesToFour(theirs, own)) : -(20 - theirStones);

  if (forced) {
    if (lo >= hi || lo >= beta) return lo;
    if (hi <= alpha) return hi;
    uint64_t k = base + moves;
    if constexpr (kMirrors) k = std::min(k, mirroredBase + bits::Mirror(moves));
    Position child = p;
    child.PlayBit(moves);
    return -Search<kMirrors>(child, TranspositionTable::Mix(k), kUnknownSpots, threats & ~moves, -std::min(beta, hi), -std::max(alpha, lo));
  }

  const bool mirrored = kMirrors && key != TranspositionTable::Mix(p.Key());
  TranspositionTable::Bounds known;
  int hintColumn = -1;
  if (table_->ProbeMixed(key, known)) {
    lo = std::max(lo, known.lower);
    hi = std::min(hi, known.upper);
    if (known.column >= 0) hintColumn = mirrored ? kColumns - 1 - known.column : known.column;
  }
  // A bound from following up lies at -1, 0 or 1; it can end only a window
  // near it. The columns of odd height are as many as the stones, give or
  // take an even number: each rule applies to one parity. An odd threat is
  // looked for only late, and when following up alone has not ended the node.
  const Bitboard oddTops = p.PlayableBits() & ~bits::kOddRows;
  if (n % 2 == 0) {
    if (alpha >= -1) hi = std::min(hi, FollowUpUpperBound(own, theirs, occupied, oddTops));
    if (n >= kOddThreatsFrom && beta <= 1 && hi > alpha && lo < beta)
      lo = std::max(lo, OddThreatLowerBound(ownSpots == kUnknownSpots ? p.WinningSpots() : ownSpots, theirs, occupied, oddTops));
  } else {
    if (beta <= 1) lo = std::max(lo, FollowUpLowerBound(own, theirs, occupied, oddTops));
    if (n >= kOddThreatsFrom && alpha >= -1 && hi > alpha && lo < beta)
      hi = std::min(hi, OddThreatUpperBound(own, threats, occupied, oddTops));
  }
  if (lo >= hi || lo >= beta) return lo;
  if (hi <= alpha) return hi;
  alpha = std::max(alpha, lo);
  beta = std::min(beta, hi);

  // The moves centre first; the order among equals below.
  Bitboard order[kColumns];
  uint64_t orderKey[kColumns];
  int count = 0;
#pragma GCC unroll 7
  for (int c : kColumnOrder) {
    const Bitboard move = moves & bits::ColumnMask(c);
    if (!move) continue;
    uint64_t k = base + move;
    if constexpr (kMirrors) {
      constexpr int w = kRows + 1;
      const Bitboard mirroredMove = c < 3 ? move << w * (6 - 2 * c) : move >> w * (2 * c - 6);
      k = std::min(k, mirroredBase + mirroredMove);
    }
    order[count] = move;
    orderKey[count] = TranspositionTable::Mix(k);
    table_->PrefetchMixed(orderKey[count]);
    ++count;
  }

  // Order: the column that was best before, then the moves that leave the most
  // spots where one more stone makes four, centre first among equals (a
  // stable sort of the centre-first list). The rest is sorted only once the
  // best column before has not ended the node, which it mostly does.
  Bitboard spots[kColumns];  // WinningSpots after each sorted move: the child's OpponentWinningSpots()
  int unsorted = 0;  // order[unsorted..count) is still centre first
  if (hintColumn >= 0) {
    for (int i = 0; i < count; ++i) {
      if (ColumnOfBit(order[i]) != hintColumn) continue;
      const Bitboard move = order[i];
      const uint64_t moveKey = orderKey[i];
      for (; i > 0; --i) {
        order[i] = order[i - 1];
        orderKey[i] = orderKey[i - 1];
      }
      order[0] = move;
      orderKey[0] = moveKey;
      spots[0] = kUnknownSpots;
      unsorted = 1;
      break;
    }
  }
  const auto sortRest = [&]() __attribute__((always_inline)) {
    // Two moves' spots at a time, in the two halves of a vector register
    // (x86-64 and arm64 have them; elsewhere the compiler splits the work):
    // the same instructions serve both.
    using BoardPair = Bitboard __attribute__((vector_size(2 * sizeof(Bitboard))));
    Bitboard spotsAfter[kColumns + 1];
    for (int j = unsorted; j < count; j += 2) {
      const Bitboard first = order[j], second = order[j + 1 < count ? j + 1 : j];
      const BoardPair both = bits::WinningSpots(BoardPair{own | first, own | second},
                                                BoardPair{occupied | first, occupied | second});
      spotsAfter[j] = both[0];
      spotsAfter[j + 1] = both[1];
    }
    int weight[kColumns];
    for (int j = unsorted; j < count; ++j) {
      const Bitboard move = order[j];
      const uint64_t moveKey = orderKey[j];
      const Bitboard after = spotsAfter[j];
      const int w = CountBits(after);
      int i = j;
      for (; i > unsorted && weight[i - 1] < w; --i) {
        order[i] = order[i - 1];
        orderKey[i] = orderKey[i - 1];
        spots[i] = spots[i - 1];
        weight[i] = weight[i - 1];
      }
      order[i] = move;
      orderKey[i] = moveKey;
      spots[i] = after;
      weight[i] = w;
    }
    unsorted = count;
  };

  // A child the table already bounds may settle this node without a search,
  // or be known to fail low, so that it need not be searched at all.
  const int alphaIn = alpha;
  int best = -kCells;
  Bitboard bestMove = 0;
  Bitboard skip = 0;
  for (int i = 0; i < count; ++i) {
    if (!table_->ProbeMixed(orderKey[i], known)) continue;
    if (-known.upper >= beta) {
      int column = ColumnOfBit(order[i]);
      if (mirrored) column = kColumns - 1 - column;
      table_->StoreMixed(key, n, -known.upper, hi, column);
      return -known.upper;
    }
    if (-known.lower <= alpha) {
      skip |= order[i];
      if (-known.lower > best) {
        best = -known.lower;
        bestMove = order[i];
      }
    }
  }
  // Those are never searched: out of the list, so that they are not sorted.
  if (skip) {
    int kept = 0, keptUnsorted = 0;
    for (int i = 0; i < count; ++i) {
      if (order[i] & skip) continue;
      if (i < unsorted) spots[keptUnsorted++] = spots[i];  // the rest get theirs in the sort
      order[kept] = order[i];
      orderKey[kept] = orderKey[i];
      ++kept;
    }
    count = kept;
    unsorted = keptUnsorted;
  }

  for (int i = 0; i < count; ++i) {
    if (i == unsorted) sortRest();
    Position child = p;
    child.PlayBit(order[i]);
    const int value = -Search<kMirrors>(child, orderKey[i], spots[i], threats & ~order[i], -beta, -alpha);
    if (cancelled_) return 0;
    if (value > best) {
      best = value;
      bestMove = order[i];
    }
    if (value >= beta) break;
    if (value > alpha) alpha = value;
  }

  int bestColumn = ColumnOfBit(bestMove);
  if (mirrored) bestColumn = kColumns - 1 - bestColumn;
  if (best >= beta) {
    table_->StoreMixed(key, n, best, hi, bestColumn);
  } else if (best > alphaIn) {
    table_->StoreMixed(key, n, best, best, bestColumn);
  } else {
    table_->StoreMixed(key, n, lo, std::max(best, lo), bestColumn);
  }
  return best;
}

std::optional<Solver::Interval> Solver::Narrow(const Position& p, Goal goal, int pivot, bool mirrors) {
  cancelled_ = false;
  checkAt_ = nodes_ + 1;  // the flags and the limit as they stand now, at the first node
  const auto done = [&](int lo, int hi) {
    switch (goal) {
      case Goal::Exact:
        return lo == hi;
      case Goal::Sign:
        return lo == hi || lo > 0 || hi < 0;
      case Goal::Above:
        break;
    }
    return lo > pivot || hi <= pivot;
  };
  int lo = -(kCells - p.MovesPlayed()) / 2;
  int hi = 20 - p.OwnStones();
  const uint64_t cheapProbeNodes = p.MovesPlayed() >= kMiddleFrom ? kCheapProbeNodesInTheMiddle : kCheapProbeNodes;
  uint64_t lastProbeNodes = 0;
  const uint64_t key = TranspositionTable::Mix(TableKey(p, mirrors));
  while (!done(lo, hi)) {
    // A null window near the best or worst score the side could still reach
    // is cheap to prove or refute: it asks for a win within few moves, so its
    // tree is shallow. So deepen from both ends, one score at a time, always at
    // the end that needs the shallower proof, while that stays cheap. Then, or
    // near the end of the game where most positions are draws, probe at the
    // pivot: 0 for the sign, or the score a caller asks about. Once the
    // pivot is settled, an exact score halves what is left: the scores near
    // the pivot are the dear ones, and stepping towards them from the end
    // would pay for each on the way (3-9 % fewer nodes on every set).
    const int ownMovesToWin = hi > 0 ? 22 - hi - p.OwnStones() : kCells;
    const int theirMovesToWin = lo < 0 ? 22 + lo - (p.MovesPlayed() - p.OwnStones()) : kCells;
    const bool straddles = (goal == Goal::Above ? lo <= pivot : lo < pivot) && pivot < hi;
    int probe;
    bool whole = false;
    if (goal == Goal::Sign && (lo == 0 || hi == 0)) {
      probe = lo == 0 ? 0 : -1;  // only "draw or not" is left to settle
    } else if (straddles && (p.MovesPlayed() >= kDrawProbeFrom || lastProbeNodes > cheapProbeNodes)) {
      probe = pivot;
      // Near the end, an exact score's search at the pivot takes the whole
      // window: most such positions are draws or near one, and one search
      // that returns the score itself costs fewer nodes than the null
      // windows on either side of it (end-easy: 32.3 nodes a position
      // against 26.8).
      whole = goal == Goal::Exact && p.MovesPlayed() >= kDrawProbeFrom;
    } else if (goal == Goal::Exact && !straddles) {
      probe = lo + (hi - lo) / 2;
    } else {
      probe = ownMovesToWin <= theirMovesToWin ? hi - 1 : lo;
    }
    const int alpha = whole ? lo : probe, beta = whole ? hi : probe + 1;
    const uint64_t before = nodes_;
    const int value = mirrors ? Search<true>(p, key, kUnknownSpots, kUnknownSpots, alpha, beta)
                              : Search<false>(p, key, kUnknownSpots, kUnknownSpots, alpha, beta);
    lastProbeNodes = nodes_ - before;
    if (cancelled_) return std::nullopt;
    if (value <= alpha) hi = value;
    else if (value >= beta) lo = value;
    else lo = hi = value;
  }
  return Interval{lo, hi};
}

std::optional<Solver::Interval> Solver::NarrowTogether(const Position& p, Goal goal) {
  Together shared;
  // The limit counts the nodes of every search from here on.
  if (nodeLimit_) shared.limit = nodeLimit_ > nodes_ ? nodeLimit_ - nodes_ : 1;
  const uint64_t limit = nodeLimit_;
  nodeLimit_ = 0;
  std::mutex lock;
  std::optional<Interval> found;
  const auto run = [&](Solver& s) {
    s.together_ = &shared;
    s.reported_ = s.nodes_;
    // The same search with the table shared would mostly repeat the main
    // one. Helpers probe next to its pivot instead, 1 above it first: the
    // question the main search asks next once it has its answer at the
    // pivot, which it then finds answered in the table.
    const int pivot = s.helper_ % 2 ? (s.helper_ + 1) / 2 : -s.helper_ / 2;
    const std::optional<Interval> mine = s.Narrow(p, goal, pivot, MirrorsMeet(p));
    s.together_ = nullptr;
    if (!mine) return;
    const std::lock_guard<std::mutex> guard(lock);
    if (!found) found = mine;
    shared.done = true;
  };
  table_->Grow();  // before the helpers: the searches must agree where an entry lies
  std::vector<std::unique_ptr<Solver>> helpers;
  std::vector<std::thread> threads;
  for (int k = 1; k < threads_; ++k) {
    helpers.push_back(std::unique_ptr<Solver>(new Solver(table_, k)));
    helpers.back()->stop_ = stop_;
    threads.emplace_back(run, std::ref(*helpers.back()));
  }
  run(*this);
  shared.done = true;  // cancelled here: the helpers end too
  for (std::thread& t : threads) t.join();
  for (const auto& h : helpers) nodes_ += h->nodes_;
  nodeLimit_ = limit;
  cancelled_ = !found;
  return found;
}

std::optional<int> Solver::SolveWithin(const Position& p, Goal goal, const std::atomic<bool>* stop) {
  const auto answer = [goal](int score) { return goal == Goal::Sign ? (score > 0) - (score < 0) : score; };
  if (p.IsOver()) return answer(ScoreOfFinished(p));
  if (p.CanWinNow()) return answer(21 - p.OwnStones());
  stop_ = stop;
  if (threads_ == 1) {
    const std::optional<Interval> found = Narrow(p, goal, 0, MirrorsMeet(p));
    if (!found) return std::nullopt;
    return answer(found->lo);
  }
  // Most searches are over sooner than threads start: search alone first,
  // and call the helpers in only for a search that outgrows that. What it
  // learnt stays in the table.
  const uint64_t limit = nodeLimit_;
  if (!limit || nodes_ + aloneNodes_ < limit) nodeLimit_ = nodes_ + aloneNodes_;
  std::optional<Interval> found = Narrow(p, goal, 0, MirrorsMeet(p));
  nodeLimit_ = limit;
  const bool overLimit = limit && nodes_ >= limit;
  if (!found && !overLimit && !(stop && stop->load(std::memory_order_relaxed))) found = NarrowTogether(p, goal);
  if (!found) return std::nullopt;
  return answer(found->lo);
}

std::optional<int> Solver::Solve(const Position& p, const std::atomic<bool>* stop) {
  return SolveWithin(p, Goal::Exact, stop);
}

std::optional<int> Solver::SolveWeak(const Position& p, const std::atomic<bool>* stop) {
  return SolveWithin(p, Goal::Sign, stop);
}

std::optional<bool> Solver::MoveReaches(const Position& p, int column, int s) {
  Position child = p;
  child.Play(column);
  if (child.CanWinNow()) return -(21 - child.OwnStones()) >= s;
  if (child.IsFull()) return 0 >= s;
  // The move keeps s when the child's score, for the other side, is at most -s.
  // Keyed as the search from p was, whose entries answer most of this.
  const std::optional<Interval> found = Narrow(child, Goal::Above, -s, MirrorsMeet(p));
  if (!found) return std::nullopt;
  return found->hi <= -s;
}

std::optional<int> Solver::ScoreOfMove(const Position& p, int column, const std::atomic<bool>* stop) {
  if (p.IsWinningMove(column)) return 21 - p.OwnStones();
  Position child = p;
  child.Play(column);
  const std::optional<int> value = Solve(child, stop);
  if (!value) return std::nullopt;
  return -*value;
}

std::optional<Analysis> Solver::Analyze(const Position& p, const std::atomic<bool>* stop) {
  Analysis a;
  if (p.CanWinNow()) {
    a.score = 21 - p.OwnStones();
    for (int c = 1; c <= kColumns; ++c)
      if (p.CanPlay(c) && p.IsWinningMove(c)) a.best |= 1u << (c - 1);
    return a;
  }
  const std::optional<int> score = Solve(p, stop);
  if (!score) return std::nullopt;
  a.score = *score;
  stop_ = stop;
  for (int c = 1; c <= kColumns; ++c) {
    if (!p.CanPlay(c)) continue;
    const std::optional<bool> keeps = MoveReaches(p, c, a.score);
    if (!keeps) return std::nullopt;
    if (*keeps) a.best |= 1u << (c - 1);
  }
  return a;
}

Analysis Solver::WinNow(const Position& p, const int (&order)[kColumns], int score) {
  for (int c : order)
    if (p.CanPlay(c) && p.IsWinningMove(c)) return Analysis{score, ColumnSet(1u << (c - 1))};
  return Analysis{score, 0};
}

std::optional<Analysis> Solver::FirstReaching(const Position& p, const int (&order)[kColumns], int s, Analysis a) {
  // The search has just proved the value through these columns, so the table
  // answers most of these questions at once; the first that holds ends it.
  for (int c : order) {
    if (!p.CanPlay(c)) continue;
    const std::optional<bool> keeps = MoveReaches(p, c, s);
    if (!keeps) return std::nullopt;
    if (*keeps) {
      a.best = ColumnSet(1u << (c - 1));
      return a;
    }
  }
  return std::nullopt;  // unreachable when some column reaches s
}

std::optional<Analysis> Solver::FindBest(const Position& p, const int (&order)[kColumns],
                                         const std::atomic<bool>* stop) {
  if (p.CanWinNow()) return WinNow(p, order, 21 - p.OwnStones());
  const std::optional<int> score = Solve(p, stop);
  if (!score) return std::nullopt;
  return FirstReaching(p, order, *score, Analysis{*score, 0});
}

std::optional<bool> Solver::Keeps(const Position& p, int column, int score, const std::atomic<bool>* stop) {
  if (p.IsWinningMove(column)) return 21 - p.OwnStones() >= score;
  stop_ = stop;
  return MoveReaches(p, column, score);
}

std::optional<Analysis> Solver::FindKeeper(const Position& p, int score, const int (&order)[kColumns],
                                           uint64_t budget, const std::atomic<bool>* stop) {
  if (p.CanWinNow()) return WinNow(p, order, score);
  stop_ = stop;
  const uint64_t limit = nodeLimit_;
  if (budget && (!limit || nodes_ + budget < limit)) nodeLimit_ = nodes_ + budget;
  std::optional<Analysis> a = FirstReaching(p, order, score, Analysis{score, 0});
  nodeLimit_ = limit;
  if (a || !budget || (stop && stop->load(std::memory_order_relaxed)) || (limit && nodes_ >= limit)) return a;
  // The probe that proved the score left the column that reaches it, and its
  // child's bound, in the table: try that column first.
  const bool mirrors = MirrorsMeet(p);  // as that search keyed its positions
  int proven[kColumns];
  int count = 0;
  for (int c : order) {
    if (!p.CanPlay(c)) continue;
    Position child = p;
    child.Play(c);
    TranspositionTable::Bounds known;
    if (table_->Probe(TableKey(child, mirrors), known) && known.upper <= -score) proven[count++] = c;
  }
  for (int c : order)
    if (std::find(proven, proven + count, c) == proven + count) proven[count++] = c;
  return FirstReaching(p, proven, score, Analysis{score, 0});
}

Outcome DescribeScore(const Position& p, int score) {
  if (score > 0) return {Outcome::Win, 22 - score - p.OwnStones()};
  if (score < 0) return {Outcome::Loss, 22 + score - (p.MovesPlayed() - p.OwnStones())};
  return {};
}

}  // namespace vk::engine
