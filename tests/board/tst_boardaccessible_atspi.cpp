// The board, the status bar and the chat log as a screen reader finds them
// through Qt's accessibility interfaces: names and states of every column and
// cell after a few moves, and what is announced as the game goes. Run with the
// desktop's accessibility bus (tests/support/atspi_session.sh), so that Qt's
// bridge is on, as when a screen reader runs.
#include <QtTest>
#include <QAccessible>
#include <QPlainTextEdit>

#include "board/boardaccess.h"
#include "pair.h"
#include "platform/vclwidgets.h"

namespace {

// Every change a screen reader would hear of, as (object, kind, text).
struct Heard {
  QObject* object;
  QAccessible::Event kind;
  QString text;
};
std::vector<Heard> heard;

void listen(QAccessibleEvent* event) {
  QString text;
  if (event->type() == QAccessible::TextInserted)
    text = static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
  else if (QAccessibleInterface* iface = event->accessibleInterface())
    text = event->type() == QAccessible::DescriptionChanged ? iface->text(QAccessible::Description)
                                                            : iface->text(QAccessible::Name);
  heard.push_back({event->object(), event->type(), text});
}

QStringList heardFrom(QObject* object, QAccessible::Event kind) {
  QStringList out;
  for (const Heard& h : heard)
    if (h.object == object && h.kind == kind) out << h.text;
  return out;
}

QAccessibleInterface* board(TForm1& f) { return QAccessible::queryAccessibleInterface(f.PaintBox1); }

// Column c (1..7), row r (1 at the bottom): the cells are read from the top row down.
QAccessibleInterface* cell(TForm1& f, int c, int r) { return board(f)->child(c - 1)->child(BoardRows - r); }

}  // namespace

