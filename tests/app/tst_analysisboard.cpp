// The analysis board in the window: on in games at this computer, greyed in a
// network game; a move cancels the search of the position before it; a pasted
// position is played on, a wrong one is refused with its reason; the review
// opens on the game's moves.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QtTest>

#include "app/computerdialog.h"
#include "app/reviewdialog.h"
#include "app/settings.h"
#include "board/analysisrow.h"
#include "game/analysisworker.h"
#include "game/computeropponent.h"
#include "pair.h"

namespace {

// Anna's window, with Bob as the second player at it, and the analysis on.
std::unique_ptr<TForm1> twoPlayers(ModalAnswerer& modal) {
  auto f = MakeForm(modal, QStringLiteral("Anna"));
  StartTwoPlayers(*f, QStringLiteral("Bob"));
  f->Analysis1->trigger();
  return f;
}

QString Row(const TForm1& f) {
  QStringList cells;
  for (int c = 1; c <= 7; ++c) cells << f.AnalysisRow->CellText(c);
  return cells.join('|');
}

bool Settled(const TForm1& f) {
  for (int c = 1; c <= 7; ++c)
    if (f.AnalysisRow->CellTone(c) == TAnalysisRow::TTone::Pending) return false;
  return !f.AnalysisWorker->Busy();
}

// Pastes `text` as the player would: through the clipboard and the menu.
void paste(TForm1& f, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  f.PastePosition1->trigger();
}

std::string Digits(const TForm1& f) {
  std::string d;
  for (const TPlayedMove& m : f.Match.Moves()) d += char('0' + m.Column);
  return d;
}

}  // namespace

class TestAnalysisBoard : public QObject {
  Q_OBJECT

 private slots:
  void init() { TComputerOpponent::NaturalPauseMs = 0; }

  // The toggle is remembered; the empty board's values come from the book.
  void onAtThisComputer() {
    ModalAnswerer modal;
    auto f = MakeForm(modal, QStringLiteral("Anna"));
    StartTwoPlayers(*f, QStringLiteral("Bob"));
    QVERIFY(f->Analysis1->isEnabled());
    QVERIFY(!f->Analysis1->isChecked());
    QVERIFY(!f->AnalysisRow->isVisible());
    const int boardHeight = f->PaintBox1->height();
    f->Analysis1->trigger();
    QVERIFY(Settings::Analysis());
    QVERIFY(f->AnalysisRow->isVisible());
    // The row takes its room from the board, under every column.
    QVERIFY(f->PaintBox1->height() < boardHeight);
    QCOMPARE(f->AnalysisRow->width(), f->PaintBox1->width());
    QTRY_VERIFY_WITH_TIMEOUT(Settled(*f), 30000);
    QCOMPARE(Row(*f), QString("verlies 20|verlies 21|gelijkspel|winst 21|gelijkspel|verlies 21|verlies 20"));
    QCOMPARE(f->AnalysisRow->CellTone(4), TAnalysisRow::TTone::Win);
    QCOMPARE(f->AnalysisRow->CellTone(3), TAnalysisRow::TTone::Draw);
    QCOMPARE(f->AnalysisRow->CellTone(1), TAnalysisRow::TTone::Loss);
    // Off again: the row goes, and the choice is kept.
    f->Analysis1->trigger();
    QVERIFY(!Settings::Analysis());
    QVERIFY(!f->AnalysisRow->isVisible());
  }

  // A move while the analysis runs: what was being searched is dropped, and
  // only the new position's values reach the row. From 4455 column 3 wins at
  // once and costs nothing; the other columns take seconds. After 44553 every
  // column loses at once.
  // A column the analysis could not settle says so in a word, which the
  // row's tooltip explains; a lone "?" told the player nothing.
  void anUnsettledColumnIsNamed() {
    const vk::engine::Position p;
    vk::engine::ColumnValue unknown;
    unknown.column = 4;
    unknown.kind = vk::engine::ColumnValue::Unknown;
    QCOMPARE(TAnalysisRow::ValueText(unknown, p), QStringLiteral("onbekend"));
    TAnalysisRow row;
    QVERIFY(row.toolTip().contains(QStringLiteral("\"onbekend\"")));
    vk::engine::ColumnValue draw = unknown;
    draw.kind = vk::engine::ColumnValue::Exact;
    QCOMPARE(TAnalysisRow::ValueText(draw, p), QStringLiteral("gelijkspel"));  // as Tip says it
  }

