// The exact solver against positions whose scores are known: from the public
// benchmark sets (bench/positions/) and a few made by hand.
#include <QtTest>

#include <atomic>
#include <chrono>
#include <future>
#include <random>
#include <vector>

#include "engine/solver.h"
#include "engine/transposition_table.h"
#include "helper_positions.h"

using vk::engine::Analysis;
using vk::engine::ColumnSet;
using vk::engine::Outcome;
using vk::engine::Position;
using vk::engine::Solver;
using vk::engine::TranspositionTable;

using enginetest::Parsed;
using enginetest::kTableBytes;

namespace {

QString Columns(ColumnSet set) {
  QString s;
  for (int c = 1; c <= 7; ++c)
    if (set & (1u << (c - 1))) s += QString::number(c);
  return s;
}

void AddKnownPositions() {
  QTest::addColumn<QString>("moves");
  QTest::addColumn<int>("score");
  QTest::addColumn<QString>("best");  // every column that keeps the score
  QTest::newRow("wins at once, vertical") << "121212" << 18 << "1";
  QTest::newRow("wins at once, horizontal") << "112233" << 18 << "4";
  QTest::newRow("one column wins, every other loses") << "67152117737262713366376314254" << 6 << "5";
  QTest::newRow("one column draws, every other loses") << "62545731311224667224761135435357" << 0 << "7";
  QTest::newRow("one column of two draws") << "23163416124767223154467471272416755633" << 0 << "3";
  QTest::newRow("forced draw, many ways") << "52677675164321472411331752454" << 0 << "23467";
  QTest::newRow("only one reply holds, and it wins") << "5554224333234511764415115" << 4 << "6";
  QTest::newRow("middle game, one best of seven") << "52753311433677442422121" << 8 << "5";
  QTest::newRow("lost, slowest with column 6") << "2252576253462244111563365343671351441" << -1 << "6";
  QTest::newRow("lost, slowest with column 2") << "6763525635134453444361412671365712" << -1 << "2";
  QTest::newRow("lost whatever the move") << "1233722555341451114725221333" << -1 << "4567";
  // Positions where answering in the same column settles the outcome.
  QTest::newRow("even columns, no four on the odd rows: a draw") << "6661475744771611421164555347653572" << 0 << "23";
  QTest::newRow("even columns, their four on the even rows: lost") << "524653332256623414472524557673341711" << -1 << "1";
  QTest::newRow("one odd column to take: a draw") << "72474553545551443243333" << 0 << "1";
  QTest::newRow("one odd column to take: won") << "2365735775473244231263235156756276411" << 1 << "6";
  // The same where the side to move has a choice, so that the search asks
  // the bound itself rather than following a forced move to it.
  QTest::newRow("even columns, a choice, their four on the even rows: lost") << "12115326313366641612533624" << -1 << "245";
  QTest::newRow("one odd column, a choice, taken to a four: won") << "12131736444134534713213775677" << 1 << "2";
}

// The exact score by plain minimax with alpha-beta: no table, no bounds, no
// rules about who gets which cells. Slow, but obviously right, for
// positions with few empty cells. Precondition: !p.IsOver().
int PlainScore(const Position& p, int alpha, int beta) {
  if (p.CanWinNow()) return 21 - p.OwnStones();
  int best = -vk::engine::kCells;
  for (int c : vk::engine::kCentreFirst) {
    if (!p.CanPlay(c)) continue;
    Position child = p;
    child.Play(c);
    const int value = child.IsFull() ? 0 : -PlainScore(child, -beta, -std::max(alpha, best));
    best = std::max(best, value);
    if (best >= beta) break;
  }
  return best;
}

// A random game of `stones` moves that is not over and that the side to move
// cannot win at once; nothing when the game ended on the way.
std::optional<Position> RandomPosition(std::mt19937& random, int stones) {
  Position p;
  for (int i = 0; i < stones; ++i) {
    int c;
    do c = std::uniform_int_distribution<int>(1, 7)(random);
    while (!p.CanPlay(c));
    p.Play(c);
    if (p.IsOver()) return std::nullopt;
  }
  if (p.CanWinNow()) return std::nullopt;
  return p;
}

// The helpers join a search that is still small, so that the tests'
// positions have them.
constexpr uint64_t kHelpersJoinAt = 20000;

// Two and three searches sharing a table find the score and the outcome.
void CompareTogether(const QString& moves, int score) {
  for (int threads : {2, 3}) {
    Solver together(kTableBytes);
    together.SetThreads(threads);
    together.SetAloneNodes(kHelpersJoinAt);
    QCOMPARE(together.Solve(Parsed(moves)), std::optional<int>(score));
    together.ClearTable();
    QCOMPARE(together.SolveWeak(Parsed(moves)), std::optional<int>((score > 0) - (score < 0)));
  }
}

}  // namespace

