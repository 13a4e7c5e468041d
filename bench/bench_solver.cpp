// The exact solver over the three public position sets (bench/positions/):
// every position solved from an empty table and its score checked. Reports
// the mean time and the mean number of nodes per position.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/solver.h"

namespace {

using vk::engine::Position;
using vk::engine::Solver;

struct Case {
  Position position;
  int score;
};

std::vector<Case> Load(const std::string& name) {
  std::vector<Case> cases;
  std::ifstream in(std::string(VK_BENCH_POSITIONS) + "/" + name + ".txt");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string moves;
    int score = 0;
    fields >> moves >> score;
    if (const std::optional<Position> p = Position::Parse(moves)) cases.push_back({*p, score});
  }
  return cases;
}

void SolveSet(benchmark::State& state, const std::string& name, bool weak) {
  const std::vector<Case> cases = Load(name);
  if (cases.size() != 1000) {
    state.SkipWithError("the position file is missing or short");
    return;
  }
  Solver solver;
  uint64_t nodes = 0, positions = 0;
  double seconds = 0;
  for (auto _ : state) {
    for (const Case& c : cases) {
      // Each position is solved as by a fresh solver; clearing only bumps the
      // table's generation, so it costs nothing worth timing apart.
      solver.ClearTable();
      solver.ResetNodes();
      const auto start = std::chrono::steady_clock::now();
      const std::optional<int> score = weak ? solver.SolveWeak(c.position) : solver.Solve(c.position);
      seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      const int want = weak ? (c.score > 0) - (c.score < 0) : c.score;
      if (score != want) {
        state.SkipWithError("wrong score");
        return;
      }
      nodes += solver.Nodes();
      ++positions;
    }
  }
  state.counters["nodes_per_pos"] = double(nodes) / double(positions);
  state.counters["us_per_pos"] = 1e6 * seconds / double(positions);
}

}  // namespace

BENCHMARK_CAPTURE(SolveSet, end_easy, std::string("end-easy"), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveSet, middle_easy, std::string("middle-easy"), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveSet, begin_easy, std::string("begin-easy"), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveSet, end_easy_weak, std::string("end-easy"), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveSet, middle_easy_weak, std::string("middle-easy"), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveSet, begin_easy_weak, std::string("begin-easy"), true)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
