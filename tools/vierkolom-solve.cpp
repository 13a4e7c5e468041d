// vierkolom-solve: scores positions read from stdin, one per line, written as
// the columns played from the empty board ("4453"; an empty line is the empty
// board). Prints `score nodes microseconds` per line, with --move the column
// the computer opponent plays at that level, or with --analyze the score of
// each of the seven columns for the side to move ("-" for a full column). A line that is no position prints
// `invalid` (so output stays aligned with input) and the reason on stderr.
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "engine/analysis.h"
#include "engine/levels.h"
#include "engine/position.h"
#include "engine/solver.h"

namespace {

using namespace vk::engine;

void Usage(std::ostream& out) {
  out << "usage: vierkolom-solve [--table-mb N] [--weak] [--analyze] [--move LEVEL] [--seed N]\n"
         "Reads positions (column digits 1-7 from the empty board) from stdin, one a line.\n"
         "  --table-mb N   transposition table size in MiB (default 64, at least 2; rounded down to a power of two)\n"
         "  --weak         print only the outcome: 1 win, 0 draw, -1 loss for the side to move\n"
         "  --analyze      print the exact score of playing each column 1-7, '-' for a full one\n"
         "  --move LEVEL   print the column (1-7) the computer plays at LEVEL ("
      << kMinLevel << "-" << kMaxLevel
      << ")\n"
         "  --seed N       the seed of the computer's random choices (default 0)\n";
}

bool ParseNumber(const char* text, long long& out) {
  char* end = nullptr;
  errno = 0;
  out = std::strtoll(text, &end, 10);
  return !errno && end != text && !*end;
}

struct Options {
  size_t tableBytes = Solver::kDefaultTableBytes;
  bool weak = false;
  bool analyze = false;
  int level = 0;  // 0: score the positions
  uint64_t seed = 0;
};

// Returns nothing when the arguments are wrong (after saying why).
std::optional<Options> ParseArguments(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      Usage(std::cout);
      std::exit(0);
    }
    if (arg == "--weak") {
      o.weak = true;
      continue;
    }
    if (arg == "--analyze") {
      o.analyze = true;
      continue;
    }
    if (arg != "--table-mb" && arg != "--move" && arg != "--seed") {
      std::cerr << "vierkolom-solve: unknown option " << arg << "\n";
      return std::nullopt;
    }
    long long v = 0;
    const bool number = i + 1 < argc && ParseNumber(argv[++i], v);
    if (number && arg == "--table-mb" && v >= 2 && v <= 65536) {
      o.tableBytes = static_cast<size_t>(v) << 20;
    } else if (number && arg == "--move" && v >= kMinLevel && v <= kMaxLevel) {
      o.level = static_cast<int>(v);
    } else if (number && arg == "--seed" && v >= 0) {
      o.seed = static_cast<uint64_t>(v);
    } else {
      std::cerr << "vierkolom-solve: " << arg << " needs a valid number\n";
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseArguments(argc, argv);
  if (!options) {
    Usage(std::cerr);
    return 2;
  }
  Solver solver(options->tableBytes);
  bool anyInvalid = false;
  std::string line;
  for (long lineNo = 1; std::getline(std::cin, line); ++lineNo) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string why;
    std::optional<Position> p = Position::Parse(line, &why);
    if (p && (options->level || options->analyze) && p->IsOver()) {
      p.reset();
      why = "the game is over: there is no move to play";
    }
    if (!p) {
      std::cout << "invalid\n" << std::flush;
      std::cerr << "line " << lineNo << ": " << why << "\n";
      anyInvalid = true;
      continue;
    }
    if (options->level) {
      std::cout << ChooseMove(*p, options->level, options->seed, solver) << "\n" << std::flush;
      continue;
    }
    if (options->analyze) {
      const auto values = AnalyzeAllColumns(*p, solver, AnalysisBudget{});
      for (int c = 1; c <= kColumns; ++c) {
        const std::optional<ColumnValue>& v = (*values)[c - 1];
        std::cout << (c > 1 ? " " : "") << (v ? std::to_string(v->score) : "-");
      }
      std::cout << "\n" << std::flush;
      continue;
    }
    // Each position starts from an empty table, so its nodes and time are its own.
    solver.ClearTable();
    solver.ResetNodes();
    const auto start = std::chrono::steady_clock::now();
    const std::optional<int> score = options->weak ? solver.SolveWeak(*p) : solver.Solve(*p);
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
    std::cout << *score << " " << solver.Nodes() << " " << micros << "\n" << std::flush;
  }
  return anyInvalid ? 1 : 0;
}
