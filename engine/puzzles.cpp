#include "engine/puzzles.h"

#include <bit>
#include <charconv>

#include "engine/coach.h"

namespace vk::engine {

extern const char kPuzzleText[];
extern const size_t kPuzzleSize;

namespace {

uint32_t Bit(PuzzleTheme t) { return static_cast<uint32_t>(t); }

// The attacker's cells that make four and can be played now, in a position
// where the defender is to move.
Bitboard PlayableThreats(const Position& q) { return q.OpponentWinningSpots() & q.PlayableBits(); }

// The themes of a won line a1 d1 ... an (see puzzles.h) played from p.
uint32_t ThemesOfLine(const Position& p, std::string_view line) {
  const int n = static_cast<int>(line.size() + 1) / 2;
  if (n < 2) return 0;
  uint32_t themes = Bit(PuzzleTheme::ForcedChecks);
  Position q = p;
  for (int i = 1; i < n; ++i) {
    q.Play(line[2 * i - 2] - '0');  // a_i
    if (!PlayableThreats(q)) themes &= ~Bit(PuzzleTheme::ForcedChecks);
    if (i < n - 1) q.Play(line[2 * i - 1] - '0');  // d_i
  }
  // q is now the position after a(n-1), the defender to move.
  const Bitboard threats = PlayableThreats(q);
  if (std::popcount(threats) >= 2 || ((threats << 1) & q.OpponentWinningSpots()))
    themes |= Bit(PuzzleTheme::DoubleThreat);

  // The reply is the defender's longest resistance and loses at once, so
  // every other column loses at once too: that needs no search here.
  const int reply = line[2 * n - 3] - '0', win = line[2 * n - 2] - '0';
  const int winRow = q.Height(reply) + 2;
  if (!threats && win == reply && (winRow == 3 || winRow == 5)) themes |= Bit(PuzzleTheme::OddRowZugzwang);
  return themes;
}

std::string Text(int value) { return std::to_string(value); }

template <typename Number>
bool ReadNumber(std::string_view field, Number& out) {
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), out);
  return error == std::errc() && end == field.data() + field.size();
}

}  // namespace

std::string_view ThemeName(PuzzleTheme theme) {
  switch (theme) {
    case PuzzleTheme::DoubleThreat: return "double-threat";
    case PuzzleTheme::OddRowZugzwang: return "odd-row-zugzwang";
    case PuzzleTheme::ForcedChecks: return "forced-checks";
  }
  return {};
}

int PuzzleDifficulty(int ownMoves, int winningFirstMoves, uint64_t nodes) {
  const int d = (ownMoves - 1) + (winningFirstMoves == 1) + (nodes >= kDeepPuzzleNodes);
  return d < 1 ? 1 : d > 5 ? 5 : d;
}

std::optional<uint32_t> FindThemes(const Position& p, Solver& solver, const std::atomic<bool>* stop) {
  const std::optional<std::string> line = BestLine(p, solver, stop);
  if (!line) return std::nullopt;
  return ThemesOfLine(p, *line);
}

std::optional<Puzzle> MakePuzzle(std::string_view moves, Solver& solver, const std::atomic<bool>* stop) {
  const std::optional<Position> p = Position::Parse(moves);
  if (!p || p->IsOver() || p->CanWinNow()) return std::nullopt;
  Puzzle puzzle;
  puzzle.moves = moves;
  solver.ClearTable();
  const uint64_t before = solver.Nodes();
  const std::optional<int> score = solver.Solve(*p, stop);
  if (!score) return std::nullopt;
  puzzle.nodes = solver.Nodes() - before;
  puzzle.ownMoves = OwnMovesToWin(*p, *score);
  if (puzzle.ownMoves < kMinPuzzleMoves || puzzle.ownMoves > kMaxPuzzleMoves) return std::nullopt;
  const std::optional<Analysis> all = solver.Analyze(*p, stop);
  const std::optional<uint32_t> themes = FindThemes(*p, solver, stop);
  if (!all || !themes) return std::nullopt;
  puzzle.winningFirstMoves = std::popcount(all->best);
  puzzle.themes = *themes;
  puzzle.difficulty = PuzzleDifficulty(puzzle.ownMoves, puzzle.winningFirstMoves, puzzle.nodes);
  return puzzle;
}

