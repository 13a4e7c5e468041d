// What the board looks like: the colours, the exact boxes of the holes and the
// win lines, read back from the paint box's own pixels.
#include <QtTest>

#include "board/boardview.h"
#include "game/board.h"
#include "forms.h"
#include "platform/vclwidgets.h"

namespace {

const QColor blue(0, 0, 255), white(255, 255, 255), black(0, 0, 0), yellow(255, 255, 0), red(255, 0, 0);

QImage shot(TForm1& f) { return f.PaintBox1->grab().toImage(); }

}  // namespace

class TestBoardView : public QObject {
  Q_OBJECT

 private slots:
  void emptyBoardAtTheDesignedSize_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("colour");
    // Cell (1, 6) has the box (5, 5)-(56, 58): its ellipse touches x 5..55, y 5..57.
    QTest::newRow("strip left of the first box") << QPoint(4, 30) << blue;
    QTest::newRow("box corner, outside the ellipse") << QPoint(5, 5) << blue;
    QTest::newRow("top of the ellipse") << QPoint(30, 5) << black;
    QTest::newRow("left of the ellipse") << QPoint(5, 31) << black;
    QTest::newRow("right of the ellipse") << QPoint(55, 31) << black;
    QTest::newRow("bottom of the ellipse") << QPoint(30, 57) << black;
    QTest::newRow("just past the right edge") << QPoint(56, 31) << blue;
    QTest::newRow("just past the bottom edge") << QPoint(30, 58) << blue;
    QTest::newRow("middle of the hole") << QPoint(30, 31) << white;
    // Cell (7, 1) has the box (341, 295)-(392, 348).
    QTest::newRow("middle of (7, 1)") << QPoint(366, 321) << white;
    QTest::newRow("bottom of (7, 1)") << QPoint(366, 347) << black;
    QTest::newRow("leftover at the bottom right") << QPoint(395, 350) << blue;
  }
  void emptyBoardAtTheDesignedSize() {
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    QCOMPARE(f->PaintBox1->size(), QSize(398, 353));
    QCOMPARE(shot(*f).pixelColor(pixel), colour);
  }

  void piecesAndWinLines() {
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    for (int r = 1; r <= 4; ++r) f->Board.at(1, r) = cellOwn;
    f->Board.at(2, 1) = cellOpponent;
    f->PaintBox1->repaint();
    QImage img = shot(*f);
    QCOMPARE(img.pixelColor(30, 321), yellow);  // (1, 1)
    QCOMPARE(img.pixelColor(86, 321), red);     // (2, 1)
    QCOMPARE(img.pixelColor(86, 263), white);   // (2, 2)

    // The lines as the match's four-test finds them, handed to the view.
    std::vector<TWinLine> lines;
    QVERIFY(CheckFourOn(f->Board, cellOwn, [&lines](int c1, int r1, int c2, int r2) { lines.push_back({c1, r1, c2, r2}); }));
    f->PaintBox1->ShowWinLines(lines);
    QCOMPARE(f->WinLines.size(), size_t(1));
    img = shot(*f);
    // The line runs from (33, 324) up to (33, 150), 3 pixels wide.
    for (int y : {324, 290, 240, 152}) {
      QCOMPARE(img.pixelColor(33, y), black);
      QCOMPARE(img.pixelColor(32, y), black);
      QCOMPARE(img.pixelColor(34, y), black);
    }
    QCOMPARE(img.pixelColor(37, 240), yellow);  // beside the line

    // A resize keeps the line; the next change of the board removes it.
    f->resize(f->width() + 70, f->height());
    QTRY_COMPARE(f->PaintBox1->width(), 468);
    QCOMPARE(f->WinLines.size(), size_t(1));
    TDataPacket move;
    move.Kind = pkMove;
    move.Column = 3;
    f->GameState = gsOpponentTurn;  // moves count only in a running game
    f->HandlePacket(move);
    QVERIFY(f->WinLines.empty());
    QCOMPARE(modal.Unexpected(), 0);
    const int cw = 66;  // (468 - 5) / 7 rounded
    QCOMPARE(shot(*f).pixelColor(5 + cw / 2 + 3, 240), yellow);
  }

  void pressesHitTheCellUnderThem_data() {
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("column");
    QTest::newRow("left button, bottom row") << QPoint(61, 300) << Qt::LeftButton << 2;
    QTest::newRow("right button") << QPoint(341, 295) << Qt::RightButton << 7;
    QTest::newRow("middle button") << QPoint(391, 347) << Qt::MiddleButton << 7;
    QTest::newRow("strip between boxes") << QPoint(58, 300) << Qt::LeftButton << 0;
    QTest::newRow("a higher cell of an empty column") << QPoint(61, 100) << Qt::LeftButton << 0;
  }
  void pressesHitTheCellUnderThem() {
    QFETCH(QPoint, press);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, column);
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    f->GameState = gsOwnTurn;
    QTest::mouseClick(f->PaintBox1, button, {}, press);
    int placed = 0;
    for (int c = 1; c <= 7; ++c)
      if (f->Board.at(c, 1) == cellOwn) placed = c;
    QCOMPARE(placed, column);
  }
};

QTEST_MAIN(TestBoardView)
#include "tst_boardview.moc"
