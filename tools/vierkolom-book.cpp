// vierkolom-book: makes or extends the opening book (engine/book/opening.txt).
//
// The book holds every position up to --plies stones in which the computer is
// to move, as first or as second player, reachable when the computer only ever
// plays the book's move (the most central of its best) and the other side
// plays anything; except below
// a position whose game is decided within a few moves (BookExpands), where
// live search is quick. Positions are
// done a ply at a time, shallowest first, and every result is appended to the
// file (and flushed) the moment it is known. Stopped at any point, the program
// run again with the same file reads what is there and goes on where it was;
// run with a larger --plies it extends a finished book. Several processes
// (--part K/N) can share the work on one file: each searches its share of a
// ply, then reads the others' lines before it goes on to the next.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "engine/book.h"
#include "engine/position.h"
#include "engine/solver.h"

namespace {

using namespace vk::engine;

struct Options {
  std::string file = "engine/book/opening.txt";
  int plies = 8;
  size_t tableBytes = size_t{1} << 30;
  int part = 0, parts = 1;  // this process searches the positions PartOf gives it
};

[[noreturn]] void Usage() {
  std::cerr << "usage: vierkolom-book [--file PATH] [--plies N] [--table-mb N]\n"
               "  --file PATH    the book to extend (default engine/book/opening.txt)\n"
               "  --plies N      include positions with up to N stones (default 8)\n"
               "  --table-mb N   transposition table in MiB (default 1024)\n";
  std::exit(2);
}

Options ParseArguments(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) Usage();
    const char* value = argv[++i];
    if (arg == "--file") o.file = value;
    else if (arg == "--plies") o.plies = std::atoi(value);
    else if (arg == "--table-mb") o.tableBytes = static_cast<size_t>(std::atoll(value)) << 20;
    else if (arg == "--part") {
      if (std::sscanf(value, "%d/%d", &o.part, &o.parts) != 2) Usage();
    } else Usage();
  }
  if (o.plies < 0 || o.plies > 20 || o.tableBytes == 0 || o.parts < 1 || o.part < 0 || o.part >= o.parts) Usage();
  return o;
}

// Adds the book's finished lines to `known`; returns the length of those lines.
size_t ReadBook(const std::string& file, BookTable& known) {
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return known.AddLines(text);
}

// Which part searches a position: spread by a hash of its key.
int PartOf(uint64_t key, int parts) { return static_cast<int>(((key * 0x9E3779B97F4A7C15ull) >> 32) % parts); }

struct Node {
  Position position;
  std::string moves;
};

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseArguments(argc, argv);
  BookTable known;
  const size_t finished = ReadBook(options.file, known);
  std::cerr << "vierkolom-book: " << known.Size() << " positions already in " << options.file << "\n";
  // A run killed while writing may have left half a line: cut it off, or it
  // would be taken for a finished line once the next one follows it.
  std::error_code error;
  if (options.part == 0 && std::filesystem::file_size(options.file, error) > finished && !error)
    std::filesystem::resize_file(options.file, finished);
  std::ofstream out(options.file, std::ios::app);
  Solver solver(options.tableBytes);

  // Ply 0: the computer begins. Ply 1: the other side began, anywhere.
  std::vector<Node> frontier{{Position(), ""}};
  for (int c = 1; c <= kColumns; ++c) {
    Position p;
    p.Play(c);
    frontier.push_back({p, std::string(1, char('0' + c))});
  }
  for (int ply = 0; ply <= options.plies; ++ply) {
    std::vector<Node> here, later;
    for (Node& n : frontier) (n.position.MovesPlayed() == ply ? here : later).push_back(std::move(n));
    const auto start = std::chrono::steady_clock::now();
    size_t searched = 0;
    std::unordered_set<uint64_t> queued;
    for (const Node& n : here) {
      if (known.Find(n.position) || PartOf(n.position.CanonicalKey(), options.parts) != options.part) continue;
      const auto searchStart = std::chrono::steady_clock::now();
      solver.ResetNodes();
      // One best column is all the computer plays, so the search stops at the
      // first that keeps the score instead of proving every column.
      const std::optional<Analysis> a = solver.FindBest(n.position, kCentreFirst);
      std::cerr << "  " << (n.moves.empty() ? "(empty board)" : n.moves) << ": score " << a->score << ", "
                << solver.Nodes() << " nodes, "
                << std::chrono::duration<double>(std::chrono::steady_clock::now() - searchStart).count() << " s\n";
      known.Add(n.position, *a);
      out << FormatBookLine({n.moves, *a}) << "\n" << std::flush;
      ++searched;
    }
    // Going on needs every position of this ply, the other parts' too.
    const auto missing = [&] {
      return std::any_of(here.begin(), here.end(), [&](const Node& n) { return !known.Find(n.position); });
    };
    while (missing()) {
      std::this_thread::sleep_for(std::chrono::seconds(10));
      ReadBook(options.file, known);
    }
    for (const Node& n : here) {
      const Analysis a = *known.Find(n.position);
      if (!BookExpands(n.position, a.score)) continue;
      // Every reply of the other side to the book's move is a position to come.
      const int c = BookMove(n.position, a.best);
      Position mine = n.position;
      mine.Play(c);
      if (mine.IsOver()) continue;
      for (int r = 1; r <= kColumns; ++r) {
        if (!mine.CanPlay(r)) continue;
        Position theirs = mine;
        theirs.Play(r);
        if (theirs.IsOver() || theirs.MovesPlayed() > options.plies) continue;
        if (!queued.insert(theirs.CanonicalKey()).second) continue;
        later.push_back({theirs, n.moves + char('0' + c) + char('0' + r)});
      }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cerr << "ply " << ply << ": " << here.size() << " positions, " << searched << " searched in " << seconds
              << " s\n";
    frontier = std::move(later);
  }
  return 0;
}
