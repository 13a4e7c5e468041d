// vierkolom-puzzles: makes the puzzle set the engine ships
// (engine/puzzles/puzzles.txt), deterministically: the same options give the
// same file, byte for byte, from the same build.
//
//   vierkolom-puzzles [--count N] [--seed N] OUTPUT
//
// Positions come from games that mix random columns with the computer's
// moves at levels 3 to 6, all drawn from a generator of our own seeded by
// --seed. From each game at most one puzzle is taken: the first position past
// a random number of stones in which the side to move, unable to win at
// once, wins in 2 to 4 own moves, whose own-move count still has room (a
// third of the set each), that is neither a position of the set nor a mirror
// image of one, and, for the last tenth of each third, that carries a theme
// the set still holds too few of. Every puzzle is checked with CheckPuzzle
// as it is made. The file lists them by difficulty, in the order they were
// found within each.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/levels.h"
#include "engine/position.h"
#include "engine/puzzles.h"
#include "engine/solver.h"

namespace {

using namespace vk::engine;

// splitmix64: small, fast and the same everywhere, unlike the standard
// library's distributions.
struct Random {
  uint64_t state;
  uint64_t Next() {
    uint64_t z = (state += 0x9e3779b97f4a7c15);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }
  // 0 .. n-1; the bias of a plain modulo is far below anything that matters here.
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
};

constexpr int kBuckets = kMaxPuzzleMoves - kMinPuzzleMoves + 1;
// Of every own-move count's share, the last tenth waits for a scarce theme.
constexpr int kReservedTenths = 1;
// A game is given up on past this many when the set is not yet full: some
// theme is then too rare to be found.
constexpr long kMaxGames = 2'000'000;

struct Options {
  int count = 600;
  uint64_t seed = 1;
  std::string output;
};

bool ParseArguments(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--count" || arg == "--seed") && i + 1 < argc) {
      char* end = nullptr;
      errno = 0;
      const long long v = std::strtoll(argv[++i], &end, 10);
      if (errno || !*argv[i] || *end || v < (arg == "--count" ? kBuckets : 0)) return false;
      if (arg == "--count") o.count = static_cast<int>(std::min(v, 100'000LL));
      else o.seed = static_cast<uint64_t>(v);
    } else if (!arg.empty() && arg[0] != '-' && o.output.empty()) {
      o.output = arg;
    } else {
      return false;
    }
  }
  return !o.output.empty();
}

// Whether the side to move (who cannot win at once) wins in at most
// kMaxPuzzleMoves own moves: a probe at a high score, which the solver
// refutes within a few moves when there is no such win.
bool WinsQuickly(const Position& p, Solver& solver) {
  const int atLeast = 22 - p.OwnStones() - kMaxPuzzleMoves;
  for (int c = 1; c <= kColumns; ++c)
    if (p.CanPlay(c) && solver.Keeps(p, c, atLeast).value_or(false)) return true;
  return false;
}

class SetMaker {
 public:
  SetMaker(const Options& o) : options_(o), random_{o.seed} {
    solver_.SetThreads(1);
    for (int b = 0; b < kBuckets; ++b) quota_[b] = o.count / kBuckets + (b < o.count % kBuckets);
    // At least a tenth of the set per theme, where the themes' own frequency
    // would leave fewer.
    themeMinimum_ = o.count / 10;
  }

  bool Make() {
    for (long game = 0; Size() < options_.count; ++game) {
      if (game >= kMaxGames) return false;
      PlayGame();
    }
    return true;
  }

