#include "engine/book.h"

#include <charconv>

namespace vk::engine {

// Generated at build time from engine/book/opening.txt.
extern const char kOpeningBookText[];
extern const size_t kOpeningBookSize;

namespace {

const BookTable& Table() {
  static const BookTable table = [] {
    BookTable t;
    t.AddLines(BookText());
    return t;
  }();
  return table;
}

}  // namespace

size_t BookTable::AddLines(std::string_view text) {
  size_t begin = 0;
  for (size_t end; (end = text.find('\n', begin)) != std::string_view::npos; begin = end + 1) {
    const std::optional<BookLine> parsed = ParseBookLine(text.substr(begin, end - begin));
    if (!parsed) continue;
    if (const std::optional<Position> p = Position::Parse(parsed->moves)) Add(*p, parsed->analysis);
  }
  return begin;
}

void BookTable::Add(const Position& p, const Analysis& a) {
  const bool mirrored = p.CanonicalKey() != p.Key();
  entries_.emplace(p.CanonicalKey(), Entry{static_cast<int8_t>(a.score), mirrored ? MirrorColumns(a.best) : a.best});
}

std::optional<Analysis> BookTable::Find(const Position& p) const {
  const uint64_t key = p.CanonicalKey();
  const auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  const bool mirrored = key != p.Key();
  return Analysis{it->second.score, mirrored ? MirrorColumns(it->second.best) : it->second.best};
}

bool BookExpands(const Position& p, int score) {
  const Outcome o = DescribeScore(p, score);
  return o.kind == Outcome::Draw || o.ownMoves > kQuickDecision;
}

ColumnSet MirrorColumns(ColumnSet columns) {
  ColumnSet m = 0;
  for (int c = 0; c < kColumns; ++c)
    if (columns & (1u << c)) m |= 1u << (kColumns - 1 - c);
  return m;
}

std::optional<BookLine> ParseBookLine(std::string_view line) {
  BookLine out;
  const size_t space1 = line.find(' ');
  if (space1 == std::string_view::npos) return std::nullopt;
  const std::string_view score = line.substr(0, space1);
  const auto [end, error] = std::from_chars(score.data(), score.data() + score.size(), out.analysis.score);
  if (error != std::errc() || end != score.data() + score.size()) return std::nullopt;
  std::string_view rest = line.substr(space1 + 1);
  const size_t space2 = rest.find(' ');
  const std::string_view best = rest.substr(0, space2);
  if (best.empty()) return std::nullopt;
  for (char c : best) {
    if (c < '1' || c > '0' + kColumns) return std::nullopt;
    out.analysis.best |= 1u << (c - '1');
  }
  if (space2 != std::string_view::npos) out.moves = rest.substr(space2 + 1);
  return out;
}

std::string FormatBookLine(const BookLine& line) {
  std::string s = std::to_string(line.analysis.score) + " ";
  for (int c = 1; c <= kColumns; ++c)
    if (line.analysis.best & (1u << (c - 1))) s += static_cast<char>('0' + c);
  if (!line.moves.empty()) s += " " + line.moves;
  return s;
}

std::string_view BookText() { return {kOpeningBookText, kOpeningBookSize}; }

size_t BookPositions() { return Table().Size(); }

std::optional<Analysis> BookLookup(const Position& p) { return Table().Find(p); }

std::optional<Analysis> BookLookupAfterEachMove(const Position& p) {
  Analysis a{-kCells, 0};
  for (int c = 1; c <= kColumns; ++c) {
    if (!p.CanPlay(c)) continue;
    int score;
    if (p.IsWinningMove(c)) {
      score = 21 - p.OwnStones();
    } else {
      Position child = p;
      child.Play(c);
      const std::optional<Analysis> known = child.IsFull() ? Analysis{} : BookLookup(child);
      if (!known) return std::nullopt;
      score = -known->score;
    }
    if (score > a.score) a = Analysis{score, 0};
    if (score == a.score) a.best |= ColumnSet(1u << (c - 1));
  }
  if (!a.best) return std::nullopt;
  return a;
}

int BookMove(const Position& p, ColumnSet best) {
  if (p.CanonicalKey() == p.Key()) return MostCentral(best);
  return kColumns + 1 - MostCentral(MirrorColumns(best));
}

}  // namespace vk::engine
