// Games at this computer: against the engine and two players at one window,
// through the same board, dialogs, score and status bar as a network game.
#include <QComboBox>
#include <QMessageBox>
#include <QRadioButton>
#include <QtTest>

#include "app/computerdialog.h"
#include "app/settings.h"
#include "app/statistics.h"
#include "app/tform5.h"
#include "board/boardgeometry.h"
#include "engine/book.h"
#include "engine/levels.h"
#include "game/computeropponent.h"
#include "pair.h"

namespace {

// A press in the middle of the lowest empty cell of column c.
void click(TForm1& f, int c) {
  const BoardGeometry g = BoardGeometry::For(f.PaintBox1->width(), f.PaintBox1->height());
  int r = 1;
  while (r < 6 && f.Board.at(c, r) != cellEmpty) ++r;
  QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, QPoint((g.Left(c) + g.Right(c)) / 2, (g.Top(r) + g.Bottom(r)) / 2));
}

int pieces(const TBoard& b, int32_t cell) {
  int n = 0;
  for (int c = 1; c <= 7; ++c)
    for (int r = 1; r <= 6; ++r) n += b.at(c, r) == cell;
  return n;
}

// Starts a game against the computer through its dialog.
void startComputerGame(TForm1& f, ModalAnswerer& modal, int level, bool computerBegins) {
  modal.ThenFor<TComputerDialog>([level, computerBegins](QWidget* w) {
    auto* d = qobject_cast<TComputerDialog*>(w);
    d->ComboBox1->setCurrentIndex(d->ComboBox1->findData(level));
    (computerBegins ? d->RadioButton2 : d->RadioButton1)->setChecked(true);
    d->accept();
  });
  f.Computer1->trigger();
}

// Anna's window, with Bob as the second player at it.
std::unique_ptr<TForm1> twoPlayers(ModalAnswerer& modal) {
  auto f = MakeForm(modal, QStringLiteral("Anna"));
  StartTwoPlayers(*f, QStringLiteral("Bob"));
  return f;
}

}  // namespace

class TestLocalGame : public QObject {
  Q_OBJECT

 private slots:
  void init() { TComputerOpponent::NaturalPauseMs = 0; }

