// On a real X server, read back from the screen: a board whose pieces fell
// into place looks, once they rest, exactly like a board without the fall,
// and the column marker shows on the screen only while the board has focus.
#include <QtTest>
#include <QPlainTextEdit>

#include "board/boardaccess.h"
#include "helper_screen.h"
#include "pair.h"
#include "platform/vclwidgets.h"

namespace {

void place(Pair& p, QPoint listenerAt, QPoint connectorAt) {
  p.listener->move(listenerAt);
  p.connector->move(connectorAt);
}

}  // namespace

class TestBoardMotion : public QObject {
  Q_OBJECT

 private slots:
  void aBoardAtRestAfterFallsEqualsOneWithout() {
    // Two games with the same moves, side by side: pieces fall in one only.
    Pair falling, still;
    QVERIFY(falling.Connect());
    QVERIFY(still.Connect());
    place(falling, {0, 520}, {0, 0});
    place(still, {620, 520}, {620, 0});
    for (TForm1* f : {falling.listener.get(), falling.connector.get()}) f->BoardAccess->SetAnimation(true);
    for (TForm1* f : {still.listener.get(), still.connector.get()}) f->BoardAccess->SetAnimation(false);
    for (TForm1* f : {falling.listener.get(), falling.connector.get(), still.listener.get(), still.connector.get()})
      QVERIFY(QTest::qWaitForWindowExposed(f));

    const int columns[] = {4, 4, 3, 5, 5, 2, 6, 1};
    bool fell = false;
    for (int i = 0; i < 8; ++i) {
      for (Pair* p : {&falling, &still}) {
        TForm1& mover = i % 2 ? *p->listener : *p->connector;
        TForm1& other = i % 2 ? *p->connector : *p->listener;
        QTest::keyClick(mover.PaintBox1, Qt::Key(Qt::Key_0 + columns[i]));
        QVERIFY(SpinUntil([&] { return other.GameState == gsOwnTurn; }));
        QVERIFY(!p->connector->BoardAccess->Falling() || p == &falling);
      }
      fell |= falling.connector->BoardAccess->Falling();
    }
    QVERIFY2(fell, "no piece fell on the animated board");
    for (TForm1* f : {falling.listener.get(), falling.connector.get()})
      QVERIFY2(SpinUntil([f] { return !f->BoardAccess->Falling(); }, 5000), "a piece never came to rest");
    for (Pair* p : {&falling, &still}) QVERIFY(Mirrored(p->listener->Board, p->connector->Board));

    const QString a = Differences(Settled(*falling.connector), Settled(*still.connector));
    QVERIFY2(a.isEmpty(), qPrintable("Bob's boards: " + a));
    const QString b = Differences(Settled(*falling.listener), Settled(*still.listener));
    QVERIFY2(b.isEmpty(), qPrintable("Anna's boards: " + b));
    // The comparison sees a difference where there is one.
    still.connector->Board.at(7, 6) = cellOwn;
    still.connector->PaintBox1->update();
    QVERIFY(!Differences(Settled(*falling.connector), Settled(*still.connector)).isEmpty());
  }

  void theMarkerShowsOnlyWithFocus() {
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    f->move(0, 0);
    // Without a window manager, the window asks the X server for the focus itself.
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    const QImage before = Settled(*f);
    // The strip left of column 4, where the marker's outline lies.
    const QPoint strip(3 * 56 + 2, 150);
    QCOMPARE(QColor(before.pixel(strip)), QColor(0, 0, 255));
    // A click gives focus but shows nothing new.
    QTest::mouseClick(f->PaintBox1, Qt::LeftButton, {}, QPoint(200, 200));
    QVERIFY(f->PaintBox1->hasFocus());
    const QString clicked = Differences(before, Settled(*f));
    QVERIFY2(clicked.isEmpty(), qPrintable(clicked));
    // Tab away and back: now the marker is there.
    QTest::keyClick(f->PaintBox1, Qt::Key_Tab);
    QVERIFY(f->Memo1->hasFocus());
    QTest::keyClick(f->Memo1, Qt::Key_Tab);
    QVERIFY(f->PaintBox1->hasFocus());
    const QImage marked = Settled(*f);
    QCOMPARE(QColor(marked.pixel(strip)), QColor(255, 255, 255));
    // Focus elsewhere: the board is today's picture again.
    QTest::keyClick(f->PaintBox1, Qt::Key_Tab);
    QVERIFY(f->Memo1->hasFocus());
    const QString after = Differences(before, Settled(*f));
    QVERIFY2(after.isEmpty(), qPrintable(after));
  }
};

QTEST_MAIN(TestBoardMotion)
#include "tst_boardmotion_x11.moc"
