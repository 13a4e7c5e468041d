// The placing rule, the remote drop and the four-in-a-row search.
#include <QtTest>

#include "game/board.h"

namespace {

using Line = std::array<int, 4>;

// A board from rows written top (row 6) to bottom (row 1): '.' empty, 'o' own, 'x' opponent.
TBoard boardFrom(const QStringList& rows) {
  // Cells are written straight through at(), so a picture may hold floating pieces that drop()
  // would not produce.
  TBoard b;
  for (int i = 0; i < rows.size(); ++i) {
    // The first string is the top of the board: index 0 gives row 6 and index 5 gives row 1. More
    // than six strings would reach row 0, and each string needs seven characters.
    const int r = 6 - i;
    for (int c = 1; c <= 7; ++c) {
      const QChar ch = rows[i][c - 1];
      b.at(c, r) = ch == 'o' ? cellOwn : ch == 'x' ? cellOpponent : cellEmpty;
    }
  }
  return b;
}

// Lines are kept in the order CheckFourOn reports them, so comparing the vector checks the order
// of the search as well as what it finds.
std::vector<Line> linesOf(const TBoard& b, int32_t value, bool* result = nullptr) {
  std::vector<Line> lines;
  const bool r = CheckFourOn(b, value, [&](int c1, int r1, int c2, int r2) { lines.push_back({c1, r1, c2, r2}); });
  if (result) *result = r;
  return lines;
}

}  // namespace

// QTest stores table cells as QVariant, so this type must be registered before addColumn and
// QFETCH can carry it.
Q_DECLARE_METATYPE(std::vector<Line>)

class TestBoard : public QObject {
  Q_OBJECT

 private slots:
  void placingRuleOnEmptyBoard() {
    TBoard b;
    for (int c = 1; c <= 7; ++c) {
      QVERIFY(b.mayPlace(c, 1));
      for (int r = 2; r <= 6; ++r) QVERIFY(!b.mayPlace(c, r));
    }
  }

