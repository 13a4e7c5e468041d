// Cell boxes, line points and the hit test, with the rounding of the old platform.
#include <QtTest>

#include "board/boardgeometry.h"

// Checks the arithmetic that maps a board's pixel size to cells and back, without a window or
// painting. Qt Test runs each test function once per row of its _data partner, handing over the
// values by column name. A test builds a BoardGeometry from a width and height, then compares what
// it derives with numbers worked out by hand. No state passes between rows, so their order is
// free.
class TestBoardGeometry : public QObject {
  Q_OBJECT

 private slots:
  // The expected sizes fit (W - 5) / 7 and (H - 5) / 6, with halves going to the even number: H
  // 356 gives 58.5 and so 58, H 362 gives 59.5 and so 60.
  void cellSize_data() {
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::addColumn<int>("cw");
    QTest::addColumn<int>("ch");
    QTest::newRow("designed 398 x 353") << 398 << 353 << 56 << 58;
    QTest::newRow("H 356 ties to 58") << 398 << 356 << 56 << 58;
    QTest::newRow("H 362 ties to 60") << 398 << 362 << 56 << 60;
    QTest::newRow("H 359 rounds up") << 398 << 359 << 56 << 59;
    QTest::newRow("W 404 gives odd cw 57") << 404 << 353 << 57 << 58;
    QTest::newRow("tiny box") << 5 << 5 << 0 << 0;
    // Sizes below the margin go negative instead of stopping at 0: -4 / 7 and -4 / 6 both round to
    // -1.
    QTest::newRow("box smaller than the margin") << 1 << 1 << -1 << -1;
    QTest::newRow("minus a half ties to zero") << 2 << 2 << 0 << 0;
  }
  void cellSize() {
    QFETCH(int, W);
    QFETCH(int, H);
    const BoardGeometry g = BoardGeometry::For(W, H);
    QTEST(g.cw, "cw");
    QTEST(g.ch, "ch");
  }

  void boxes_data() {
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("r");
    // The QRect just carries four numbers into one comparison; its own width() counts both corners
    // and would be one too large.
    QTest::addColumn<QRect>("box");  // left, top, right, bottom (exclusive) as x1, y1, x2, y2
    QTest::newRow("cell (1, 6)") << 1 << 6 << QRect(QPoint(5, 5), QPoint(56, 58));
    QTest::newRow("cell (7, 1)") << 7 << 1 << QRect(QPoint(341, 295), QPoint(392, 348));
    // Column 2 starts at 56 + 5 = 61 and ends at 2 * 56 = 112; row 1, the bottom one, starts at 5
    // * 58 + 5 = 295.
    QTest::newRow("cell (2, 1)") << 2 << 1 << QRect(QPoint(61, 295), QPoint(112, 348));
  }
  void boxes() {
    QFETCH(int, c);
    QFETCH(int, r);
    QFETCH(QRect, box);
    const BoardGeometry g = BoardGeometry::For(398, 353);
    QCOMPARE(QRect(QPoint(g.Left(c), g.Top(r)), QPoint(g.Right(c), g.Bottom(r))), box);
  }

  void linePoints_data() {
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("r");
    QTest::addColumn<QPoint>("point");
    // The middle of a full cell step past the margin, not of the box: 5 + 56 / 2 = 33 and 295 + 58
    // / 2 = 324.
    QTest::newRow("designed, cell (1, 1)") << 398 << 1 << 1 << QPoint(33, 324);
    // cw 57: 5 + 28.5 = 33.5 -> 34, 62 + 28.5 = 90.5 -> 90.
    QTest::newRow("cw 57, column 1") << 404 << 1 << 1 << QPoint(34, 324);
    QTest::newRow("cw 57, column 2") << 404 << 2 << 1 << QPoint(90, 324);
  }
  void linePoints() {
    QFETCH(int, W);
    QFETCH(int, c);
    QFETCH(int, r);
    QFETCH(QPoint, point);
    const BoardGeometry g = BoardGeometry::For(W, 353);
    QCOMPARE(QPoint(g.LineX(c), g.LineY(r)), point);
  }