  // The header says how the file was made, then one puzzle a line.
  bool Write() const {
    std::vector<Puzzle> sorted = puzzles_;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Puzzle& a, const Puzzle& b) { return a.difficulty < b.difficulty; });
    const std::string temporary = options_.output + ".tmp";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << "# Vierkolom's puzzles, made by tools/vierkolom-puzzles.cpp with the command\n"
        << "#   vierkolom-puzzles --count " << options_.count << " --seed " << options_.seed
        << " engine/puzzles/puzzles.txt\n"
        << "# (the same command gives the same file). One puzzle a line:\n"
        << "#   moves ownMoves winningFirstMoves nodes difficulty themes\n"
        << "# as engine/puzzles.h describes them. " << sorted.size() << " puzzles:";
    for (int b = 0; b < kBuckets; ++b) out << " " << count_[b] << " in " << (b + kMinPuzzleMoves);
    out << " own moves;";
    for (size_t t = 0; t < std::size(kPuzzleThemes); ++t)
      out << (t ? ", " : " ") << themeCount_[t] << " " << ThemeName(kPuzzleThemes[t]);
    out << ".\n";
    for (const Puzzle& p : sorted) out << FormatPuzzleLine(p) << "\n";
    out.close();
    if (!out || std::rename(temporary.c_str(), options_.output.c_str()) != 0) {
      std::cerr << "vierkolom-puzzles: cannot write " << options_.output << ": " << std::strerror(errno) << "\n";
      return false;
    }
    return true;
  }

  void Report(std::ostream& out) const {
    out << "vierkolom-puzzles: " << Size() << " puzzles from " << games_ << " games;";
    for (size_t t = 0; t < std::size(kPuzzleThemes); ++t)
      out << " " << ThemeName(kPuzzleThemes[t]) << " " << themeCount_[t];
    out << "\n";
  }

 private:
  int Size() const { return static_cast<int>(puzzles_.size()); }

  // Themes the set holds fewer of than its minimum.
  uint32_t ScarceThemes() const {
    uint32_t scarce = 0;
    for (size_t t = 0; t < std::size(kPuzzleThemes); ++t)
      if (themeCount_[t] < themeMinimum_) scarce |= static_cast<uint32_t>(kPuzzleThemes[t]);
    return scarce;
  }

  bool Wanted(const Puzzle& p) const {
    const int b = p.ownMoves - kMinPuzzleMoves;
    if (count_[b] >= quota_[b]) return false;
    const int open = quota_[b] - quota_[b] * kReservedTenths / 10;
    const uint32_t scarce = ScarceThemes();
    return count_[b] < open || !scarce || (p.themes & scarce);
  }

  void PlayGame() {
    ++games_;
    Position p;
    std::string moves;
    const int randomPercent = 10 + random_.Below(50);
    const int firstLook = 6 + random_.Below(30);
    while (!p.IsOver()) {
      if (p.MovesPlayed() >= firstLook && !p.CanWinNow() && TryPuzzle(p, moves)) return;
      int column = 0;
      if (random_.Below(100) < randomPercent) {
        do column = 1 + random_.Below(kColumns);
        while (!p.CanPlay(column));
      } else {
        column = ChooseMove(p, 3 + random_.Below(4), random_.Next(), solver_);
      }
      p.Play(column);
      moves += static_cast<char>('0' + column);
    }
  }

  bool TryPuzzle(const Position& p, const std::string& moves) {
    if (seen_.count(p.CanonicalKey()) || !WinsQuickly(p, solver_)) return false;
    const std::optional<Puzzle> puzzle = MakePuzzle(moves, solver_);
    if (!puzzle || !Wanted(*puzzle)) return false;
    const std::string wrong = CheckPuzzle(*puzzle, solver_);
    if (!wrong.empty()) {
      std::cerr << "vierkolom-puzzles: " << FormatPuzzleLine(*puzzle) << ": " << wrong << "\n";
      std::exit(1);
    }
    seen_.insert(p.CanonicalKey());
    puzzles_.push_back(*puzzle);
    ++count_[puzzle->ownMoves - kMinPuzzleMoves];
    for (size_t t = 0; t < std::size(kPuzzleThemes); ++t) themeCount_[t] += puzzle->Has(kPuzzleThemes[t]);
    if (Size() % 50 == 0) Report(std::cerr);
    return true;
  }

  const Options options_;
  Random random_;
  Solver solver_;
  std::vector<Puzzle> puzzles_;
  std::set<uint64_t> seen_;
  int quota_[kBuckets] = {}, count_[kBuckets] = {};
  int themeCount_[std::size(kPuzzleThemes)] = {};
  int themeMinimum_ = 0;
  long games_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseArguments(argc, argv, options)) {
    std::cerr << "usage: vierkolom-puzzles [--count N] [--seed N] OUTPUT\n"
                 "Makes N puzzles (default 600, at least 3) from the seed (default 1) and writes them to OUTPUT.\n";
    return 2;
  }
  SetMaker maker(options);
  if (!maker.Make()) {
    maker.Report(std::cerr);
    std::cerr << "vierkolom-puzzles: gave up: a theme is too rare in these games\n";
    return 1;
  }
  maker.Report(std::cerr);
  return maker.Write() ? 0 : 1;
}
