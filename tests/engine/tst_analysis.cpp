// The analysis board's values and the review's turning points, held against
// the solver's own answers.
#include <QtTest>

#include <atomic>
#include <set>

#include "engine/analysis.h"
#include "engine/book.h"
#include "helper_positions.h"

using vk::engine::AnalysisBudget;
using vk::engine::ColumnValue;
using vk::engine::Position;
using vk::engine::Solver;
using vk::engine::TurningPoint;

using enginetest::Parsed;
using enginetest::kTableBytes;

namespace {

using Row = std::vector<std::optional<ColumnValue>>;

// "18 - 3 0 ..." with '-' for a full column, '?' unknown, 'w'/'d'/'l' for an outcome alone.
QString Text(const Row& row) {
  QStringList cells;
  for (const auto& v : row) {
    if (!v) cells << "-";
    else if (v->kind == ColumnValue::Exact) cells << QString::number(v->score);
    else if (v->kind == ColumnValue::Outcome) cells << (v->score > 0 ? "w" : v->score < 0 ? "l" : "d");
    else cells << "?";
  }
  return cells.join(' ');
}

// The solver's own scores, one column at a time, each with a fresh table.
QString SolverRow(const Position& p) {
  QStringList cells;
  for (int c = 1; c <= vk::engine::kColumns; ++c) {
    if (!p.CanPlay(c)) {
      cells << "-";
      continue;
    }
    Solver solver(kTableBytes);
    cells << QString::number(*solver.ScoreOfMove(p, c));
  }
  return cells.join(' ');
}

QString Reversed(const QString& row) {
  QStringList cells = row.split(' ');
  std::reverse(cells.begin(), cells.end());
  return cells.join(' ');
}

}  // namespace

class TestAnalysis : public QObject {
  Q_OBJECT

 private slots:
  // Every column of a position, as the board shows it with no budget,
  // against the solver scoring each move on its own; and the mirror image
  // gives the same row backwards.
  void columnsAgainstTheSolver_data() {
    QTest::addColumn<QString>("moves");
    QTest::newRow("wins at once in two columns") << "445566";
    QTest::newRow("one column wins, every other loses") << "67152117737262713366376314254";
    QTest::newRow("one column draws, every other loses") << "62545731311224667224761135435357";
    QTest::newRow("forced draw, many ways") << "52677675164321472411331752454";
    QTest::newRow("only one reply holds, and it wins") << "5554224333234511764415115";
    QTest::newRow("middle game, one best of seven") << "52753311433677442422121";
    QTest::newRow("full columns") << "2252576253462244111563365343671351441";
    QTest::newRow("two empty cells left") << "4444443265555235333672267277752117111316";
  }
  void columnsAgainstTheSolver() {
    QFETCH(QString, moves);
    const Position p = Parsed(moves);
    Solver solver(kTableBytes);
    const auto row = vk::engine::AnalyzeAllColumns(p, solver, AnalysisBudget{});
    QVERIFY(row);
    const QString expected = SolverRow(p);
    QCOMPARE(Text(*row), expected);
    Solver other(kTableBytes);
    const auto mirrored = vk::engine::AnalyzeAllColumns(p.Mirrored(), other, AnalysisBudget{});
    QVERIFY(mirrored);
    QCOMPARE(Text(*mirrored), Reversed(expected));
  }

  // The opening needs the book: the empty board's seven moves are known from
  // the literature (only the centre wins), and cost no search at all.
  void openingFromTheBook() {
    Solver solver(kTableBytes);
    solver.ResetNodes();
    const auto row = vk::engine::AnalyzeAllColumns(Position(), solver, vk::engine::kBoardBudget);
    QVERIFY(row);
    QCOMPARE(Text(*row), QString("-2 -1 0 1 0 -1 -2"));
  }

