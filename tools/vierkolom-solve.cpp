// vierkolom-solve: scores positions read from stdin, one per line, written as
// the columns played from the empty board ("4453"; an empty line is the empty
// board). Prints `score nodes microseconds` per line, with --move the column
// the computer opponent plays at that level, with --analyze the score of
// each of the seven columns for the side to move ("-" for a full column), or
// with --line the line of best play to the end of the game ("-" for a
// finished game). A line that is no position prints
// `invalid` (so output stays aligned with input) and the reason on stderr.
// Exit codes: 0 all lines answered, 1 a line was invalid or the output could not
// be written, 2 wrong options or no memory for the table.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/analysis.h"
#include "engine/coach.h"
#include "engine/levels.h"
#include "engine/position.h"
#include "engine/solver.h"
#include "platform/printable.h"

namespace {

using namespace vk::engine;

// The first line alone goes with an error; --help prints it all.
void Usage(std::ostream& out, bool full) {
  out << "usage: vierkolom-solve [--table-mb N] [--threads N] [--weak] [--analyze | --line | --move LEVEL] [--seed N]\n";
  if (!full) {
    out << "Try 'vierkolom-solve --help' for more.\n";
    return;
  }
  out << "Reads positions (column digits 1-7 from the empty board) from stdin, one a line.\n"
         "  --table-mb N   transposition table size in MiB (default 64, at least 2; rounded down to a power of two)\n"
         "  --threads N    searches at once, sharing the table, when scoring (default: the machine's cores)\n"
         "  --weak         print only the outcome: 1 win, 0 draw, -1 loss for the side to move\n"
         "  --analyze      print the exact score of playing each column 1-7, '-' for a full one\n"
         "  --line         print the line of best play to the end of the game, '-' for a finished one\n"
         "  --move LEVEL   print the column (1-7) the computer plays at LEVEL ("
      << kMinLevel << "-" << kMaxLevel
      << ")\n"
         "  --seed N       the seed of the computer's random choices (default 0)\n"
         "  --help         print this and exit\n"
         "  --version      print the version and exit\n";
}

// Everything goes to stdout line by line; once a write has failed (disk full,
// stdout closed, the reader gone) nothing more can arrive, so the tool stops
// rather than solve on for nobody. Says why and gives the exit code.
int OutputLost(int error) {
  std::cerr << "vierkolom-solve: cannot write the output: " << std::strerror(error) << "\n";
  return 1;
}

// The machine's memory in MiB; a table larger than it would only page, or be
// killed, after a long wait. 0 when the system does not say.
long long MachineMiB() {
  const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  return static_cast<long long>(pages) / ((1 << 20) / pageSize);
}

// `tooLarge` when the text is a number beyond what a long long holds.
bool ParseNumber(const char* text, long long& out, bool* tooLarge = nullptr) {
  char* end = nullptr;
  errno = 0;
  out = std::strtoll(text, &end, 10);
  if (tooLarge) *tooLarge = errno == ERANGE && out > 0 && end != text && !*end;
  return !errno && end != text && !*end;
}

struct Options {
  size_t tableBytes = Solver::kDefaultTableBytes;
  bool weak = false;
  bool analyze = false;
  bool line = false;
  int level = 0;  // 0: score the positions
  uint64_t seed = 0;
  int threads = std::max(1, int(std::thread::hardware_concurrency()));
};

// Returns nothing when the arguments are wrong (after saying why).
std::optional<Options> ParseArguments(int argc, char** argv) {
  Options o;
  // The options that choose what a position's line says, as given: two of
  // them would drop one without a word (--weak goes with scoring only).
  std::vector<std::string> kinds;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h" || arg == "--version") {
      if (arg == "--version") std::cout << "vierkolom-solve " VK_VERSION "\n";
      else Usage(std::cout, true);
      std::cout.flush();
      std::exit(std::cout ? 0 : OutputLost(errno));
    }
    if (arg == "--weak" || arg == "--analyze" || arg == "--line") {
      (arg == "--weak" ? o.weak : arg == "--analyze" ? o.analyze : o.line) = true;
      kinds.push_back(arg);
      continue;
    }
    if (arg != "--table-mb" && arg != "--move" && arg != "--seed" && arg != "--threads") {
      std::cerr << "vierkolom-solve: unknown option '" << PrintableBytes(arg) << "'\n";
      return std::nullopt;
    }
    if (arg == "--move") kinds.push_back(arg);
    long long v = 0;
    bool beyond = false;
    const bool number = i + 1 < argc && ParseNumber(argv[++i], v, &beyond);
    const long long machine = MachineMiB();
    if ((beyond && arg == "--table-mb") ||
        (number && arg == "--table-mb" && v >= 2 && (v > 65536 || (machine > 0 && v > machine)))) {
      std::cerr << "vierkolom-solve: --table-mb " << PrintableBytes(argv[i]) << " is too large: ";
      if (machine > 0 && (beyond || v > machine)) std::cerr << "this machine has " << machine << " MiB of memory\n";
      else std::cerr << "the table takes at most 65536 MiB\n";
      return std::nullopt;
    }
    if (number && arg == "--table-mb" && v >= 2) {
      o.tableBytes = static_cast<size_t>(v) << 20;
    } else if (number && arg == "--move" && v >= kMinLevel && v <= kMaxLevel) {
      o.level = static_cast<int>(v);
    } else if (number && arg == "--threads" && v >= 1 && v <= 256) {
      o.threads = static_cast<int>(v);
    } else if (number && arg == "--seed" && v >= 0) {
      o.seed = static_cast<uint64_t>(v);
    } else {
      std::cerr << "vierkolom-solve: " << arg << " needs a valid number\n";
      return std::nullopt;
    }
  }
  const auto clash = [](const std::string& a, const std::string& b) {
    return a != b && (a == "--line" || b == "--line" || (a != "--weak" && b != "--weak"));
  };
  for (size_t a = 0; a < kinds.size(); ++a)
    for (size_t b = a + 1; b < kinds.size(); ++b)
      if (clash(kinds[a], kinds[b])) {
        std::cerr << "vierkolom-solve: " << kinds[a] << " and " << kinds[b] << " cannot be used together\n";
        return std::nullopt;
      }
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  // A reader that has gone must show as a failed write (EPIPE), with its
  // message and exit code, not as a silent death by signal.
  std::signal(SIGPIPE, SIG_IGN);
  const std::optional<Options> options = ParseArguments(argc, argv);
  if (!options) {
    Usage(std::cerr, false);
    return 2;
  }
  std::optional<Solver> table;
  try {
    table.emplace(options->tableBytes);
  } catch (const std::bad_alloc&) {
    std::cerr << "vierkolom-solve: not enough memory for a table of " << (options->tableBytes >> 20)
              << " MiB; choose a smaller --table-mb\n";
    return 2;
  }
  Solver& solver = *table;
  solver.SetThreads(options->threads);  // the computer's moves search alone, whatever this says
  bool anyInvalid = false;
  std::string line;
  // Every answer is flushed, so a failed write shows before the next line is read.
  for (long lineNo = 1; std::cout && std::getline(std::cin, line); ++lineNo) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string why;
    std::optional<Position> p = Position::Parse(line, &why);
    if (p && (options->level || options->analyze) && p->IsOver()) {
      p.reset();
      why = "the game is over: there is no move to play";
    }
    if (!p) {
      std::cout << "invalid\n" << std::flush;
      std::cerr << "line " << lineNo << ": " << PrintableBytes(why) << "\n";
      anyInvalid = true;
      continue;
    }
    if (options->level) {
      std::cout << ChooseMove(*p, options->level, options->seed, solver) << "\n" << std::flush;
      continue;
    }
    if (options->line) {
      // The table is kept from line to line: a line's answer does not depend on it.
      const std::optional<std::string> best = BestLine(*p, solver);
      std::cout << (best->empty() ? "-" : *best) << "\n" << std::flush;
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
  if (!std::cout) return OutputLost(errno);
  return anyInvalid ? 1 : 0;
}
