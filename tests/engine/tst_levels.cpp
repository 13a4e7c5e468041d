// The computer opponent's levels: determinism, the perfect level's choices,
// the hint.
#include <QtTest>

#include <set>

#include "engine/book.h"
#include "engine/levels.h"
#include "helper_positions.h"

using namespace vk::engine;
using enginetest::Lines;

using enginetest::Parsed;
using enginetest::kTableBytes;

namespace {

// Positions past the opening, where the perfect level searches quickly.
const QStringList kPositions{"5554224333234511764415115", "52753311433677442422121",
                             "52677675164321472411331752454", "67152117737262713366376314254",
                             "1233722555341451114725221333", "23163416124767223154467471272416755633"};

}  // namespace

class TestLevels : public QObject {
  Q_OBJECT

 private slots:
  void sameSeedSameMove_data() {
    QTest::addColumn<int>("level");
    for (int level = kMinLevel; level <= kMaxLevel; ++level) QTest::addRow("level %d", level) << level;
  }
  void sameSeedSameMove() {
    QFETCH(int, level);
    for (const QString& moves : kPositions) {
      const Position p = Parsed(moves);
      for (uint64_t seed : {0ull, 1ull, 99ull}) {
        Solver first(TranspositionTable::kMinBytes), second(TranspositionTable::kMinBytes);
        const int move = ChooseMove(p, level, seed, first);
        QVERIFY(p.CanPlay(move));
        // Another solver with another history gives the same answer.
        for (const QString& other : kPositions) ChooseMove(Parsed(other), level, seed + 1, second);
        QCOMPARE(ChooseMove(p, level, seed, second), move);
        QCOMPARE(ChooseMove(p, level, seed, first), move);
      }
    }
  }

  void perfectLevelPlaysOnlyBestMoves() {
    Solver solver(kTableBytes);
    for (const QString& moves : kPositions) {
      const Position p = Parsed(moves);
      const std::optional<Analysis> a = solver.Analyze(p);
      QVERIFY(a);
      std::set<int> chosen;
      for (uint64_t seed = 0; seed < 40; ++seed) {
        const int move = ChooseMove(p, kPerfectLevel, seed, solver);
        QVERIFY2(a->best & (1u << (move - 1)), qPrintable(moves + " column " + QString::number(move)));
        chosen.insert(move);
      }
      // The seed picks among equally good columns, and reaches them all.
      QCOMPARE(int(chosen.size()), std::popcount(a->best));
    }
  }

  void seedsVaryTheWeakLevels_data() {
    QTest::addColumn<int>("level");
    for (int level = kMinLevel; level < kPerfectLevel; ++level) QTest::addRow("level %d", level) << level;
  }
  void seedsVaryTheWeakLevels() {
    QFETCH(int, level);
    Solver solver(kTableBytes);
    // Somewhere among the openings and the test positions, the seed changes the move.
    QStringList positions = kPositions;
    positions << "" << "4" << "44" << "43";
    bool varied = false;
    for (const QString& moves : positions) {
      std::set<int> chosen;
      for (uint64_t seed = 0; seed < 20; ++seed) chosen.insert(ChooseMove(Parsed(moves), level, seed, solver));
      varied = varied || chosen.size() > 1;
    }
    QVERIFY(varied);
  }

