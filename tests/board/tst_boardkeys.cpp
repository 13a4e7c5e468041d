// Playing from the keyboard: digits and the column marker drop pieces on the
// player's own turn only, the marker shows only while the board has the keys,
// Tab goes between the board and the chat input, and a shared access letter
// in a menu reaches the item that is enabled.
#include <QtTest>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "board/boardaccess.h"
#include "pair.h"
#include "platform/vclwidgets.h"

namespace {

using Keys = QList<int>;

// The column of the lowest piece of one player on a board, 0 for none.
int ownColumn(const TBoard& b, int32_t cell) {
  for (int c = 1; c <= BoardColumns; ++c)
    if (b.at(c, 1) == cell) return c;
  return 0;
}

int pieces(const TBoard& b) {
  int n = 0;
  for (int c = 1; c <= BoardColumns; ++c)
    for (int r = 1; r <= BoardRows; ++r) n += b.at(c, r) != cellEmpty;
  return n;
}

void press(QWidget* w, const Keys& keys) {
  for (int k : keys) QTest::keyClick(w, Qt::Key(k));
}

// Gives the window's keys to w as a Tab would.
bool focusByTab(TForm1& f, QWidget* w) {
  QApplication::setActiveWindow(&f);
  if (!QTest::qWaitForWindowActive(&f)) return false;
  w->setFocus(Qt::TabFocusReason);
  return QTest::qWaitFor([w] { return w->hasFocus(); }, 2000);
}

// The item of the open connection menu that a letter triggers ("" for none).
// Only the choice matters here, not what the item does, so it does nothing.
QString letterChooses(TForm1& f, Qt::Key letter) {
  QString triggered;
  QList<QMetaObject::Connection> heard;
  for (QAction* a : f.Connection1->actions()) {
    a->disconnect(&f);
    heard << QObject::connect(a, &QAction::triggered, [a, &triggered] { triggered = a->objectName(); });
  }
  f.Connection1->popup(f.mapToGlobal(QPoint(10, 10)));
  if (QTest::qWaitForWindowExposed(f.Connection1)) QTest::keyClick(f.Connection1, letter);
  else triggered = QStringLiteral("(the menu did not open)");
  for (const QMetaObject::Connection& c : heard) QObject::disconnect(c);
  return triggered;
}

}  // namespace

class TestBoardKeys : public QObject {
  Q_OBJECT

 private slots:
  void keysDropInTheirColumn_data() {
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<int>("column");
    for (int c = 1; c <= 7; ++c) QTest::addRow("digit %d", c) << Keys{Qt::Key_0 + c} << c;
    // The marker starts over the middle column.
    QTest::newRow("Return at the start") << Keys{Qt::Key_Return} << 4;
    QTest::newRow("right, right, Return") << Keys{Qt::Key_Right, Qt::Key_Right, Qt::Key_Return} << 6;
    QTest::newRow("left, Space") << Keys{Qt::Key_Left, Qt::Key_Space} << 3;
    QTest::newRow("Home, Down") << Keys{Qt::Key_Home, Qt::Key_Down} << 1;
    QTest::newRow("End, keypad Enter") << Keys{Qt::Key_End, Qt::Key_Enter} << 7;
    QTest::newRow("left past the edge") << Keys(8, Qt::Key_Left) + Keys{Qt::Key_Return} << 1;
    QTest::newRow("right past the edge") << Keys(8, Qt::Key_Right) + Keys{Qt::Key_Space} << 7;
    // The digit drops at once; the keys after it find the turn gone.
    QTest::newRow("digit, then arrows") << Keys{Qt::Key_2, Qt::Key_Right, Qt::Key_Return} << 2;
  }
  void keysDropInTheirColumn() {
    QFETCH(Keys, keys);
    QFETCH(int, column);
    Pair p;
    QVERIFY(p.Connect());
    TForm1& bob = *p.connector;  // Bob moves first
    press(bob.PaintBox1, keys);
    QCOMPARE(ownColumn(bob.Board, cellOwn), column);
    QVERIFY2(SpinUntil([&] { return ownColumn(p.listener->Board, cellOpponent) == column; }),
             "the move did not reach the other board");
    // The second drop of a row of keys found no turn: one piece only.
    QCOMPARE(pieces(bob.Board), 1);
  }

