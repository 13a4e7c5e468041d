#include "engine/book.h"

#include <charconv>
#include <unordered_map>

namespace vk::engine {

// Generated at build time from engine/book/opening.txt.
extern const char kOpeningBookText[];
extern const size_t kOpeningBookSize;

namespace {

struct Entry {
  int8_t score;
  ColumnSet best;  // in the orientation of the canonical key
};

const std::unordered_map<uint64_t, Entry>& Table() {
  static const std::unordered_map<uint64_t, Entry> table = [] {
    std::unordered_map<uint64_t, Entry> t;
    std::string_view text = BookText();
    while (!text.empty()) {
      const size_t end = text.find('\n');
      const std::string_view line = text.substr(0, end);
      text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
      const std::optional<BookLine> parsed = ParseBookLine(line);
      if (!parsed) continue;
      const std::optional<Position> p = Position::Parse(parsed->moves);
      if (!p) continue;
      const bool mirrored = p->CanonicalKey() != p->Key();
      const ColumnSet best = mirrored ? MirrorColumns(parsed->analysis.best) : parsed->analysis.best;
      t.emplace(p->CanonicalKey(), Entry{static_cast<int8_t>(parsed->analysis.score), best});
    }
    return t;
  }();
  return table;
}

}  // namespace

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

size_t BookPositions() { return Table().size(); }

std::optional<Analysis> BookLookup(const Position& p) {
  const auto& table = Table();
  const uint64_t key = p.CanonicalKey();
  const auto it = table.find(key);
  if (it == table.end()) return std::nullopt;
  const bool mirrored = key != p.Key();
  return Analysis{it->second.score, mirrored ? MirrorColumns(it->second.best) : it->second.best};
}

int BookMove(const Position& p, ColumnSet best) {
  if (p.CanonicalKey() == p.Key()) return MostCentral(best);
  return kColumns + 1 - MostCentral(MirrorColumns(best));
}

}  // namespace vk::engine