  void aMoveCancelsTheSearch() {
    ModalAnswerer modal;
    auto f = twoPlayers(modal);
    paste(*f, "4455");
    QCOMPARE(Digits(*f), std::string("4455"));
    QTRY_VERIFY_WITH_TIMEOUT(f->AnalysisRow->CellText(3) == "winst 2", 30000);
    QVERIFY(f->AnalysisWorker->Busy());
    QList<int> after;
    connect(f->AnalysisWorker, &TAnalysisWorker::ColumnKnown, this,
            [&after](const vk::engine::ColumnValue& v) { after << v.score; });
    QElapsedTimer clock;
    clock.start();
    f->PlacePiece(3, 1);
    QCOMPARE(Digits(*f), std::string("44553"));
    QTRY_VERIFY_WITH_TIMEOUT(Settled(*f), 30000);
    QCOMPARE(Row(*f), QString("verlies 1|verlies 1|verlies 1|verlies 1|verlies 1|verlies 1|verlies 1"));
    QCOMPARE(after.size(), 7);
    for (int score : after) QCOMPARE(score, -18);
    // Nothing of the old search came after the move, however long it would have run.
    QTest::qWait(200);
    QCOMPARE(after.size(), 7);
  }

  // A new game cancels too: the empty board's values, at once.
  void aNewGameCancelsTheSearch() {
    ModalAnswerer modal;
    auto f = twoPlayers(modal);
    paste(*f, "4455");
    QTRY_VERIFY_WITH_TIMEOUT(f->AnalysisRow->CellText(3) == "winst 2", 30000);
    modal.Then(ModalAnswerer::Accept());  // yes, stop this game
    f->New1->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(Settled(*f), 30000);
    QCOMPARE(f->AnalysisRow->CellText(4), QString("winst 21"));
  }

  // In a network game the analysis would be cheating: greyed, unchecked and
  // hidden while the game runs, whatever the player chose; pasting is off.
  void greyedInANetworkGame() {
    Pair pair;
    QVERIFY(pair.Connect());
    for (TForm1* f : {pair.listener.get(), pair.connector.get()}) {
      Settings::SetAnalysis(true);
      Settings::SetShowLine(true);
      f->UpdateStatus();
      QVERIFY(f->Match.Running());
      // Nor the coach: no line of best play, no puzzles, no lesson meanwhile.
      QVERIFY(!f->Line1->isEnabled());
      QVERIFY(!f->Line1->isChecked());
      QVERIFY(f->PaintBox1->Ghosts.empty());
      QVERIFY(!f->LineWorker->Busy());
      QVERIFY(!f->Puzzles1->isEnabled());
      QVERIFY(!f->Learn1->isEnabled());
      QVERIFY(!f->Analysis1->isEnabled());
      QVERIFY(!f->Analysis1->isChecked());
      QVERIFY(!f->AnalysisRow->isVisible());
      QVERIFY(!f->AnalysisWorker->Busy());
      QVERIFY(!f->PastePosition1->isEnabled());
      QVERIFY(!f->Review1->isEnabled());
    }
    // A move goes through as ever, and still nothing is analysed.
    pair.connector->PlacePiece(4, 1);
    QTRY_COMPARE(pair.listener->Board.at(4, 1), cellOpponent);
    QVERIFY(!pair.listener->AnalysisRow->isVisible());
    QVERIFY(pair.listener->PaintBox1->Ghosts.empty());
    QVERIFY(!pair.listener->AnalysisWorker->Busy());
    QVERIFY(Settings::Analysis());
    // Once the game is over (here: the connection ends), it can be reviewed;
    // the review works from the moves this window knows.
    pair.listener->PlacePiece(5, 1);
    QTRY_COMPARE(pair.connector->Board.at(5, 1), cellOpponent);
    pair.connector->Disconnect1Click();
    QTRY_COMPARE(pair.listener->ConnState, csNotConnected);
    for (TForm1* f : {pair.listener.get(), pair.connector.get()}) {
      QVERIFY(f->Review1->isEnabled());
      QVERIFY(f->Analysis1->isEnabled());
      QVERIFY(!f->AnalysisRow->isVisible());
      int rows = 0;
      pair.modal.ThenFor<TReviewDialog>([&rows](QWidget* w) {
        auto* review = qobject_cast<TReviewDialog*>(w);
        rows = review->ListBox1->count();
        review->reject();
      });
      f->Review1->trigger();
      QVERIFY(pair.modal.Idle());
      QCOMPARE(rows, 3);  // the start and the two moves
    }
  }