  void hit_data() {
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<bool>("hits");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("r");
    QTest::newRow("top-left corner of (1, 6)") << 398 << 353 << QPoint(5, 5) << true << 1 << 6;
    QTest::newRow("right edge is exclusive") << 398 << 353 << QPoint(56, 5) << false << 0 << 0;
    QTest::newRow("last pixel of (1, 6)") << 398 << 353 << QPoint(55, 57) << true << 1 << 6;
    QTest::newRow("bottom edge is exclusive") << 398 << 353 << QPoint(5, 58) << false << 0 << 0;
    QTest::newRow("cell (2, 1)") << 398 << 353 << QPoint(61, 300) << true << 2 << 1;
    QTest::newRow("left strip") << 398 << 353 << QPoint(4, 100) << false << 0 << 0;
    QTest::newRow("leftover at the right") << 398 << 353 << QPoint(395, 300) << false << 0 << 0;
    // Here cw and ch come out as 1, less than the margin of 5, so a box's right edge lies left of
    // its left edge and no press can hit.
    QTest::newRow("zero-size cells") << 12 << 11 << QPoint(5, 5) << false << 0 << 0;
    QTest::newRow("negative cells") << 1 << 1 << QPoint(0, 0) << false << 0 << 0;
  }
  void hit() {
    QFETCH(int, W);
    QFETCH(int, H);
    QFETCH(QPoint, press);
    QFETCH(bool, hits);
    // The rows that miss expect 0 in both, so a miss must not leave a half-found cell here.
    int c = 0, r = 0;
    QCOMPARE(BoardGeometry::For(W, H).Hit(press.x(), press.y(), c, r), hits);
    QTEST(c, "c");
    QTEST(r, "r");
  }

  // A click anywhere in a column, and the pointer's landing mark, find the
  // column by its span: its box and the strip left of it, top to bottom row.
  void column_data() {
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("column");
    QTest::newRow("the first pixel") << 398 << 353 << QPoint(0, 0) << 1;
    QTest::newRow("the strip left of the first box") << 398 << 353 << QPoint(4, 100) << 1;
    QTest::newRow("a higher cell of column 2") << 398 << 353 << QPoint(61, 100) << 2;
    QTest::newRow("the strip between boxes 1 and 2") << 398 << 353 << QPoint(58, 300) << 2;
    QTest::newRow("the last pixel of column 1") << 398 << 353 << QPoint(55, 347) << 1;
    QTest::newRow("the last pixel of column 7") << 398 << 353 << QPoint(391, 347) << 7;
    QTest::newRow("the leftover at the right") << 398 << 353 << QPoint(392, 300) << 0;
    QTest::newRow("below the bottom row") << 398 << 353 << QPoint(100, 348) << 0;
    // Integer division truncates towards zero, so -1 / 56 is 0 and would pass for column 1 without
    // a check on the sign.
    QTest::newRow("left of the board") << 398 << 353 << QPoint(-1, 100) << 0;
    QTest::newRow("above the board") << 398 << 353 << QPoint(100, -1) << 0;
    QTest::newRow("cw 57, column 2 starts at 57") << 404 << 353 << QPoint(57, 10) << 2;
    // The cell size is 0 here, so it must be ruled out before anything is divided by it.
    QTest::newRow("no room for cells") << 5 << 5 << QPoint(0, 0) << 0;
    QTest::newRow("negative cells") << 1 << 1 << QPoint(0, 0) << 0;
  }
  void column() {
    QFETCH(int, W);
    QFETCH(int, H);
    QFETCH(QPoint, at);
    QTEST(BoardGeometry::For(W, H).Column(at.x(), at.y()), "column");
  }
};

// Runs without an application object, which is enough while the tests use plain values such as
// QPoint and QRect; widgets would need QTEST_MAIN.
QTEST_APPLESS_MAIN(TestBoardGeometry)
#include "tst_boardgeometry.moc"
