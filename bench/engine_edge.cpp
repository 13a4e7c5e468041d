// engine_edge: the perfect level where the opening book used to end, by its
// search alone. Every position the computer can meet at the given numbers of
// stones while it plays the book's moves (the other side playing anything) is
// answered with several seeds by SearchPerfectMove, as the window's worker
// would (a 64 MiB table, cleared by the call), and the column is checked
// against the position's exact score: from the book where it holds the
// position, else from the solver. Prints how many answers kept the exact
// score, how many only the outcome, how many less, and the answer time's
// p50/p99/max (wall clock and the thread's CPU time: the machine may be busy).
//
//   engine_edge [SEEDS] [STRIDE] [STONES ...]   (default: 4 seeds, every position, 12 and 13 stones)
//
// STRIDE k takes every k-th position only, for a quicker sample.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/book.h"
#include "engine/levels.h"

using namespace vk::engine;

namespace {

struct Edge {
  Position position;
  std::string moves;
};

// The positions the computer meets at `stones` on the book's lines.
std::vector<Edge> PositionsAt(const std::set<int>& stones) {
  std::vector<Edge> found;
  std::vector<Edge> todo{{Position(), ""}};
  for (int c = 1; c <= kColumns; ++c) {
    Position p;
    p.Play(c);
    todo.push_back({p, std::string(1, char('0' + c))});
  }
  const int deepest = *stones.rbegin();
  std::unordered_set<uint64_t> seen;
  while (!todo.empty()) {
    const Edge e = todo.back();
    todo.pop_back();
    if (!seen.insert(e.position.CanonicalKey()).second) continue;
    if (stones.count(e.position.MovesPlayed())) found.push_back(e);
    if (e.position.MovesPlayed() >= deepest) continue;
    const std::optional<Analysis> known = BookLookup(e.position);
    if (!known) {
      std::fprintf(stderr, "the book does not hold %s: it ends before %d stones\n", e.moves.c_str(), deepest);
      std::exit(1);
    }
    if (!BookExpands(e.position, known->score)) continue;
    const int column = BookMove(e.position, known->best);
    Position mine = e.position;
    mine.Play(column);
    for (int r = 1; r <= kColumns && !mine.IsOver(); ++r) {
      if (!mine.CanPlay(r)) continue;
      Position theirs = mine;
      theirs.Play(r);
      if (!theirs.IsOver()) todo.push_back({theirs, e.moves + char('0' + column) + char('0' + r)});
    }
  }
  std::sort(found.begin(), found.end(), [](const Edge& a, const Edge& b) { return a.moves < b.moves; });
  return found;
}

double ThreadCpuMs() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return 1e3 * double(t.tv_sec) + double(t.tv_nsec) / 1e6;
}

double Quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(q * double(v.size())))];
}

}  // namespace

int main(int argc, char** argv) {
  const int seeds = argc > 1 ? std::atoi(argv[1]) : 4;
  const size_t stride = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
  std::set<int> stones;
  for (int i = 3; i < argc; ++i) stones.insert(std::atoi(argv[i]));
  if (stones.empty()) stones = {12, 13};

  const std::vector<Edge> all = PositionsAt(stones);
  std::vector<Edge> edge;
  for (size_t i = 0; i < all.size(); i += stride) edge.push_back(all[i]);
  std::fprintf(stderr, "%zu positions, %zu taken, %d seeds each\n", all.size(), edge.size(), seeds);

  Solver mover, checker;
  int exact = 0, outcomeOnly = 0, worse = 0;
  std::vector<double> wall, cpu;
  uint64_t mostNodes = 0;
  std::string slowest;
  for (size_t i = 0; i < edge.size(); ++i) {
    const Position& p = edge[i].position;
    checker.ClearTable();
    const std::optional<Analysis> known = BookLookup(p);
    const int score = known ? known->score : *checker.Solve(p);
    for (int seed = 0; seed < seeds; ++seed) {
      const auto start = std::chrono::steady_clock::now();
      const double cpuStart = ThreadCpuMs();
      const int column = SearchPerfectMove(p, uint64_t(seed), mover);
      cpu.push_back(ThreadCpuMs() - cpuStart);
      wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      if (cpu.back() >= *std::max_element(cpu.begin(), cpu.end())) slowest = edge[i].moves;
      mostNodes = std::max(mostNodes, mover.Nodes());
      if (*checker.Keeps(p, column, score)) {
        ++exact;
        continue;
      }
      const int kept = *checker.ScoreOfMove(p, column);
      const bool sameOutcome = (kept > 0) == (score > 0) && (kept < 0) == (score < 0);
      ++(sameOutcome ? outcomeOnly : worse);
      std::printf("%s seed %d: column %d scores %d, the position %d\n", edge[i].moves.c_str(), seed, column, kept,
                  score);
    }
    if ((i + 1) % 200 == 0) std::fprintf(stderr, "%zu of %zu\n", i + 1, edge.size());
  }
  std::printf("stones:");
  for (int s : stones) std::printf(" %d", s);
  std::printf("  positions %zu (of %zu)  seeds %d  answers %zu\n", edge.size(), all.size(), seeds, wall.size());
  std::printf("exact %d  outcome only %d  worse %d\n", exact, outcomeOnly, worse);
  std::printf("wall ms: p50 %.1f p99 %.1f max %.1f   cpu ms: p50 %.1f p99 %.1f max %.1f   most nodes %llu (at %s)\n",
              Quantile(wall, 0.5), Quantile(wall, 0.99), Quantile(wall, 1), Quantile(cpu, 0.5), Quantile(cpu, 0.99),
              Quantile(cpu, 1), static_cast<unsigned long long>(mostNodes), slowest.c_str());
  return worse || outcomeOnly ? 1 : 0;
}