  // Against the computer: the pasted position is played on, the player to
  // move; copying gives back the same digits.
  void pasteAgainstTheComputer() {
    ModalAnswerer modal;
    auto f = MakeForm(modal, QStringLiteral("Anna"));
    modal.ThenFor<TComputerDialog>([](QWidget* w) { qobject_cast<TComputerDialog*>(w)->accept(); });
    f->Computer1->trigger();
    paste(*f, " 4453\n");
    QCOMPARE(Digits(*f), std::string("4453"));
    QCOMPARE(f->GameState, gsOwnTurn);
    QVERIFY(f->Opponent->AtThisComputer());
    // The player's stones are the side to move's: the first player's here.
    QCOMPARE(f->Board.at(4, 1), cellOwn);
    QCOMPARE(f->Board.at(4, 2), cellOpponent);
    QCOMPARE(f->Board.at(3, 1), cellOpponent);
    f->CopyPosition1->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("4453"));
    // The computer answers from the pasted position.
    f->PlacePiece(4, 3);
    QTRY_COMPARE_WITH_TIMEOUT(int(f->Match.Moves().size()), 6, 10000);
    QCOMPARE(f->GameState, gsOwnTurn);
  }

  // A wrong text: the reason in a box, the board and the game untouched.
  void pasteRefused_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a letter") << "44x5" << "zet 3 ('x') is geen kolom 1-7";
    QTest::newRow("a full column") << "1111111" << "zet 7 ('1'): kolom 1 is vol";
    QTest::newRow("a finished game") << "1212121" << "het spel is al uit";
    QTest::newRow("nothing") << "" << "het klembord bevat geen tekst";
    QTest::newRow("only blanks and breaks") << " \n\t" << "het klembord bevat geen tekst";
    QTest::newRow("a letter among blanks") << "4 4\nx 5" << "zet 3 ('x') is geen kolom 1-7";
  }
  void pasteRefused() {
    QFETCH(QString, text);
    QFETCH(QString, reason);
    ModalAnswerer modal;
    auto f = twoPlayers(modal);
    f->PlacePiece(4, 1);
    const TBoard before = f->Board;
    modal.Then(ModalAnswerer::Accept());
    paste(*f, text);
    QVERIFY(modal.Idle());
    QCOMPARE(modal.Seen.size(), 1);
    QVERIFY2(modal.Seen.front().contains(reason), qPrintable(modal.Seen.front()));
    QCOMPARE(Digits(*f), std::string("4"));
    QVERIFY(memcmp(&before, &f->Board, sizeof before) == 0);
    QCOMPARE(f->GameState, gsOpponentTurn);
  }

  // Out of network play a pasted position becomes a game of two players here.
  void pasteWithoutAGame() {
    ModalAnswerer modal;
    auto f = MakeForm(modal, QStringLiteral("Anna"));
    const auto prompt = TForm1::SecondNamePrompt;
    TForm1::SecondNamePrompt = [](QWidget*, const QString&) { return QStringLiteral("Bob"); };
    paste(*f, "444");
    TForm1::SecondNamePrompt = prompt;
    QVERIFY(f->Opponent->AtThisComputer());
    QVERIFY(f->Opponent->MovesByClick());
    QCOMPARE(f->OpponentName, QString("Bob"));
    QCOMPARE(Digits(*f), std::string("444"));
    QCOMPARE(f->GameState, gsOwnTurn);
  }

  // Partij bekijken opens on the game's moves, named by who played them.
  void reviewOpensOnTheGame() {
    ModalAnswerer modal;
    auto f = twoPlayers(modal);
    f->PlacePiece(4, 1);
    f->OnOpponentMove(4);
    f->PlacePiece(5, 1);
    QVERIFY(f->Review1->isEnabled());
    QStringList rows;
    modal.ThenFor<TReviewDialog>([&rows](QWidget* w) {
      auto* review = qobject_cast<TReviewDialog*>(w);
      for (int i = 0; i < review->ListBox1->count(); ++i) rows << review->ListBox1->item(i)->text();
      review->reject();
    });
    f->Review1->trigger();
    QVERIFY(modal.Idle());
    // (A move may already carry its mark behind it when the game's outcomes come in.)
    const QStringList expected{"Beginstelling", "1. Anna: kolom 4", "2. Bob: kolom 4", "3. Anna: kolom 5"};
    QCOMPARE(rows.size(), expected.size());
    for (int i = 0; i < rows.size(); ++i) QVERIFY2(rows[i].startsWith(expected[i]), qPrintable(rows[i]));
  }
};

QTEST_MAIN(TestAnalysisBoard)
#include "tst_analysisboard.moc"