  void keysAreIgnoredWhenItIsNotThePlayersTurn_data() {
    QTest::addColumn<Keys>("keys");
    QTest::newRow("digit") << Keys{Qt::Key_4};
    QTest::newRow("Return") << Keys{Qt::Key_Return};
    QTest::newRow("arrow and Space") << Keys{Qt::Key_Left, Qt::Key_Space};
  }
  void keysAreIgnoredWhenItIsNotThePlayersTurn() {
    QFETCH(Keys, keys);
    Pair p;
    QVERIFY(p.Connect());
    TForm1& anna = *p.listener;  // Anna waits for Bob
    press(anna.PaintBox1, keys);
    QCOMPARE(pieces(anna.Board), 0);
    QCOMPARE(anna.GameState, gsOpponentTurn);
    // Bob's move still goes in and comes across: nothing of Anna's was sent.
    QTest::keyClick(p.connector->PaintBox1, Qt::Key_1);
    QVERIFY(SpinUntil([&] { return pieces(anna.Board) == 1; }));
    QCOMPARE(pieces(p.connector->Board), 1);
  }

  void aFullColumnTakesNothing() {
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    f->Match.Start(TSide::Own);
    for (int r = 1; r <= BoardRows; ++r) f->Board.at(3, r) = r % 2 ? cellOpponent : cellOwn;
    QTest::keyClick(f->PaintBox1, Qt::Key_3);
    QCOMPARE(f->GameState, gsOwnTurn);
    QCOMPARE(pieces(f->Board), BoardRows);
  }

  void modifiedKeysAreNotMoves_data() {
    QTest::addColumn<int>("modifier");
    QTest::newRow("Ctrl") << int(Qt::ControlModifier);
    QTest::newRow("Alt") << int(Qt::AltModifier);
  }
  void modifiedKeysAreNotMoves() {
    QFETCH(int, modifier);
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    f->Match.Start(TSide::Own);
    QTest::keyClick(f->PaintBox1, Qt::Key_4, Qt::KeyboardModifiers(modifier));
    QCOMPARE(pieces(f->Board), 0);
  }

  void markerNeverShowsWithoutFocus() {
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    TBoardAccess& access = *f->BoardAccess;
    // Keys sent straight to the board move the marker, but it has no focus.
    QTest::keyClick(f->PaintBox1, Qt::Key_Right);
    QCOMPARE(access.MarkerColumn(), 5);
    QVERIFY(!f->PaintBox1->hasFocus());
    QVERIFY(!access.MarkerShown());
    QVERIFY(focusByTab(*f, f->PaintBox1));
    QVERIFY(access.MarkerShown());
    QVERIFY(focusByTab(*f, f->Memo1));
    QVERIFY(!access.MarkerShown());
  }

  void aClickGivesTheBoardFocusWithoutTheMarker() {
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    QApplication::setActiveWindow(f.get());
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    f->Memo1->setFocus();
    QVERIFY(f->Memo1->hasFocus());
    // A click on column 2, outside any game: no move, but the keys.
    QTest::mouseClick(f->PaintBox1, Qt::LeftButton, {}, QPoint(86, 321));
    QVERIFY(f->PaintBox1->hasFocus());
    QVERIFY(!f->BoardAccess->MarkerShown());
    QCOMPARE(f->BoardAccess->MarkerColumn(), 2);
    // The first key shows it, on the clicked column.
    QTest::keyClick(f->PaintBox1, Qt::Key_Right);
    QVERIFY(f->BoardAccess->MarkerShown());
    QCOMPARE(f->BoardAccess->MarkerColumn(), 3);
  }

  void tabGoesBetweenBoardAndChatInput() {
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    QApplication::setActiveWindow(f.get());
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    // The window opens with the keys on the board; from the chat input:
    QCOMPARE(QApplication::focusWidget(), f->PaintBox1);
    f->Memo1->setFocus();
    QList<QWidget*> seen;
    for (int i = 0; i < 4; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      seen << QApplication::focusWidget();
    }
    QCOMPARE(seen, (QList<QWidget*>{f->PaintBox1, f->Memo1, f->PaintBox1, f->Memo1}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), f->PaintBox1);
    QVERIFY(f->BoardAccess->MarkerShown());
  }

  void sharedAccessLetterReachesTheEnabledItem_data() {
    QTest::addColumn<QList<bool>>("enabled");  // connect, disconnect, listen, stop listening
    QTest::addColumn<QString>("expected");
    QTest::newRow("not connected: Verbinden...") << QList<bool>{true, false, true, false} << "Connect1";
    QTest::newRow("connected: Verbinding verbreken") << QList<bool>{false, true, false, false} << "Disconnect1";
  }
  void sharedAccessLetterReachesTheEnabledItem() {
    QFETCH(QList<bool>, enabled);
    QFETCH(QString, expected);
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    f->SetMenuState(enabled[0], enabled[1], enabled[2], enabled[3]);
    QCOMPARE(letterChooses(*f, Qt::Key_V), expected);
    QVERIFY(!f->Connection1->isVisible());
  }

  void anUnsharedAccessLetterIsQtsOwn() {
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    QCOMPARE(letterChooses(*f, Qt::Key_Z), QStringLiteral("Listen1"));
  }
};

QTEST_MAIN(TestBoardKeys)
#include "tst_boardkeys.moc"