  void placingRule_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("r");
    QTest::addColumn<bool>("allowed");
    const QStringList oneInColumn3{".......", ".......", ".......", ".......", ".......", "..x...."};
    QTest::newRow("above a filled cell") << oneInColumn3 << 3 << 2 << true;
    QTest::newRow("on a filled cell") << oneInColumn3 << 3 << 1 << false;
    QTest::newRow("two above a filled cell") << oneInColumn3 << 3 << 3 << false;
    QTest::newRow("row 2 above an empty cell") << oneInColumn3 << 4 << 2 << false;
    // Every row is tried, so a refusal can come only from the cell being filled: above row 1 the
    // cell below is always occupied.
    const QStringList full7{"......o", "......x", "......o", "......x", "......o", "......x"};
    for (int r = 1; r <= 6; ++r) QTest::addRow("full column, row %d", r) << full7 << 7 << r << false;
    QTest::newRow("column 0") << QStringList(6, ".......") << 0 << 1 << false;
    QTest::newRow("column 8") << QStringList(6, ".......") << 8 << 1 << false;
  }
  void placingRule() {
    QFETCH(QStringList, rows);
    QFETCH(int, c);
    QFETCH(int, r);
    QFETCH(bool, allowed);
    QCOMPARE(boardFrom(rows).mayPlace(c, r), allowed);
  }

  void dropLandsOnTheFirstEmptyRow() {
    TBoard b;
    for (int r = 1; r <= 6; ++r) {
      QCOMPARE(b.drop(2, cellOpponent), r);
      QCOMPARE(b.at(2, r), cellOpponent);
    }
    // The copy covers the whole board, so the refused seventh drop is also shown to leave the
    // other columns alone.
    const TBoard before = b;
    QCOMPARE(b.drop(2, cellOpponent), 0);  // full: nothing placed
    QVERIFY(std::memcmp(&before, &b, sizeof b) == 0);
  }

  void dropOutsideTheBoardTouchesNothing_data() {
    QTest::addColumn<int>("column");
    // The smallest int is written as a subtraction because 2147483648 does not fit an int before
    // the minus sign is applied.
    for (int c : {0, 8, -1, 127, -2147483647 - 1, 2147483647}) QTest::addRow("%d", c) << c;
  }
  void dropOutsideTheBoardTouchesNothing() {
    QFETCH(int, column);
    TBoard b;
    QCOMPARE(b.drop(column, cellOpponent), 0);
    const TBoard empty;
    QVERIFY(std::memcmp(&empty, &b, sizeof b) == 0);
  }

  void checkFour_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("result");
    QTest::addColumn<std::vector<Line>>("lines");
    QTest::newRow("empty board") << QStringList(6, ".......") << cellOwn << false << std::vector<Line>{};
    // The first four strings are rows 6 to 3; a vertical line is reported from its lower end,
    // hence {7, 3, 7, 6}.
    QTest::newRow("vertical in column 7, rows 3-6")
        << QStringList{"......o", "......o", "......o", "......o", "......x", "......x"} << cellOwn << true
        << std::vector<Line>{{7, 3, 7, 6}};
    QTest::newRow("horizontal five: two lines in order")
        << QStringList{".......", ".......", ".......", ".......", ".......", ".ooooo."} << cellOwn << true
        << std::vector<Line>{{2, 1, 5, 1}, {3, 1, 6, 1}};
    QTest::newRow("rising diagonal")
        << QStringList{".......", ".......", "...o...", "..ox...", ".oxx...", "oxxx..."} << cellOwn << true
        << std::vector<Line>{{1, 1, 4, 4}};
    // A falling line starts at its left, upper end: (4, 4), (5, 3), (6, 2), (7, 1).
    QTest::newRow("falling diagonal")
        << QStringList{".......", ".......", "...x...", "...ox..", "...oox.", "...ooox"} << cellOpponent << true
        << std::vector<Line>{{4, 4, 7, 1}};
    QTest::newRow("horizontal then rising from one move")
        << QStringList{".......", ".......", "...o...", "..ox...", ".oxx...", "oooox.."} << cellOwn << true
        << std::vector<Line>{{1, 1, 4, 1}, {1, 1, 4, 4}};
    // The expected order is vertical, horizontal, rising, falling. A run of n pieces gives n - 3
    // lines, so column 4 gives 3, row 3 gives 4 and the two six-long diagonals 3 each, 13 in all.
    QTest::newRow("all four directions in table order")
        << QStringList{"o..o..o", ".o.o.o.", "..ooo..", "ooooooo", "..ooo..", ".o.o.o."} << cellOwn << true
        << std::vector<Line>{{4, 1, 4, 4}, {4, 2, 4, 5}, {4, 3, 4, 6}, {1, 3, 4, 3}, {2, 3, 5, 3}, {3, 3, 6, 3},
                             {4, 3, 7, 3}, {2, 1, 5, 4}, {3, 2, 6, 5}, {4, 3, 7, 6}, {1, 6, 4, 3}, {2, 5, 5, 2}, {3, 4, 6, 1}};
    QTest::newRow("own runs ignored when looking for the opponent's")
        << QStringList{".......", ".......", ".......", ".......", ".......", "oooox.."} << cellOpponent << false
        << std::vector<Line>{};
    QTest::newRow("opponent runs ignored when looking for own")
        << QStringList{".......", ".......", "x......", "x......", "x......", "xo....."} << cellOwn << false
        << std::vector<Line>{};
    // Neighbouring rows are each other's inverse, so columns alternate, and no row holds more than
    // two alike side by side.
    const QStringList fullNoRun{"ooxxoox", "xxooxxo", "ooxxoox", "xxooxxo", "ooxxoox", "xxooxxo"};
    QTest::newRow("full board without a run, own") << fullNoRun << cellOwn << false << std::vector<Line>{};
    QTest::newRow("full board without a run, opponent") << fullNoRun << cellOpponent << false << std::vector<Line>{};
  }
  void checkFour() {
    QFETCH(QStringList, rows);
    QFETCH(int, value);
    QFETCH(bool, result);
    QFETCH(std::vector<Line>, lines);
    // Starts as the opposite of the expected value, so the last comparison fails unless linesOf
    // really stores a result.
    bool got = !result;
    QCOMPARE(linesOf(boardFrom(rows), value, &got), lines);
    QCOMPARE(got, result);
  }
};

// No application object is created, so slots added here cannot rely on widgets or an event loop.
QTEST_APPLESS_MAIN(TestBoard)
#include "tst_board.moc"