  // From level 5 up the computer never plays at random, and a win at once
  // outweighs any noise.
  void strongLevelsTakeAWin_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<int>("column");
    for (int level = 5; level <= kMaxLevel; ++level) {
      QTest::addRow("level %d, vertical", level) << level << "121212" << 1;
      QTest::addRow("level %d, horizontal", level) << level << "112233" << 4;
    }
  }
  void strongLevelsTakeAWin() {
    QFETCH(int, level);
    QFETCH(QString, moves);
    QFETCH(int, column);
    Solver solver(kTableBytes);
    for (uint64_t seed = 0; seed < 20; ++seed) QCOMPARE(ChooseMove(Parsed(moves), level, seed, solver), column);
  }

  // Positions at the book's former edge where a search bounded by nodes,
  // its cost depending on the seed's column order, once fell back to a
  // weaker judgement: the column that threw a win away, and those that kept
  // the win but not its speed. The search alone, as beyond the book, keeps
  // the exact score with those seeds.
  void perfectLevelKeepsTheExactScore_data() {
    QTest::addColumn<QString>("moves");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("seed");
    QTest::newRow("a win, where column 5 lost") << "444441366222" << 2 << 2;
    QTest::newRow("a win, where column 3 drew, seed 0") << "444441322226" << 1 << 0;
    QTest::newRow("a win, where column 3 drew, seed 1") << "444441322226" << 1 << 1;
  }
  void perfectLevelKeepsTheExactScore() {
    QFETCH(QString, moves);
    QFETCH(int, score);
    QFETCH(int, seed);
    const Position p = Parsed(moves);
    Solver solver;
    const int move = SearchPerfectMove(p, uint64_t(seed), solver);
    QVERIFY(p.CanPlay(move));
    // The table still holds the search: these take few nodes.
    QCOMPARE(solver.Solve(p), std::optional<int>(score));
    QCOMPARE(solver.Keeps(p, move, score), std::optional<bool>(true));
  }

  // On the book's lines the player's own positions are not in the book, but
  // the position after each of its moves is: the hint is exact without a search.
  void hintFromTheBookAfterEachMove() {
    const std::vector<BookLine> lines = Lines();
    size_t deepest = 0;
    for (const BookLine& line : lines) deepest = std::max(deepest, line.moves.size());
    int checked = 0;
    Solver solver(kTableBytes);
    for (const BookLine& line : lines) {
      // The positions after the player's moves are at the book's deepest ply.
      // Quick enough for the solver to confirm, yet followed further by the book.
      if (line.moves.size() + 2 != deepest || line.analysis.score < 7 || line.analysis.score > 10) continue;
      Position p = Parsed(QString::fromStdString(line.moves));
      p.Play(BookMove(p, line.analysis.best));
      QVERIFY(!BookLookup(p));
      solver.ResetNodes();
      const std::optional<Hint> h = GetHint(p, solver);
      QCOMPARE(solver.Nodes(), uint64_t{0});
      QVERIFY(h);
      QCOMPARE(h->score, -line.analysis.score);
      solver.ClearTable();
      QCOMPARE(solver.ScoreOfMove(p, h->column), std::optional<int>(h->score));
      if (++checked == 3) break;
    }
    QCOMPARE(checked, 3);
  }

  void noMoveWhenItCannotPlay() {
    Solver solver(kTableBytes);
    std::atomic<bool> stop{true};
    QCOMPARE(ChooseMove(Parsed("1212121"), kPerfectLevel, 0, solver), 0);
    QCOMPARE(ChooseMove(Parsed("121212"), 0, 0, solver), 0);
    QCOMPARE(ChooseMove(Parsed("121212"), kMaxLevel + 1, 0, solver), 0);
    QCOMPARE(ChooseMove(Parsed("52753311433677442422121"), kPerfectLevel, 0, solver, &stop), 0);
    QCOMPARE(ChooseMove(Parsed("52753311433677442422121"), 6, 0, solver, &stop), 0);
  }

  void hint() {
    Solver solver(kTableBytes);
    for (const QString& moves : kPositions) {
      const Position p = Parsed(moves);
      const std::optional<Hint> h = GetHint(p, solver);
      QVERIFY(h);
      QCOMPARE(std::optional<int>(h->score), solver.Solve(p));
      QCOMPARE(solver.ScoreOfMove(p, h->column), std::optional<int>(h->score));
      QCOMPARE(h->column, MostCentral(solver.Analyze(p)->best));
    }
  }

  void scoreInWords_data() {
    QTest::addColumn<QString>("moves");
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("words");
    QTest::newRow("win now") << "121212" << 18 << "wins with its 1st move";
    QTest::newRow("win later") << "67152117737262713366376314254" << 6 << "wins with its 2nd move";
    QTest::newRow("empty board") << "" << 1 << "wins with its 21st move";
    QTest::newRow("draw") << "52677675164321472411331752454" << 0 << "draw";
    QTest::newRow("loss") << "2252576253462244111563365343671351441" << -1 << "loses after 2 moves";
    QTest::newRow("loss at once") << "2252576253462244111563365343671351441" << -2 << "loses after 1 move";
  }
  void scoreInWords() {
    QFETCH(QString, moves);
    QFETCH(int, score);
    QFETCH(QString, words);
    QCOMPARE(QString::fromStdString(ScoreInWords(Parsed(moves), score)), words);
  }
};

QTEST_APPLESS_MAIN(TestLevels)
#include "tst_levels.moc"