std::string CheckPuzzle(const Puzzle& puzzle, Solver& solver) {
  std::string why;
  const std::optional<Position> p = Position::Parse(puzzle.moves, &why);
  if (!p) return "not a position: " + why;
  if (p->IsOver()) return "the game is over";
  if (puzzle.ownMoves < kMinPuzzleMoves || puzzle.ownMoves > kMaxPuzzleMoves)
    return "a puzzle takes " + Text(kMinPuzzleMoves) + " to " + Text(kMaxPuzzleMoves) + " own moves, not " +
           Text(puzzle.ownMoves);
  const std::optional<Analysis> all = solver.Analyze(*p);
  if (!all) return "the solver gave no answer";
  const int own = OwnMovesToWin(*p, all->score);
  if (own == 0) return "the side to move does not win (score " + Text(all->score) + ")";
  if (own != puzzle.ownMoves)
    return "the side to move wins in " + Text(own) + " own moves, not " + Text(puzzle.ownMoves);
  if (std::popcount(all->best) != puzzle.winningFirstMoves)
    return Text(std::popcount(all->best)) + " first moves win, not " + Text(puzzle.winningFirstMoves);
  const std::optional<uint32_t> themes = FindThemes(*p, solver);
  if (!themes) return "the solver gave no answer";
  if (*themes != puzzle.themes) return "the themes are " + Text(int(*themes)) + ", not " + Text(int(puzzle.themes));
  const int difficulty = PuzzleDifficulty(puzzle.ownMoves, puzzle.winningFirstMoves, puzzle.nodes);
  if (difficulty != puzzle.difficulty)
    return "the difficulty is " + Text(difficulty) + ", not " + Text(puzzle.difficulty);
  return {};
}

std::optional<Puzzle> ParsePuzzleLine(std::string_view line) {
  std::string_view fields[6];
  for (int i = 0; i < 6; ++i) {
    const size_t space = line.find(' ');
    if ((space == std::string_view::npos) != (i == 5)) return std::nullopt;
    fields[i] = line.substr(0, space);
    line = i < 5 ? line.substr(space + 1) : std::string_view{};
  }
  Puzzle p;
  p.moves = fields[0];
  if (p.moves.empty() || p.moves.find_first_not_of("1234567") != std::string::npos) return std::nullopt;
  if (!ReadNumber(fields[1], p.ownMoves) || !ReadNumber(fields[2], p.winningFirstMoves) ||
      !ReadNumber(fields[3], p.nodes) || !ReadNumber(fields[4], p.difficulty))
    return std::nullopt;
  std::string_view names = fields[5];
  if (names == "-") return p;
  while (true) {
    const size_t comma = names.find(',');
    const std::string_view name = names.substr(0, comma);
    bool known = false;
    for (PuzzleTheme t : kPuzzleThemes)
      if (ThemeName(t) == name && !p.Has(t)) {
        p.themes |= Bit(t);
        known = true;
      }
    if (!known) return std::nullopt;
    if (comma == std::string_view::npos) return p;
    names = names.substr(comma + 1);
  }
}

std::string FormatPuzzleLine(const Puzzle& puzzle) {
  std::string s = puzzle.moves + " " + Text(puzzle.ownMoves) + " " + Text(puzzle.winningFirstMoves) + " " +
                  std::to_string(puzzle.nodes) + " " + Text(puzzle.difficulty) + " ";
  const size_t names = s.size();
  for (PuzzleTheme t : kPuzzleThemes)
    if (puzzle.Has(t)) (s += s.size() > names ? "," : "") += ThemeName(t);
  if (s.size() == names) s += "-";
  return s;
}

std::optional<std::vector<Puzzle>> ParsePuzzles(std::string_view text, int* badLine) {
  std::vector<Puzzle> puzzles;
  for (int number = 1; !text.empty(); ++number) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    std::optional<Puzzle> p = ParsePuzzleLine(line);
    if (!p) {
      if (badLine) *badLine = number;
      return std::nullopt;
    }
    puzzles.push_back(std::move(*p));
  }
  return puzzles;
}

std::string_view ShippedPuzzleText() { return {kPuzzleText, kPuzzleSize}; }

const std::vector<Puzzle>& ShippedPuzzles() {
  // The file is checked at build time by the tests; a broken one ships no puzzles.
  static const std::vector<Puzzle> shipped = ParsePuzzles(ShippedPuzzleText()).value_or(std::vector<Puzzle>{});
  return shipped;
}

}  // namespace vk::engine