  // The order of the reports: each legal column once, and a best one first.
  void mostPromisingFirst_data() {
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QString>("first");  // columns that may come first
    QTest::newRow("only one reply holds") << "5554224333234511764415115" << "6";
    QTest::newRow("one best of seven") << "52753311433677442422121" << "5";
    QTest::newRow("a win now beats all") << "445566" << "37";
    QTest::newRow("from the book") << "" << "4";
  }
  void mostPromisingFirst() {
    QFETCH(QString, moves);
    QFETCH(QString, first);
    const Position p = Parsed(moves);
    Solver solver(kTableBytes);
    QList<int> order;
    QVERIFY(vk::engine::AnalyzeColumns(p, solver, vk::engine::kBoardBudget,
                                       [&](const ColumnValue& v) { order << v.column; }));
    std::set<int> once(order.begin(), order.end());
    int legal = 0;
    for (int c = 1; c <= 7; ++c) legal += p.CanPlay(c);
    QCOMPARE(int(once.size()), legal);
    QCOMPARE(order.size(), legal);
    QVERIFY2(first.contains(QString::number(order.first())), qPrintable(QString::number(order.first())));
  }

  // Within a budget too small for anything but the obvious, every column
  // still reports once, and what it reports is never wrong: an exact score
  // is the solver's, an outcome has the solver's sign.
  void aSmallBudgetNeverGuesses_data() {
    QTest::addColumn<QString>("moves");
    QTest::addColumn<qulonglong>("exactNodes");
    QTest::addColumn<qulonglong>("outcomeNodes");
    QTest::newRow("nothing but the obvious") << "5554224333234511764415115" << 1ull << 1ull;
    QTest::newRow("outcomes only") << "52753311433677442422121" << 1ull << 0ull;
    QTest::newRow("an opening beyond the book") << "22544441" << 2000ull << 20000ull;
  }
  void aSmallBudgetNeverGuesses() {
    QFETCH(QString, moves);
    QFETCH(qulonglong, exactNodes);
    QFETCH(qulonglong, outcomeNodes);
    const Position p = Parsed(moves);
    Solver solver(kTableBytes);
    const auto row = vk::engine::AnalyzeAllColumns(p, solver, AnalysisBudget{exactNodes, outcomeNodes});
    QVERIFY(row);
    int unsure = 0;
    for (int c = 1; c <= 7; ++c) {
      const std::optional<ColumnValue>& v = (*row)[c - 1];
      QCOMPARE(v.has_value(), p.CanPlay(c));
      if (!v || v->kind == ColumnValue::Unknown) {
        unsure += v.has_value();
        continue;
      }
      Position child = p;
      child.Play(c);
      Solver truth(kTableBytes);
      if (v->kind == ColumnValue::Exact) {
        QCOMPARE(v->score, *truth.ScoreOfMove(p, c));
      } else {
        unsure++;
        QCOMPARE(v->score, -*truth.SolveWeak(child));
      }
    }
    // The budget did bind: not everything came out exact.
    QVERIFY(unsure > 0);
  }

  // A stop raised while the analysis runs ends it: false, and no column after.
  void cancelledMidway() {
    const Position p = Parsed("22544441");  // not in the book, and slow to solve
    Solver solver(kTableBytes);
    std::atomic<bool> stop{false};
    int reported = 0;
    std::thread raiser([&] {
      QThread::msleep(50);
      stop = true;
    });
    const bool finished = vk::engine::AnalyzeColumns(
        p, solver, AnalysisBudget{}, [&](const ColumnValue&) { ++reported; }, &stop);
    raiser.join();
    QVERIFY(!finished);
    QVERIFY(reported < 7);
    // Raised before the call: nothing at all, even where no search is needed.
    int early = 0;
    QVERIFY(!vk::engine::AnalyzeColumns(Parsed("445566"), solver, AnalysisBudget{},
                                        [&](const ColumnValue&) { ++early; }, &stop));
    QCOMPARE(early, 0);
  }

