// Undo and redo in the window, as a player uses them: against the computer
// (also while it thinks), with two players (a won game reopened, its score and
// statistics taken back), by menu and by key; greyed over the network, where
// nothing goes on the wire.
#include <QtTest>
#include <QComboBox>
#include <QMessageBox>
#include <QRadioButton>

#include "app/computerdialog.h"
#include "app/settings.h"
#include "app/statistics.h"
#include "board/boardaccess.h"
#include "game/computeropponent.h"
#include "pair.h"

namespace {

int pieces(const TBoard& b) {
  int n = 0;
  for (int c = 1; c <= 7; ++c)
    for (int r = 1; r <= 6; ++r) n += b.at(c, r) != cellEmpty;
  return n;
}

// The lowest empty cell of column c, pressed: whoever's turn it is.
void press(TForm1& f, int c) {
  int r = 1;
  while (r < 6 && f.Board.at(c, r) != cellEmpty) ++r;
  f.Session().PressAt(c, r);
}

std::unique_ptr<TForm1> twoPlayers(ModalAnswerer& modal) {
  auto f = MakeForm(modal, QStringLiteral("Anna"));
  StartTwoPlayers(*f, QStringLiteral("Bob"));
  return f;
}

bool activate(TForm1& f) {
  QApplication::setActiveWindow(&f);
  return QTest::qWaitForWindowActive(&f);
}

}  // namespace

class TestUndo : public QObject {
  Q_OBJECT

 private slots:
  void init() { TComputerOpponent::NaturalPauseMs = 0; }

  // Level 7 past its book: the player's move sets it searching, Ctrl+Z takes
  // the move back at once, and no late answer ever lands.
  void undoWhileTheComputerThinks() {
    ModalAnswerer modal;
    auto f = MakeForm(modal, QStringLiteral("Anna"));
    modal.ThenFor<TComputerDialog>([](QWidget* w) {
      auto* d = qobject_cast<TComputerDialog*>(w);
      d->ComboBox1->setCurrentIndex(d->ComboBox1->findData(7));
      d->RadioButton1->setChecked(true);
      d->accept();
    });
    f->Computer1->trigger();
    QVERIFY(modal.Idle());
    QVERIFY(!f->Undo1->isEnabled());  // nothing of the player's to take back
    for (int c : {4, 4, 3, 5, 2, 6}) {
      QTRY_COMPARE_WITH_TIMEOUT(f->GameState, gsOwnTurn, 60000);
      if (f->Board.at(c, 6) != cellEmpty) c = 1;
      press(*f, c);
    }
    QTRY_COMPARE_WITH_TIMEOUT(f->GameState, gsOwnTurn, 60000);
    const int before = pieces(f->Board);
    QCOMPARE(before, 12);
    QVERIFY(f->Undo1->isEnabled());
    press(*f, 7);
    QCOMPARE(f->GameState, gsOpponentTurn);
    QVERIFY(activate(*f));  // shortcuts go to the active window
    QTest::keyClick(f.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(pieces(f->Board), before);
    QCOMPARE(f->GameState, gsOwnTurn);
    QCOMPARE(f->BoardAccess->LastAnnouncement(), QStringLiteral("Zet teruggenomen. Jouw zet"));
    QTest::qWait(1500);
    QCOMPARE(pieces(f->Board), before);
    QCOMPARE(f->GameState, gsOwnTurn);
    // Once more: the computer's last reply and the move before it.
    QTest::keyClick(f.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(pieces(f->Board), before - 2);
    // Redo puts both back as they were; the computer is not asked again.
    QVERIFY(f->Redo1->isEnabled());
    QTest::keyClick(f.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(pieces(f->Board), before);
    QCOMPARE(f->GameState, gsOwnTurn);
    // And the move taken back first: now the computer answers it.
    f->Redo1->trigger();
    QCOMPARE(pieces(f->Board), before + 1);
    QVERIFY(!f->Redo1->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(pieces(f->Board), before + 2, 60000);
    QCOMPARE(modal.Unexpected(), 0);
  }

  // Anna wins in column 1; the undo reopens the game and takes the win off
  // the score and the statistics; the redo wins it again.
  void aWonGameTakenBackAndPlayedAgain() {
    ModalAnswerer modal;
    auto f = twoPlayers(modal);
    const QString id = Statistics::TwoPlayersId();
    modal.Then(ModalAnswerer::Accept());  // "Anna heeft gewonnen"
    for (int c : {1, 2, 1, 2, 1, 2, 1}) press(*f, c);
    QVERIFY(modal.Idle());
    QCOMPARE(StatusText(*f, 1), QStringLiteral("Anna 1 - Bob 0"));
    QCOMPARE(Settings::Tally(id), (Settings::TTally{1, 0, 0}));
    QVERIFY(f->Undo1->isEnabled());
    f->Undo1->trigger();
    QCOMPARE(f->GameState, gsOwnTurn);
    QCOMPARE(pieces(f->Board), 6);
    QVERIFY(f->WinLines.empty());
    QCOMPARE(StatusText(*f, 1), QStringLiteral("Anna 0 - Bob 0"));
    QCOMPARE(StatusText(*f), QStringLiteral("Status: Twee spelers op deze computer - Anna's zet"));
    QCOMPARE(Settings::Tally(id), Settings::TTally{});
    // One move per undo with two players.
    f->Undo1->trigger();
    QCOMPARE(pieces(f->Board), 5);
    QCOMPARE(StatusText(*f), QStringLiteral("Status: Twee spelers op deze computer - Bob's zet"));
    f->Redo1->trigger();
    modal.Then(ModalAnswerer::Accept());
    f->Redo1->trigger();
    QVERIFY(modal.Idle());
    QCOMPARE(modal.Seen.last(), QStringLiteral("Vierkolom | Anna heeft gewonnen"));
    QCOMPARE(StatusText(*f, 1), QStringLiteral("Anna 1 - Bob 0"));
    QCOMPARE(Settings::Tally(id), (Settings::TTally{1, 0, 0}));
    QVERIFY(!f->Redo1->isEnabled());
    QCOMPARE(modal.Unexpected(), 0);
  }

  // The wire has no undo: both items greyed on both sides, and a call that
  // comes anyway sends nothing and changes nothing.
  void greyedOverTheNetworkAndNothingSent() {
    Pair p;
    QVERIFY(p.Connect());
    TForm1& bob = *p.connector;
    TForm1& anna = *p.listener;
    press(bob, 4);
    QTRY_COMPARE(anna.GameState, gsOwnTurn);
    press(anna, 3);
    QTRY_COMPARE(bob.GameState, gsOwnTurn);
    for (TForm1* f : {&bob, &anna}) {
      QVERIFY(!f->Undo1->isEnabled());
      QVERIFY(!f->Redo1->isEnabled());
    }
    // Without the event loop in between, whatever Bob sends waits unread in
    // Anna's socket.
    bob.Session().Undo();
    bob.Session().Redo();
    QTest::qSleep(100);
    QCOMPARE(UnreadBytes(anna.Sock), std::size_t(0));
    QCOMPARE(pieces(bob.Board), 2);
    QCOMPARE(bob.GameState, gsOwnTurn);
    // The check sees bytes that are sent.
    bob.SendChat(QStringLiteral("Bob: hoi"));
    QTest::qSleep(100);
    QVERIFY(UnreadBytes(anna.Sock) > 0);
  }
};

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