class TestSolver : public QObject {
  Q_OBJECT

 private slots:
  void exactScore_data() { AddKnownPositions(); }
  void exactScore() {
    QFETCH(QString, moves);
    QFETCH(int, score);
    Solver solver(kTableBytes);
    QCOMPARE(solver.Solve(Parsed(moves)), std::optional<int>(score));
    // Its mirror image has the same score, searched afresh.
    Solver fresh(kTableBytes);
    QCOMPARE(fresh.Solve(Parsed(moves).Mirrored()), std::optional<int>(score));
    // Searches sharing a table, each asking about another score, agree.
    CompareTogether(moves, score);
  }

  void weakScore_data() { AddKnownPositions(); }
  void weakScore() {
    QFETCH(QString, moves);
    QFETCH(int, score);
    Solver solver(kTableBytes);
    QCOMPARE(solver.SolveWeak(Parsed(moves)), std::optional<int>((score > 0) - (score < 0)));
  }

  void bestColumns_data() { AddKnownPositions(); }
  void bestColumns() {
    QFETCH(QString, moves);
    QFETCH(int, score);
    QFETCH(QString, best);
    Solver solver(kTableBytes);
    const Position p = Parsed(moves);
    const std::optional<Analysis> a = solver.Analyze(p);
    QVERIFY(a);
    QCOMPARE(a->score, score);
    QCOMPARE(Columns(a->best), best);
    // Every column agrees with the analysis one by one. The exact score of a
    // poor move in the opening takes seconds to find, so only past it.
    for (int c = 1; c <= 7 && moves.size() >= 20; ++c) {
      if (!p.CanPlay(c)) continue;
      const std::optional<int> value = solver.ScoreOfMove(p, c);
      QVERIFY(value);
      QVERIFY2(*value <= score, qPrintable(QString("column %1").arg(c)));
      QCOMPARE(*value == score, best.contains(QString::number(c)));
    }
  }

  // Late in the game the search settles most nodes by which cells each side
  // can still get, column by column; random positions with many columns of
  // odd and even height, each from a fresh table, agree with plain minimax.
  void agreesWithPlainMinimaxLateInTheGame_data() {
    QTest::addColumn<int>("stones");
    QTest::addColumn<int>("positions");
    for (int stones = 22; stones <= 35; ++stones)
      QTest::addRow("%d stones", stones) << stones << (stones < 26 ? 300 : 1000);
  }
  void agreesWithPlainMinimaxLateInTheGame() {
    QFETCH(int, stones);
    QFETCH(int, positions);
    std::mt19937 random(stones);
    Solver solver(kTableBytes);
    for (int found = 0; found < positions;) {
      const std::optional<Position> p = RandomPosition(random, stones);
      if (!p) continue;
      ++found;
      const int want = PlainScore(*p, -vk::engine::kCells, vk::engine::kCells);
      solver.ClearTable();
      QCOMPARE(solver.Solve(*p), std::optional<int>(want));
      solver.ClearTable();
      QCOMPARE(solver.SolveWeak(*p), std::optional<int>((want > 0) - (want < 0)));
    }
  }

  void finishedPositions_data() {
    QTest::addColumn<QString>("moves");
    QTest::addColumn<int>("score");
    QTest::newRow("first player made four with its 4th stone") << "1212121" << -18;
    QTest::newRow("second player made four with its 4th stone") << "71212131" << -18;
    QTest::newRow("first player made four with its 6th stone") << "12234334744" << -16;
  }
  void finishedPositions() {
    QFETCH(QString, moves);
    QFETCH(int, score);
    Solver solver(kTableBytes);
    QCOMPARE(solver.Solve(Parsed(moves)), std::optional<int>(score));
    QCOMPARE(solver.Nodes(), uint64_t{0});
  }

  // Perfect play from a drawn position fills the board without four.
  void perfectPlayFromADrawFillsTheBoard() {
    Solver solver(kTableBytes);
    Position p = Parsed("52677675164321472411331752454");
    while (!p.IsOver()) {
      const std::optional<Analysis> a = solver.Analyze(p);
      QVERIFY(a);
      QCOMPARE(a->score, 0);
      p.Play(std::countr_zero(a->best) + 1);
    }
    QVERIFY(p.IsFull());
    QVERIFY(!p.LastMoveWon());
    QCOMPARE(solver.Solve(p), std::optional<int>(0));
  }