  // Turning points from outcomes given by hand: what counts, and what is
  // skipped for want of an outcome.
  void turningPointsFromOutcomes_data() {
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QString>("outcomes");  // one per position: 1, 0, -, or ? for unknown
    QTest::addColumn<QString>("points");    // "move:column:w|d"
    QTest::newRow("best play throughout") << "4444" << "1 -1 1 -1 1" << "";
    QTest::newRow("a win given away for a loss") << "4444" << "1 -1 1 1 -1" << "3:4:w";
    QTest::newRow("a win given away for a draw") << "4434" << "1 -1 1 0 0" << "3:3:w";
    QTest::newRow("a draw given away") << "4434" << "0 0 0 1 -1" << "3:3:d";
    QTest::newRow("a win, then the draw") << "44343" << "1 0 0 1 -1 1" << "1:4:w,3:3:d";
    QTest::newRow("unknown on one side") << "4444" << "1 -1 ? 1 -1" << "";
    QTest::newRow("outcomes missing at the end") << "4444" << "1 -1 1" << "";
  }
  void turningPointsFromOutcomes() {
    QFETCH(QString, moves);
    QFETCH(QString, outcomes);
    QFETCH(QString, points);
    std::vector<std::optional<int>> known;
    for (const QString& o : outcomes.split(' ')) {
      if (o == "?") known.push_back(std::nullopt);
      else known.push_back(o.toInt());
    }
    QStringList found;
    for (const TurningPoint& t : vk::engine::FindTurningPoints(moves.toStdString(), known))
      found << QString("%1:%2:%3").arg(t.move).arg(t.column).arg(t.kind == TurningPoint::WinThrownAway ? "w" : "d");
    QCOMPARE(found.join(','), points);
  }

  // Whole games as they were played (the computer at its best as the second
  // player against weaker levels, and against itself): every move that
  // changed the outcome, from the outcomes JudgeGame finds.
  void turningPointsOfAGame_data() {
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QString>("points");
    QTest::newRow("perfect play") << "44444432655552353336722672777521171113166" << "";
    QTest::newRow("a win thrown away late") << "444444565532626566533336537711" << "9:5:w";
    QTest::newRow("the win at once, then the draw") << "3444746445355565223366" << "1:3:w,5:7:d";
    QTest::newRow("a win, then the draw") << "54144544541555112221726627" << "1:5:w,3:1:d";
  }
  void turningPointsOfAGame() {
    QFETCH(QString, moves);
    QFETCH(QString, points);
    const std::string game = moves.toStdString();
    std::vector<std::optional<int>> outcomes(game.size() + 1);
    std::vector<int> order;
    Solver solver(kTableBytes);
    QVERIFY(vk::engine::JudgeGame(game, solver, 0, [&](int k, std::optional<int> o) {
      outcomes[k] = o;
      order.push_back(k);
    }));
    // From the last position back to the first, every one of them known.
    QCOMPARE(int(order.size()), int(game.size()) + 1);
    QCOMPARE(order.front(), int(game.size()));
    QCOMPARE(order.back(), 0);
    for (const auto& o : outcomes) QVERIFY(o.has_value());
    // The first position's outcome is the empty board's: the first player wins.
    QCOMPARE(*outcomes[0], 1);
    QStringList found;
    for (const TurningPoint& t : vk::engine::FindTurningPoints(game, outcomes))
      found << QString("%1:%2:%3").arg(t.move).arg(t.column).arg(t.kind == TurningPoint::WinThrownAway ? "w" : "d");
    QCOMPARE(found.join(','), points);
    // The same against the solver, position by position, where that is quick.
    for (size_t k = 12; k <= game.size(); ++k) {
      Solver fresh(kTableBytes);
      QCOMPARE(outcomes[k], fresh.SolveWeak(Parsed(moves.left(int(k)))));
    }
  }
};

QTEST_APPLESS_MAIN(TestAnalysis)
#include "tst_analysis.moc"