class TestBoardAccessible : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY2(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000),
             "Qt's accessibility bridge did not switch on: is the accessibility bus running?");
    // Every change Qt would send the screen reader comes here instead.
    QAccessible::installUpdateHandler(listen);
  }
  void init() { heard.clear(); }

  void theBoardIsATableOfColumnsAndCells() {
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    QAccessibleInterface* b = board(*f);
    QVERIFY(b && b->isValid());
    QCOMPARE(b->role(), QAccessible::Table);
    QCOMPARE(b->text(QAccessible::Name), QStringLiteral("Speelbord"));
    QVERIFY(!b->text(QAccessible::Help).isEmpty());
    QCOMPARE(b->childCount(), BoardColumns);
    for (int c = 1; c <= BoardColumns; ++c) {
      QAccessibleInterface* column = b->child(c - 1);
      QCOMPARE(column->role(), QAccessible::Column);
      QCOMPARE(column->parent(), b);
      QCOMPARE(b->indexOfChild(column), c - 1);
      QCOMPARE(column->text(QAccessible::Name), QStringLiteral("kolom %1").arg(c));
      QCOMPARE(column->childCount(), BoardRows);
      for (int r = 1; r <= BoardRows; ++r) {
        QAccessibleInterface* x = cell(*f, c, r);
        QCOMPARE(x->role(), QAccessible::Cell);
        QCOMPARE(x->parent(), column);
        QCOMPARE(x->text(QAccessible::Name), QStringLiteral("kolom %1, rij %2: leeg").arg(c).arg(r));
        // Where the cell is on the screen finds it again.
        const QPoint middle = x->rect().center();
        QCOMPARE(b->childAt(middle.x(), middle.y()), column);
        QCOMPARE(column->childAt(middle.x(), middle.y()), x);
      }
    }
  }

  void namesAndStatesAfterAFewMoves() {
    Pair p;
    QVERIFY(p.Connect());
    TForm1& anna = *p.listener;
    TForm1& bob = *p.connector;
    // Bob 4, Anna 4, Bob 4, Anna 5: both boards agree, each from its side.
    const int moves[] = {4, 4, 4, 5};
    for (int i = 0; i < 4; ++i) {
      TForm1& mover = i % 2 ? anna : bob;
      TForm1& other = i % 2 ? bob : anna;
      QTest::keyClick(mover.PaintBox1, Qt::Key(Qt::Key_0 + moves[i]));
      QVERIFY(SpinUntil([&] { return other.GameState == gsOwnTurn; }));
    }
    QCOMPARE(cell(bob, 4, 1)->text(QAccessible::Name), QStringLiteral("kolom 4, rij 1: geel"));
    QCOMPARE(cell(bob, 4, 2)->text(QAccessible::Name), QStringLiteral("kolom 4, rij 2: rood"));
    QCOMPARE(cell(bob, 4, 3)->text(QAccessible::Name), QStringLiteral("kolom 4, rij 3: geel"));
    QCOMPARE(cell(bob, 5, 1)->text(QAccessible::Name), QStringLiteral("kolom 5, rij 1: rood"));
    QCOMPARE(cell(bob, 4, 4)->text(QAccessible::Name), QStringLiteral("kolom 4, rij 4: leeg"));
    QCOMPARE(cell(anna, 4, 1)->text(QAccessible::Name), QStringLiteral("kolom 4, rij 1: rood"));
    QCOMPARE(cell(anna, 5, 1)->text(QAccessible::Name), QStringLiteral("kolom 5, rij 1: geel"));
    // Anna's marker followed her last key; Bob's stayed where his took it.
    QVERIFY(board(anna)->child(4)->state().selected);
    QVERIFY(!board(anna)->child(3)->state().selected);
    QVERIFY(board(bob)->child(3)->state().selected);
    QVERIFY(!board(bob)->child(3)->state().disabled);

    // A full column is out of use.
    bob.Board.at(2, 1) = bob.Board.at(2, 3) = bob.Board.at(2, 5) = cellOwn;
    bob.Board.at(2, 2) = bob.Board.at(2, 4) = bob.Board.at(2, 6) = cellOpponent;
    QVERIFY(board(bob)->child(1)->state().disabled);
    QCOMPARE(board(bob)->child(1)->text(QAccessible::Description), QStringLiteral("vol"));
  }

  void theFocusedColumnIsTheMarkers() {
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    // Without a window manager, the window asks the X server for the focus itself.
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    // The window opens with the keys on the board; with them in the chat
    // input no column has the focus.
    f->Memo1->setFocus(Qt::TabFocusReason);
    QVERIFY(QTest::qWaitFor([&] { return f->Memo1->hasFocus(); }, 2000));
    QCOMPARE(board(*f)->focusChild(), nullptr);
    f->PaintBox1->setFocus(Qt::TabFocusReason);
    QVERIFY(QTest::qWaitFor([&] { return f->PaintBox1->hasFocus(); }, 2000));
    QTest::keyClick(f->PaintBox1, Qt::Key_Left);
    QCOMPARE(board(*f)->focusChild(), board(*f)->child(2));
    QVERIFY(board(*f)->child(2)->state().focused);
    QVERIFY(!board(*f)->child(3)->state().focused);
    // Moving the marker tells the screen reader which column has the focus.
    bool told = false;
    for (const Heard& h : heard) told |= h.object == f->PaintBox1 && h.kind == QAccessible::Focus;
    QVERIFY(told);
  }

  void movesAndResultsAreAnnounced() {
    Pair p;
    QVERIFY(p.Connect());
    TForm1& anna = *p.listener;
    TForm1& bob = *p.connector;
    heard.clear();  // the game the connection started; see aNewGameIsAnnounced
    QTest::keyClick(bob.PaintBox1, Qt::Key_4);
    QVERIFY(SpinUntil([&] { return anna.GameState == gsOwnTurn; }));
    QCOMPARE(heardFrom(bob.PaintBox1, QAccessible::DescriptionChanged),
             QStringList{"Jij: kolom 4, rij 1. Anna's zet"});
    QCOMPARE(heardFrom(anna.PaintBox1, QAccessible::DescriptionChanged),
             QStringList{"Bob: kolom 4, rij 1. Jouw zet"});
    // The status bar says the turn changed.
    QVERIFY2(heardFrom(anna.StatusBar1, QAccessible::NameChanged).join('|').contains("Jouw zet"),
             qPrintable(heardFrom(anna.StatusBar1, QAccessible::NameChanged).join('|')));

    // Bob wins in column 1 with Anna playing column 2: his box and her
    // dialog are answered as a player would.
    heard.clear();
    p.modal.ThenFor<QMessageBox>(ModalAnswerer::Accept());
    p.modal.ThenFor<QDialog>(ModalAnswerer::Reject());
    for (int i = 0; i < 3; ++i) {
      QTest::keyClick(anna.PaintBox1, Qt::Key_2);
      QVERIFY(SpinUntil([&] { return bob.GameState == gsOwnTurn; }));
      QTest::keyClick(bob.PaintBox1, Qt::Key_4);
      if (i < 2) QVERIFY(SpinUntil([&] { return anna.GameState == gsOwnTurn; }));
    }
    QVERIFY(SpinUntil([&] { return p.modal.Idle(); }, 10000));
    const QStringList bobHeard = heardFrom(bob.PaintBox1, QAccessible::DescriptionChanged);
    QVERIFY(!bobHeard.isEmpty());
    QCOMPARE(bobHeard.last(), QStringLiteral("Jij: kolom 4, rij 4. Je hebt gewonnen"));
    const QStringList annaHeard = heardFrom(anna.PaintBox1, QAccessible::DescriptionChanged);
    QVERIFY(!annaHeard.isEmpty());
    QCOMPARE(annaHeard.last(), QStringLiteral("Bob: kolom 4, rij 4. Je hebt verloren"));
  }

  void aScreenReaderFindsTheBoardOverAtSpi() {
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    f->Match.Start(TSide::Own);
    QTest::keyClick(f->PaintBox1, Qt::Key_4);
    f->OnOpponentMove(4);
    QTest::keyClick(f->PaintBox1, Qt::Key_5);
    f->PaintBox1->setFocus(Qt::TabFocusReason);
    QVERIFY(QTest::qWaitFor([&] { return f->PaintBox1->hasFocus(); }, 2000));

    // Another process reads the tree over the accessibility bus, as a screen
    // reader does; this one answers it from its event loop meanwhile.
    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/python3"), {QFINDTESTDATA("helper_atspi_tree.py"),
                                                      QString::number(QCoreApplication::applicationPid()),
                                                      QStringLiteral("Speelbord")});
    QVERIFY2(SpinUntil([&] { return reader.state() == QProcess::NotRunning; }, 60000), "the reader did not finish");
    const QString err = QString::fromUtf8(reader.readAllStandardError());
    QVERIFY2(reader.exitCode() == 0, qPrintable(err));
    const QStringList lines = QString::fromUtf8(reader.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + BoardColumns * (1 + BoardRows));
    QCOMPARE(lines[0], QStringLiteral("0 table | Speelbord | enabled,focusable,focused"));
    const auto column = [&](int c) { return lines[1 + (c - 1) * (1 + BoardRows)]; };
    const auto cellLine = [&](int c, int r) { return lines[1 + (c - 1) * (1 + BoardRows) + 1 + BoardRows - r]; };
    QCOMPARE(column(5), QStringLiteral("1 column | kolom 5 | enabled,focusable,focused,selected"));
    QCOMPARE(column(4), QStringLiteral("1 column | kolom 4 | enabled,focusable"));
    QCOMPARE(cellLine(4, 1), QStringLiteral("2 cell | kolom 4, rij 1: geel | enabled,read-only"));
    QCOMPARE(cellLine(4, 2), QStringLiteral("2 cell | kolom 4, rij 2: rood | enabled,read-only"));
    QCOMPARE(cellLine(5, 1), QStringLiteral("2 cell | kolom 5, rij 1: geel | enabled,read-only"));
    QCOMPARE(cellLine(7, 6), QStringLiteral("2 cell | kolom 7, rij 6: leeg | enabled,read-only"));
  }

  void aNewGameIsAnnounced() {
    Pair p;
    QVERIFY(p.Connect());
    heard.clear();
    p.connector->StartNewGame();
    QVERIFY(SpinUntil([&] { return !heardFrom(p.listener->PaintBox1, QAccessible::DescriptionChanged).isEmpty(); }));
    QCOMPARE(heardFrom(p.connector->PaintBox1, QAccessible::DescriptionChanged),
             QStringList{"Nieuw spel. Jouw zet"});
    QCOMPARE(heardFrom(p.listener->PaintBox1, QAccessible::DescriptionChanged),
             QStringList{"Nieuw spel. Bob's zet"});
  }

  void chatLinesAreAnnounced() {
    Pair p;
    QVERIFY(p.Connect());
    heard.clear();
    p.connector->Memo1->setPlainText(QStringLiteral("Hallo Anna"));
    QTest::keyClick(p.connector->Memo1, Qt::Key_Return);
    QVERIFY(SpinUntil([&] { return NewestLogLine(*p.listener) == QStringLiteral("Bob: Hallo Anna"); }));
    QVERIFY(heardFrom(p.listener->Memo2, QAccessible::TextInserted).join('|').contains("Bob: Hallo Anna"));
    QVERIFY(heardFrom(p.connector->Memo2, QAccessible::TextInserted).join('|').contains("Bob: Hallo Anna"));
    QCOMPARE(QAccessible::queryAccessibleInterface(p.listener->Memo2)->text(QAccessible::Name),
             QStringLiteral("Chatberichten"));
  }
};

QTEST_MAIN(TestBoardAccessible)
#include "tst_boardaccessible_atspi.moc"