  void describeScore_data() {
    QTest::addColumn<QString>("moves");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("ownMoves");
    QTest::newRow("wins with the next stone") << "121212" << 18 << int(Outcome::Win) << 1;
    QTest::newRow("wins with its second move from now") << "67152117737262713366376314254" << 6 << int(Outcome::Win) << 2;
    QTest::newRow("first player, empty board") << "" << 1 << int(Outcome::Win) << 21;
    QTest::newRow("draw") << "52677675164321472411331752454" << 0 << int(Outcome::Draw) << 0;
    QTest::newRow("loses after two more moves") << "2252576253462244111563365343671351441" << -1 << int(Outcome::Loss) << 2;
    QTest::newRow("already lost") << "1212121" << -18 << int(Outcome::Loss) << 0;
  }
  void describeScore() {
    QFETCH(QString, moves);
    QFETCH(int, score);
    QFETCH(int, kind);
    QFETCH(int, ownMoves);
    const Outcome o = vk::engine::DescribeScore(Parsed(moves), score);
    QCOMPARE(int(o.kind), kind);
    QCOMPARE(o.ownMoves, ownMoves);
  }

  void nodesAreCounted() {
    Solver solver(kTableBytes);
    const Position p = Parsed("52753311433677442422121");
    QVERIFY(solver.Solve(p));
    const uint64_t first = solver.Nodes();
    QVERIFY(first > 0);
    // The same search again from an emptied table costs exactly as much.
    solver.ClearTable();
    solver.ResetNodes();
    QVERIFY(solver.Solve(p));
    QCOMPARE(solver.Nodes(), first);
  }

  void aRaisedStopFlagCancels() {
    Solver solver(kTableBytes);
    const Position p = Parsed("52753311433677442422121");
    std::atomic<bool> stop{true};
    QCOMPARE(solver.Solve(p, &stop), std::nullopt);
    QCOMPARE(solver.SolveWeak(p, &stop), std::nullopt);
    QCOMPARE(solver.Analyze(p, &stop).has_value(), false);
    QVERIFY(solver.Nodes() <= 3);
    // What the cancelled calls left in the table does not spoil the next answer.
    stop = false;
    QCOMPARE(solver.Solve(p, &stop), std::optional<int>(8));
    // The flag ends every search of a call run on several threads.
    Solver together(kTableBytes);
    together.SetThreads(2);
    stop = true;
    QCOMPARE(together.Solve(p, &stop), std::nullopt);
    stop = false;
    QCOMPARE(together.Solve(p, &stop), std::optional<int>(8));
  }

  // Searches that outgrow the first one alone get their helpers; all of
  // them together still find the score one search finds.
  void threadsAgreeOnLargerSearches_data() {
    QTest::addColumn<QString>("moves");
    QTest::addColumn<int>("score");
    QTest::newRow("opening, first player wins") << "25536353223" << 7;
    QTest::newRow("opening, first player loses") << "2553635322" << -7;
  }
  void threadsAgreeOnLargerSearches() {
    QFETCH(QString, moves);
    QFETCH(int, score);
    Solver alone(kTableBytes);
    QCOMPARE(alone.Solve(Parsed(moves)), std::optional<int>(score));
    QVERIFY2(alone.Nodes() > 2 * kHelpersJoinAt, "the position must be large enough for the helpers to join");
    CompareTogether(moves, score);
  }

  // Under a node limit, the searches of one call count their nodes together:
  // a limit far below what the position needs ends the call unanswered, near
  // the limit, and leaves the table fit for the next answer.
  void aNodeLimitBindsAllThreads() {
    const Position p = Parsed("25536353223");
    Solver together(kTableBytes);
    together.SetThreads(2);
    together.SetAloneNodes(kHelpersJoinAt);
    together.SetNodeLimit(60000);
    QCOMPARE(together.Solve(p), std::nullopt);
    QVERIFY2(together.Nodes() >= 60000 && together.Nodes() < 60000 + 2000,
             qPrintable(QString("nodes %1").arg(together.Nodes())));
    together.SetNodeLimit(0);
    QCOMPARE(together.Solve(p), std::optional<int>(7));
  }