  // The player begins and plays the first free column each turn until the game
  // ends; the computer answers every move, and the end is handled as ever.
  void wholeGameAgainstTheComputer_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("computerBegins");
    QTest::newRow("beginner, player begins") << 1 << false;
    QTest::newRow("perfect, computer begins") << 7 << true;
  }
  void wholeGameAgainstTheComputer() {
    QFETCH(int, level);
    QFETCH(bool, computerBegins);
    ModalAnswerer modal;
    auto f = MakeForm(modal, QStringLiteral("Anna"));
    startComputerGame(*f, modal, level, computerBegins);
    QTRY_COMPARE_WITH_TIMEOUT(f->GameState, gsOwnTurn, 120000);
    QCOMPARE(StatusText(*f), QStringLiteral("Status: Spel tegen de computer (niveau %1) - Jouw zet").arg(level));
    QCOMPARE(pieces(f->Board, cellOpponent), computerBegins ? 1 : 0);
    QVERIFY(f->Hint1->isEnabled());

    // Whatever ends the game, its box is answered, and the score read while it is open.
    QString result;
    bool drawBox = false;
    modal.ThenFor<QMessageBox>([&](QWidget* w) {
      if (qobject_cast<QMessageBox*>(w)->text().startsWith(QStringLiteral("Gelijkspel"))) drawBox = true;
      else result = QStringLiteral("won ") + StatusText(*f, 1);
      ModalAnswerer::Accept()(w);
    });
    modal.ThenFor<TForm5>([&](QWidget* w) {
      result = QStringLiteral("lost ") + StatusText(*f, 1);
      ModalAnswerer::Accept()(w);  // plays again
    });
    for (int turn = 0; turn < 21 && result.isEmpty() && f->GameState == gsOwnTurn; ++turn) {
      const int own = pieces(f->Board, cellOwn);
      int c = 1;
      while (f->Board.at(c, 6) != cellEmpty) ++c;
      click(*f, c);
      QCOMPARE(pieces(f->Board, cellOwn), own + 1);
      QTRY_VERIFY_WITH_TIMEOUT(f->GameState != gsOpponentTurn || !result.isEmpty(), 120000);
      if (f->GameState == gsOwnTurn && result.isEmpty())
        QCOMPARE(pieces(f->Board, cellOpponent), own + 1 + (computerBegins ? 1 : 0));
    }
    if (result.isEmpty()) {
      QTRY_VERIFY(drawBox);
      QCOMPARE(NewestLogLine(*f), QStringLiteral(":: Gelijkspel"));
    } else QVERIFY2(result == QStringLiteral("won Anna 1 - Computer 0") || result == QStringLiteral("lost Anna 0 - Computer 1"),
                  qPrintable(result));
    // The perfect computer never loses, and against first-free-column play it wins.
    if (level == 7) QCOMPARE(result, QStringLiteral("lost Anna 0 - Computer 1"));
    QCOMPARE(modal.Unexpected(), 0);
  }

  void hintNamesTheBestColumn() {
    if (!vk::engine::BookLookup(vk::engine::Position())) QSKIP("this build has no opening book");
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    startComputerGame(*f, modal, 7, false);
    QTRY_COMPARE(f->GameState, gsOwnTurn);
    f->Hint1->trigger();
    // The empty board: the first player wins with the 21st stone, in the middle.
    QTRY_COMPARE_WITH_TIMEOUT(StatusText(*f), QStringLiteral("Tip: kolom 4 - winst in 21 zetten"), 20000);
    QCOMPARE(f->HintColumn, 4);
    // Not in the chat log, where it stayed across games.
    QVERIFY(!f->Memo2->toPlainText().contains(QStringLiteral("Tip")));
    // The mark and the words go with the next move.
    click(*f, 4);
    QCOMPARE(f->HintColumn, 0);
    QVERIFY(!StatusText(*f).contains(QStringLiteral("Tip")));
  }

  void hintInWords_data() {
    QTest::addColumn<QString>("moves");
    QTest::addColumn<int>("score");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<bool>("outcomeKnown");
    QTest::addColumn<QString>("words");
    QTest::newRow("win, counted") << "" << 1 << true << false << "winst in 21 zetten";
    QTest::newRow("win at once") << "121212" << 18 << true << false << "winst in 1 zet";
    QTest::newRow("loss, counted") << "445" << -12 << true << false << "verlies in 8 zetten";
    QTest::newRow("loss at the next move") << "2252576253462244111563365343671351441" << -2 << true << false
                                           << "verlies in 1 zet";
    QTest::newRow("draw") << "52677675164321472411331752454" << 0 << true << false << "gelijkspel";
    QTest::newRow("win, not counted") << "14244417" << 1 << false << true << "winst";
    QTest::newRow("loss, not counted") << "1424441" << -1 << false << true << "verlies";
    QTest::newRow("draw, not counted") << "1424441" << 0 << false << true << "gelijkspel";
    QTest::newRow("nothing known") << "11" << 0 << false << false << "nog niet te overzien";
  }
  void hintInWords() {
    QFETCH(QString, moves);
    QFETCH(int, score);
    QFETCH(bool, exact);
    QFETCH(bool, outcomeKnown);
    QFETCH(QString, words);
    const std::optional<vk::engine::Position> p = vk::engine::Position::Parse(moves.toStdString());
    QVERIFY(p);
    vk::engine::Hint hint{4, score, exact, outcomeKnown};
    QCOMPARE(TForm1::HintOutcome(hint, *p), words);
  }

  // New and quitting while the computer is still to answer: its answer never
  // lands on the new game, and nothing hangs.
  void newAndQuitWhileTheComputerThinks() {
    TComputerOpponent::NaturalPauseMs = 300;
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    startComputerGame(*f, modal, 3, false);
    QTRY_COMPARE(f->GameState, gsOwnTurn);
    click(*f, 4);
    QCOMPARE(f->GameState, gsOpponentTurn);
    modal.Then(ModalAnswerer::Button(QMessageBox::Yes));
    f->New1->trigger();
    QTRY_VERIFY(modal.Idle());
    QCOMPARE(f->GameState, gsOwnTurn);
    QTest::qWait(600);
    QCOMPARE(pieces(f->Board, cellOwn) + pieces(f->Board, cellOpponent), 0);
    QCOMPARE(f->GameState, gsOwnTurn);

    click(*f, 3);
    f.reset();  // the window closes while the computer is to move
    QTest::qWait(400);
    QCOMPARE(modal.Unexpected(), 0);
  }

  // A turn of the computer's that lasts says so in the status, with a busy
  // pointer over the board; not at once, so that a quick answer does not
  // flash it. The notice goes with the turn: when the computer moves, or on
  // an undo.
  void aLongTurnSaysTheComputerThinks() {
    const int shownAfter = TForm1::ThinkingShownAfterMs;
    const auto restore = qScopeGuard([shownAfter] { TForm1::ThinkingShownAfterMs = shownAfter; });
    TForm1::ThinkingShownAfterMs = 200;
    TComputerOpponent::NaturalPauseMs = 1500;
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    startComputerGame(*f, modal, 2, false);
    QTRY_COMPARE(f->GameState, gsOwnTurn);
    const QString toMove = QStringLiteral("Status: Spel tegen de computer (niveau 2) - Computer's zet");
    const QString thinking = QStringLiteral("Status: Spel tegen de computer (niveau 2) - Computer denkt na…");

    click(*f, 4);
    QCOMPARE(StatusText(*f), toMove);
    QVERIFY(!f->PaintBox1->testAttribute(Qt::WA_SetCursor));
    QTRY_COMPARE_WITH_TIMEOUT(StatusText(*f), thinking, 1000);
    QCOMPARE(f->PaintBox1->cursor().shape(), Qt::BusyCursor);
    QTRY_COMPARE_WITH_TIMEOUT(f->GameState, gsOwnTurn, 5000);
    QCOMPARE(StatusText(*f), QStringLiteral("Status: Spel tegen de computer (niveau 2) - Jouw zet"));
    QVERIFY(!f->PaintBox1->testAttribute(Qt::WA_SetCursor));

    // An undo while it thinks takes the notice away with the move.
    click(*f, 3);
    QTRY_COMPARE_WITH_TIMEOUT(StatusText(*f), thinking, 1000);
    f->Undo1->trigger();
    QCOMPARE(f->GameState, gsOwnTurn);
    QVERIFY(!StatusText(*f).contains(QStringLiteral("denkt na")));
    QVERIFY(!f->PaintBox1->testAttribute(Qt::WA_SetCursor));
  }

  // "De computer begins" holds for every New and is proposed the next time;
  // with "Om de beurt beginnen" (remembered) the next game is the player's to open.
  void newAfterTheComputerBegins() {
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    startComputerGame(*f, modal, 1, true);
    QTRY_COMPARE(f->GameState, gsOwnTurn);
    click(*f, 4);
    QTRY_COMPARE(f->GameState, gsOwnTurn);
    modal.Then(ModalAnswerer::Button(QMessageBox::Yes));
    f->New1->trigger();
    QVERIFY(modal.Idle());
    QTRY_COMPARE(f->GameState, gsOwnTurn);
    QCOMPARE(pieces(f->Board, cellOpponent), 1);
    QCOMPARE(pieces(f->Board, cellOwn), 0);

    f->Alternate1->trigger();
    QVERIFY(Settings::AlternateFirstMove());
    modal.Then(ModalAnswerer::Button(QMessageBox::Yes));
    f->New1->trigger();
    QVERIFY(modal.Idle());
    QCOMPARE(f->GameState, gsOwnTurn);
    QCOMPARE(pieces(f->Board, cellOpponent), 0);

    bool proposed = false;
    modal.ThenFor<TComputerDialog>([&proposed](QWidget* w) {
      proposed = qobject_cast<TComputerDialog*>(w)->RadioButton2->isChecked();
      qobject_cast<QDialog*>(w)->reject();
    });
    f->Computer1->trigger();
    QVERIFY(modal.Idle());
    QVERIFY(proposed);
    QCOMPARE(modal.Unexpected(), 0);
  }

  // Two people at one window: each click is the move of whoever's turn it is.
  // They fill the board without a four: a draw.
  void twoPlayersDraw() {
    ModalAnswerer modal;
    auto f = twoPlayers(modal);
    modal.ThenFor<QMessageBox>(ModalAnswerer::Accept());
    QCOMPARE(f->GameState, gsOwnTurn);
    QCOMPARE(StatusText(*f), QStringLiteral("Status: Twee spelers op deze computer - Anna's zet"));
    QVERIFY(!f->Hint1->isEnabled());
    const QByteArray draw = "311214112132322263633444455657555767747676";
    for (int i = 0; i < draw.size(); ++i) {
      click(*f, draw[i] - '0');
      if (i == 0) QCOMPARE(StatusText(*f), QStringLiteral("Status: Twee spelers op deze computer - Bob's zet"));
    }
    QCOMPARE(pieces(f->Board, cellOwn), 21);
    QCOMPARE(pieces(f->Board, cellOpponent), 21);
    QCOMPARE(f->GameState, gsStopped);
    QCOMPARE(NewestLogLine(*f), QStringLiteral(":: Gelijkspel"));
    // A draw ends with a box, as a win does.
    QTRY_VERIFY(modal.Idle());
    QCOMPARE(modal.Seen.last(), QStringLiteral("Vierkolom | Gelijkspel: het bord is vol en niemand heeft vier op een rij"));
    QCOMPARE(StatusText(*f, 1), QStringLiteral("Anna 0 - Bob 0"));
    // A stopped game: New asks nothing.
    f->New1->trigger();
    QCOMPARE(f->GameState, gsOwnTurn);
    QCOMPARE(pieces(f->Board, cellOwn), 0);
    QCOMPARE(modal.Unexpected(), 0);
  }

  void twoPlayersWin() {
    ModalAnswerer modal;
    auto f = twoPlayers(modal);
    // Anna 1, Bob 2, Anna 1, Bob 2, Anna 1, Bob 2, Anna 5, Bob 2: Bob wins.
    modal.ThenFor<TForm5>(ModalAnswerer::Reject());
    for (int c : {1, 2, 1, 2, 1, 2, 5, 2}) click(*f, c);
    QTRY_VERIFY(modal.Idle());
    QCOMPARE(modal.Seen.last(), QStringLiteral("Nogmaals spelen | "));
    // "Stoppen" plays no more, but the lost game stays on the board, with
    // its names and score, until the player starts another.
    QCOMPARE(f->GameState, gsStopped);
    QCOMPARE(pieces(f->Board, cellOpponent), 4);
    QCOMPARE(f->OpponentName, QStringLiteral("Bob"));
    QCOMPARE(StatusText(*f, 1), QStringLiteral("Anna 0 - Bob 1"));
    QVERIFY(StatusText(*f).startsWith(QStringLiteral("Status: Twee spelers op deze computer")));
    QVERIFY(f->Review1->isEnabled());
    f->New1->trigger();  // nothing runs: no question
    QCOMPARE(pieces(f->Board, cellOpponent), 0);
    QCOMPARE(modal.Unexpected(), 0);
  }

  // A network game and a game at this computer never run at once.
  void computerGameWhileConnectedAsksFirst() {
    Pair p;
    QVERIFY(p.Connect());
    TForm1& a = *p.connector;
    p.modal.ThenFor<TComputerDialog>(ModalAnswerer::Accept());
    p.modal.ThenFor<QMessageBox>(ModalAnswerer::Button(QMessageBox::No));
    a.Computer1->trigger();
    QTRY_VERIFY(p.modal.Idle());
    QCOMPARE(a.ConnState, csConnected);
    QVERIFY(!a.Opponent->AtThisComputer());

    p.modal.ThenFor<TComputerDialog>(ModalAnswerer::Accept());
    p.modal.ThenFor<QMessageBox>(ModalAnswerer::Button(QMessageBox::Yes));
    a.Computer1->trigger();
    QTRY_VERIFY(p.modal.Idle());
    QCOMPARE(a.ConnState, csNotConnected);
    QVERIFY(a.Opponent->AtThisComputer());
    QTRY_COMPARE(p.listener->ConnState, csNotConnected);
    QCOMPARE(NewestLogLine(*p.listener), QStringLiteral(":: Bob heeft opgehouden"));
    QCOMPARE(p.modal.Unexpected(), 0);
  }

  // The demo: the computer plays both sides, game after game, with no box
  // and no score kept; a key ends it, and the player's name is back.
  void theDemoPlaysBothSidesUntilAKey() {
    ModalAnswerer modal;
    auto f = MakeForm(modal, QStringLiteral("Anna"));
    const int pace = TForm1::DemoPaceMs;
    TForm1::DemoPaceMs = 5;
    f->StartDemo(1, 2);
    QVERIFY(f->DemoRunning());
    QCOMPARE(f->PlayerName, QStringLiteral("Computer 1"));
    QCOMPARE(f->OpponentName, QStringLiteral("Computer 2"));
    QVERIFY(StatusText(*f).contains(QStringLiteral("Demo: niveau 1 tegen niveau 2")));
    // Through a first game and into the next: the moves start again from one.
    size_t most = 0;
    bool secondGame = false;
    QTRY_VERIFY_WITH_TIMEOUT(([&] {
                               const size_t n = f->Match.Moves().size();
                               if (n < most && n > 0) secondGame = true;
                               most = std::max(most, n);
                               return secondGame;
                             }()),
                             60000);
    QCOMPARE(pieces(f->Board, cellOwn) + pieces(f->Board, cellOpponent), int(f->Match.Moves().size()));
    QVERIFY(Statistics::Rows().isEmpty());
    QCOMPARE(modal.Unexpected(), 0);

    QTest::keyClick(f->PaintBox1, Qt::Key_Escape);
    QTRY_VERIFY(!f->DemoRunning());
    TForm1::DemoPaceMs = pace;
    QCOMPARE(f->PlayerName, QStringLiteral("Anna"));
    QCOMPARE(f->GameState, gsNoGame);
    QCOMPARE(StatusText(*f), QStringLiteral("Status: Niet verbonden"));
    QTest::qWait(100);  // nothing the two computers were thinking arrives any more
    QCOMPARE(pieces(f->Board, cellOwn) + pieces(f->Board, cellOpponent), 0);
  }
};

QTEST_MAIN(TestLocalGame)
#include "tst_localgame.moc"
