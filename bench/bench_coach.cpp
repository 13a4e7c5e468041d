// The coach's calls as a window makes them: DefenderReply in every position
// in which a shipped puzzle's defender is to move on its line, and BestLine
// from the positions of the public sets (bench/positions/). Each call starts
// from an emptied table, as the first one after a new puzzle or a pasted
// position does. Reports the mean, the 99th percentile and the longest call
// in microseconds: a window waits for the longest.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/coach.h"
#include "engine/puzzles.h"

namespace {

using vk::engine::Position;
using vk::engine::Solver;

std::vector<Position> LoadSet(const std::string& name) {
  std::vector<Position> positions;
  std::ifstream in(std::string(VK_BENCH_POSITIONS) + "/" + name + ".txt");
  std::string line, moves;
  while (std::getline(in, line)) {
    std::istringstream(line) >> moves;
    if (const std::optional<Position> p = Position::Parse(moves)) positions.push_back(*p);
  }
  return positions;
}

// The defender's turns on each puzzle's line of best play: after a1, a2, ...
std::vector<Position> DefenderPositions() {
  std::vector<Position> positions;
  Solver solver;
  for (const vk::engine::Puzzle& puzzle : vk::engine::ShippedPuzzles()) {
    Position p = *Position::Parse(puzzle.moves);
    const std::string line = *vk::engine::BestLine(p, solver);
    for (size_t i = 0; i + 1 < line.size(); ++i) {
      p.Play(line[i] - '0');
      if (i % 2 == 0) positions.push_back(p);
    }
  }
  return positions;
}

// Times `call` on every position, each from an emptied table, and reports
// the figures; false (and skipped) when a call gave no answer.
template <typename Call>
void TimeEach(benchmark::State& state, const std::vector<Position>& positions, Call call) {
  if (positions.empty()) {
    state.SkipWithError("no positions");
    return;
  }
  Solver solver;
  std::vector<double> micros;
  for (auto _ : state) {
    for (const Position& p : positions) {
      solver.ClearTable();
      const auto start = std::chrono::steady_clock::now();
      const bool answered = call(p, solver);
      micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
      if (!answered) {
        state.SkipWithError("a call gave no answer");
        return;
      }
    }
  }
  std::sort(micros.begin(), micros.end());
  double sum = 0;
  for (double m : micros) sum += m;
  state.counters["positions"] = double(positions.size());
  state.counters["mean_us"] = sum / double(micros.size());
  state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
  state.counters["max_us"] = micros.back();
}

void DefenderReply(benchmark::State& state) {
  static const std::vector<Position> positions = DefenderPositions();
  TimeEach(state, positions, [](const Position& p, Solver& s) { return vk::engine::DefenderReply(p, s).has_value(); });
}

void BestLine(benchmark::State& state, const std::string& set) {
  const std::vector<Position> positions = LoadSet(set);
  TimeEach(state, positions, [](const Position& p, Solver& s) { return vk::engine::BestLine(p, s).has_value(); });
}

}  // namespace

BENCHMARK(DefenderReply)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BestLine, end_easy, std::string("end-easy"))->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BestLine, middle_easy, std::string("middle-easy"))->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BestLine, begin_easy, std::string("begin-easy"))->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BestLine, middle_medium_ours, std::string("middle-medium-ours"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

BENCHMARK_MAIN();