  // A flag raised while the helpers are searching ends every one of them: the
  // call returns only once all have stopped.
  void aStopFlagEndsEveryHelper() {
    Solver together(kTableBytes);
    together.SetThreads(2);
    together.SetAloneNodes(kHelpersJoinAt);
    std::atomic<bool> stop{false};
    // The empty board takes minutes; the helpers join within milliseconds,
    // well within the second the search is given before the flag.
    auto result = std::async(std::launch::async, [&] { return together.Solve(Position(), &stop); });
    QVERIFY(result.wait_for(std::chrono::seconds(1)) == std::future_status::timeout);
    stop = true;
    QVERIFY2(result.wait_for(std::chrono::seconds(30)) == std::future_status::ready, "the search did not stop");
    QCOMPARE(result.get(), std::nullopt);
    QVERIFY(together.Nodes() > 20000);
    stop = false;
    QCOMPARE(together.Solve(Parsed("52753311433677442422121"), &stop), std::optional<int>(8));
  }

  // The table starts small and doubles the part it uses as searches fill
  // it, up to the whole; every entry it held before a growth is still
  // found after it, with its bounds, wherever the growth put it.
  void theTableGrowsKeepingWhatItLearnt() {
    TranspositionTable table(8 << 20);
    QCOMPARE(table.BytesInUse(), TranspositionTable::kMinBytes);
    std::mt19937_64 random(7);
    std::vector<uint64_t> keys(2000);
    for (uint64_t& k : keys) k = random() & ((uint64_t{1} << 49) - 1);
    for (size_t i = 0; i < keys.size(); ++i) table.Store(keys[i], int(i % 40), -int(i % 20), int(i % 20), int(i % 7));
    std::vector<size_t> held;  // the few that shared a bucket with two others may be gone
    for (size_t i = 0; i < keys.size(); ++i) {
      TranspositionTable::Bounds b;
      if (table.Probe(keys[i], b)) held.push_back(i);
    }
    QVERIFY(held.size() > keys.size() * 99 / 100);
    for (size_t used : {2u << 20, 4u << 20, 8u << 20}) {
      // Storing one more position over and over fills the part in use.
      for (uint64_t n = 0; table.BytesInUse() < used && n < (uint64_t{1} << 26); ++n) table.Store(keys[0], 0, -1, 1, 0);
      QCOMPARE(table.BytesInUse(), size_t(used));
      for (size_t i : held) {
        TranspositionTable::Bounds b;
        QVERIFY2(table.Probe(keys[i], b), qPrintable(QString("entry %1 lost at %2 MiB").arg(i).arg(used >> 20)));
        if (i == 0) continue;
        QCOMPARE(b.lower, -int(i % 20));
        QCOMPARE(b.upper, int(i % 20));
        QCOMPARE(b.column, int(i % 7));
      }
    }
    table.Clear();
    QCOMPARE(table.BytesInUse(), TranspositionTable::kMinBytes);
    TranspositionTable::Bounds b;
    QVERIFY(!table.Probe(keys[1], b));
    table.Store(keys[1], 5, 0, 3, 2);
    table.Grow();
    QCOMPARE(table.BytesInUse(), size_t(8) << 20);
    QVERIFY(table.Probe(keys[1], b));
    QCOMPARE(b.upper, 3);
  }

  // Emptying the table only moves its generation stamp on; when the stamp
  // wraps round, an entry stored that many emptyings ago must not come back.
  void anEmptiedTableForgetsAcrossTheStampWrapping() {
    TranspositionTable table(TranspositionTable::kMinBytes);
    const uint64_t key = 0x1234'5678'9ABCull;
    TranspositionTable::Bounds b;
    table.Store(key, 10, -1, 1, 3);
    QVERIFY(table.Probe(key, b));
    for (int i = 0; i < 5000; ++i) {
      table.Clear();
      QVERIFY2(!table.Probe(key, b), qPrintable(QString("found again after emptying %1").arg(i + 1)));
    }
  }

  // The table takes the largest power of two that fits the size asked for,
  // and never less than its smallest size.
  void tableSizeIsBounded_data() {
    QTest::addColumn<int>("askedKiB");
    QTest::addColumn<int>("usedKiB");
    QTest::newRow("below the smallest") << 512 << 1024;
    QTest::newRow("smallest") << 1024 << 1024;
    QTest::newRow("between two powers") << 48 * 1024 << 32 * 1024;
    QTest::newRow("default") << 64 * 1024 << 64 * 1024;
  }
  void tableSizeIsBounded() {
    QFETCH(int, askedKiB);
    QFETCH(int, usedKiB);
    Solver solver(size_t(askedKiB) << 10);
    QCOMPARE(solver.TableBytes(), size_t(usedKiB) << 10);
  }
};

QTEST_APPLESS_MAIN(TestSolver)
#include "tst_solver.moc"
