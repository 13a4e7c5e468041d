// The coach at the window: Leer van je fouten on a recorded game (a right
// column praised, a wrong one refuted, the right ones shown with the line,
// the summary), the puzzles (the solution played against the longest
// defence, a wrong move refuted, the progress kept), the review's grade of
// every move, and the line of best play on the main board.
#include <QtTest>

#include <QGuiApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "app/learndialog.h"
#include "app/puzzledialog.h"
#include "app/reviewdialog.h"
#include "app/settings.h"
#include "board/boardview.h"
#include "engine/coach.h"
#include "engine/puzzles.h"
#include "engine/solver.h"
#include "game/analysisworker.h"
#include "forms.h"
#include "reviewplayers.h"

namespace {

// A game Anna (first) had won until move 9 (kolom 5) gave it away.
const std::string kThrownAway = "444444565532626566533336537711";

// The columns of p that keep a win for its side to move, by the solver.
QList<int> WinningColumns(const vk::engine::Position& p) {
  vk::engine::Solver solver(size_t{16} << 20);
  QList<int> wins;
  for (int c = 1; c <= 7; ++c)
    if (p.CanPlay(c) && *solver.ScoreOfMove(p, c) > 0) wins << c;
  return wins;
}

std::string Digits(const TForm1& f) {
  std::string d;
  for (const TPlayedMove& m : f.Match.Moves()) d += char('0' + m.Column);
  return d;
}

int FirstNotIn(const QList<int>& columns, const vk::engine::Position& p, int after = 0) {
  for (int c = after + 1; c <= 7; ++c)
    if (p.CanPlay(c) && !columns.contains(c)) return c;
  return 0;
}

}  // namespace

class TestCoach : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    ForgetSettings();
    TPuzzleDialog::ReplyPaceMs = 0;
  }

  // A wrong column first, then a right one: refuted, then praised and counted.
  void aMistakeFoundAtTheSecondTry() {
    TLearnDialog learn(nullptr, kThrownAway, TwoNames(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(learn.Current() == 0, 60000);
    QCOMPARE(int(learn.Mistakes().size()), 1);
    QCOMPARE(learn.Mistakes().front().move, 9);
    QVERIFY2(learn.Label1->text().startsWith("Zet 9: hier kon je winnen. Vind een betere zet."),
             qPrintable(learn.Label1->text()));
    // The board shows the position before the mistake.
    QCOMPARE(learn.Shown().MovesPlayed(), 8);
    const QList<int> right = WinningColumns(learn.Shown());
    QVERIFY(!right.isEmpty());
    QVERIFY(!right.contains(5));  // the game's own move threw it away
    const int wrong = FirstNotIn(right, learn.Shown());
    learn.Try(wrong);
    QTRY_VERIFY_WITH_TIMEOUT(learn.Label2->text().endsWith("Probeer het nog eens."), 60000);
    QVERIFY2(learn.Label2->text().startsWith(QStringLiteral("Kolom %1 geeft ").arg(wrong)), qPrintable(learn.Label2->text()));
    QVERIFY(!learn.Button1->isEnabled());
    learn.Try(right.front());
    QTRY_COMPARE_WITH_TIMEOUT(learn.Label2->text(), QStringLiteral("Goed! Kolom %1 houdt de winst vast.").arg(right.front()),
                              60000);
    QCOMPARE(learn.Found(), 1);
    QVERIFY(learn.Button1->isEnabled());
    learn.Button1->click();
    QVERIFY(learn.Done());
    QCOMPARE(learn.Label1->text(), QStringLiteral("Klaar: je vond 1 van de 1 fouten."));
  }

  // Two wrong columns: the right ones are named and the line that follows
  // shows on the board, starting with one of them; the mistake is not found.
  void twoWrongTriesShowTheWay() {
    TLearnDialog learn(nullptr, kThrownAway, TwoNames(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(learn.Current() == 0, 60000);
    const QList<int> right = WinningColumns(learn.Shown());
    const int first = FirstNotIn(right, learn.Shown());
    const int second = FirstNotIn(right, learn.Shown(), first);
    QVERIFY(first && second);
    learn.Try(first);
    QTRY_VERIFY_WITH_TIMEOUT(learn.Label2->text().endsWith("Probeer het nog eens."), 60000);
    learn.Try(second);
    QStringList names;
    for (int c : right) names << QString::number(c);
    const QString expected = right.size() == 1 ? QStringLiteral("De goede kolom is %1;").arg(names.front())
                                               : QStringLiteral("De goede kolommen zijn %1;").arg(names.join(" of "));
    QTRY_VERIFY_WITH_TIMEOUT(learn.Label2->text().contains(expected), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!learn.Board->Ghosts.empty(), 60000);
    QVERIFY(right.contains(learn.Board->Ghosts.front().c));
    QCOMPARE(learn.Board->Ghosts.front().cell, cellOwn);  // Anna's, the first player's colour
    QCOMPARE(learn.Board->Ghosts.front().number, 1);
    // A third try changes nothing any more.
    learn.Try(right.front());
    QCOMPARE(learn.Found(), 0);
    learn.Button1->click();
    QCOMPARE(learn.Label1->text(), QStringLiteral("Klaar: je vond 0 van de 1 fouten."));
  }

  // Two players at one window and nobody chosen: the one who threw the game
  // away first is taught.
  void theFirstToErrIsTaught() {
    TLearnDialog learn(nullptr, kThrownAway, TwoNames(), -1);
    QTRY_VERIFY_WITH_TIMEOUT(learn.Current() == 0, 60000);
    QCOMPARE(learn.Side(), 0);
    QCOMPARE(learn.Mistakes().front().move, 9);
  }

  // Where early positions could not be worked out in time, "no mistakes"
  // is said with that reservation, not as a fact.
  void noMistakesFoundWhereSomeAreUnknown() {
    const uint64_t nodes = TLearnDialog::JudgeNodes;
    TLearnDialog::JudgeNodes = 100;  // the opening's positions stay unjudged
    TLearnDialog learn(nullptr, "1212121", TwoNames(), 1);
    TLearnDialog::JudgeNodes = nodes;
    QTRY_VERIFY_WITH_TIMEOUT(learn.Done(), 60000);
    QVERIFY(learn.Mistakes().empty());
    QVERIFY2(learn.Label1->text().startsWith("Bert gaf geen winst of gelijkspel weg, voor zover na te gaan"),
             qPrintable(learn.Label1->text()));
  }

  // At one window the lesson goes to the loser, though the winner slipped first.
  void twoPlayersTheLoserIsTaught() {
    ModalAnswerer modal;
    auto f = MakeForm(modal, QStringLiteral("Erik"));
    StartTwoPlayers(*f, QStringLiteral("Anna"));
    modal.ThenFor<QMessageBox>(ModalAnswerer::Accept());  // "Erik heeft gewonnen"
    for (int c : {1, 2, 1, 2, 1, 2, 1}) {
      int r = 1;
      while (f->Board.at(c, r) != cellEmpty) ++r;
      f->PaintBox1->Press(c, r);  // as a click there
    }
    QTRY_VERIFY(modal.Idle());
    QVERIFY(f->Learn1->isEnabled());
    int side = -2;
    modal.ThenFor<TLearnDialog>([&side](QWidget* w) {
      side = qobject_cast<TLearnDialog*>(w)->Side();
      qobject_cast<TLearnDialog*>(w)->reject();
    });
    f->Learn1->trigger();
    QCOMPARE(side, 1);  // Anna, who moved second and lost
  }

  // The other side threw nothing away: nothing to practise, said so.
  void noMistakesNothingToLearn() {
    TLearnDialog learn(nullptr, kThrownAway, TwoNames(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(learn.Done(), 60000);
    QVERIFY(learn.Mistakes().empty());
    QVERIFY2(learn.Label1->text().startsWith("Bert gaf in deze partij geen winst of gelijkspel weg"),
             qPrintable(learn.Label1->text()));
  }

  // The review grades every move and sums them up per side; the move that
  // gave the win away is marked as changing the outcome.
  void theReviewGradesEveryMove() {
    TReviewDialog review(nullptr, kThrownAway, TwoNames());
    QTRY_VERIFY_WITH_TIMEOUT(review.Graded(), 120000);
    QCOMPARE(review.Grades()[8], vk::engine::MoveGrade::Changed);
    // Every move named as a turning point is marked as changing the outcome,
    // its exact scores known or not.
    for (const vk::engine::TurningPoint& point : review.TurningPoints())
      QCOMPARE(review.Grades()[point.move - 1], vk::engine::MoveGrade::Changed);
    QVERIFY2(review.ListBox1->item(9)->text().startsWith(QStringLiteral("\u2717 ")),
             qPrintable(review.ListBox1->item(9)->text()));
    const vk::engine::GradeSummary sum = vk::engine::SummarizeGrades(review.Grades());
    QCOMPARE(sum.first.Total(), 15);
    QCOMPARE(sum.second.Total(), 15);
    QVERIFY(sum.first.changed >= 1);
    QVERIFY2(review.Label3->text().contains(TReviewDialog::SummaryText("Anna", sum.first)), qPrintable(review.Label3->text()));
    QVERIFY(review.Label3->text().contains(TReviewDialog::SummaryText("Bert", sum.second)));
    // Each mark agrees with the grade it stands for.
    for (int m = 1; m <= 30; ++m) {
      const QString text = review.ListBox1->item(m)->text();
      switch (review.Grades()[m - 1]) {
        case vk::engine::MoveGrade::Best: QVERIFY(text.startsWith(QStringLiteral("\u2713"))); break;
        case vk::engine::MoveGrade::Slower: QVERIFY(text.startsWith(QStringLiteral("\u2248"))); break;
        case vk::engine::MoveGrade::Changed: QVERIFY(text.startsWith(QStringLiteral("\u2717"))); break;
        case vk::engine::MoveGrade::Unknown: QVERIFY(text.startsWith(QStringLiteral("Zet"))); break;
      }
    }
    // From the review, the lesson is one click away, for Anna's mistakes.
    int side = -1;
    review.Learn = [&side](int s) { side = s; };
    QVERIFY(review.Button6->isEnabled());
    review.Button6->click();
    QCOMPARE(side, 0);
  }

  // With exact scores out of reach (a budget of one node for them), a move
  // known to have thrown the win away is still marked so.
  void aTurningPointWithoutScoresIsMarked() {
    TReviewDialog review(nullptr, "445332", TwoNames());
    review.Judge()->JudgeNodes = 1;  // the outcomes are under way with the full budget already
    QTRY_VERIFY_WITH_TIMEOUT(review.Graded(), 60000);
    QVERIFY(!review.TurningPoints().empty());
    for (const vk::engine::TurningPoint& point : review.TurningPoints()) {
      QCOMPARE(review.Grades()[point.move - 1], vk::engine::MoveGrade::Changed);
      QVERIFY(review.ListBox1->item(point.move)->text().startsWith(QStringLiteral("\u2717")));
    }
  }

  // A puzzle played to the end as the solver would: each reply is the
  // longest defence, the last move makes four, and the progress moves on.
  void aPuzzleSolved() {
    const std::vector<vk::engine::Puzzle>& all = vk::engine::ShippedPuzzles();
    QVERIFY(all.size() >= 500);
    TPuzzleDialog dialog(nullptr, {0x0000FFFF, 0x000000FF, 0x00FF0000, 0x00FFFFFF});
    const int number = TPuzzleDialog::Choose(Settings::Puzzles(), -1);
    QVERIFY(number >= 0);
    dialog.ShowPuzzle(number);
    QVERIFY(dialog.Label2->text().contains(QStringLiteral("win in %1 zetten").arg(all[number].ownMoves)));
    vk::engine::Solver solver(size_t{16} << 20);
    while (dialog.State() == TPuzzleDialog::TState::Playing) {
      const vk::engine::Position before = dialog.Position();
      int column = 0;
      for (int c = 1; c <= 7 && !column; ++c)
        if (before.CanPlay(c) && *vk::engine::WinsWithin(before, c, dialog.MovesLeft(), solver)) column = c;
      QVERIFY(column);
      dialog.Play(column);
      QTRY_VERIFY_WITH_TIMEOUT(dialog.State() == TPuzzleDialog::TState::Playing ||
                                   dialog.State() == TPuzzleDialog::TState::Solved,
                               30000);
      if (dialog.State() == TPuzzleDialog::TState::Solved) break;
      // The defence answered with the move that holds out longest.
      vk::engine::Position afterMine = before;
      afterMine.Play(column);
      vk::engine::Position expected = afterMine;
      expected.Play(*vk::engine::DefenderReply(afterMine, solver));
      QCOMPARE(dialog.Position().Key(), expected.Key());
    }
    QCOMPARE(dialog.State(), TPuzzleDialog::TState::Solved);
    QVERIFY(dialog.Position().LastMoveWon());
    // A screen reader hears the board as it stands, column by column: the
    // player's stones yellow, as on the main board.
    const QString heard = dialog.Board->accessibleDescription();
    QVERIFY2(heard.startsWith(QStringLiteral("kolom 1: ")) && heard.contains(QStringLiteral("; kolom 7: ")),
             qPrintable(heard));
    int own = 0;
    for (int c = 1; c <= 7; ++c)
      for (int r = 1; r <= 6; ++r) {
        const int cell = dialog.Position().Cell(c, r);
        own += cell != 0 && (cell == 1) == (all[number].moves.size() % 2 == 0);
      }
    QCOMPARE(int(heard.count(QStringLiteral("geel"))), own);
    QVERIFY(!dialog.Board->WinLines.empty());
    const Settings::PuzzleProgress progress = Settings::Puzzles();
    QCOMPARE(progress.solved, QList<int>{number});
    QCOMPARE(progress.streak, 1);
    QVERIFY(progress.rating > 1000);
    // The next one is another puzzle.
    dialog.Button2->click();
    QVERIFY(dialog.Number() != number);
  }

  // A move that does not win in time ends the puzzle with the defence shown;
  // trying again costs no more rating.
  void aWrongMoveIsRefuted() {
    TPuzzleDialog dialog(nullptr, {0x0000FFFF, 0x000000FF, 0x00FF0000, 0x00FFFFFF});
    const int number = dialog.Number();
    const vk::engine::Position start = dialog.Position();
    vk::engine::Solver solver(size_t{16} << 20);
    int wrong = 0;
    for (int c = 1; c <= 7 && !wrong; ++c)
      if (start.CanPlay(c) && !*vk::engine::WinsWithin(start, c, dialog.MovesLeft(), solver)) wrong = c;
    QVERIFY(wrong);
    dialog.Play(wrong);
    QTRY_COMPARE_WITH_TIMEOUT(dialog.State(), TPuzzleDialog::TState::Failed, 30000);
    QVERIFY2(dialog.Label2->text().startsWith(QStringLiteral("Kolom %1 wint niet op tijd.").arg(wrong)),
             qPrintable(dialog.Label2->text()));
    vk::engine::Position afterWrong = start;
    afterWrong.Play(wrong);
    if (!afterWrong.IsOver()) {
      QTRY_VERIFY_WITH_TIMEOUT(!dialog.Board->Ghosts.empty(), 30000);
      const std::string line = *vk::engine::BestLine(afterWrong, solver);
      QCOMPARE(dialog.Board->Ghosts.front().c, line[0] - '0');
      QCOMPARE(dialog.Board->Ghosts.front().cell, cellOpponent);
    }
    Settings::PuzzleProgress progress = Settings::Puzzles();
    QVERIFY(progress.rating < 1000);
    QCOMPARE(progress.streak, 0);
    QVERIFY(progress.solved.isEmpty());
    const int rating = progress.rating;
    dialog.Button1->click();  // Opnieuw
    QCOMPARE(dialog.Number(), number);
    QCOMPARE(dialog.State(), TPuzzleDialog::TState::Playing);
    QCOMPARE(dialog.Position().Key(), start.Key());
    QVERIFY(dialog.Board->Ghosts.empty());
    dialog.Play(wrong);
    QTRY_COMPARE_WITH_TIMEOUT(dialog.State(), TPuzzleDialog::TState::Failed, 30000);
    QCOMPARE(Settings::Puzzles().rating, rating);
  }

  // The rating moves as puzzle sites move it: more for a surprise.
  void theRatingFollowsSuccess_data() {
    QTest::addColumn<int>("rating");
    QTest::addColumn<int>("puzzle");
    QTest::addColumn<bool>("solved");
    QTest::addColumn<int>("next");
    QTest::newRow("an equal one solved") << 1000 << 1000 << true << 1016;
    QTest::newRow("an equal one missed") << 1000 << 1000 << false << 984;
    QTest::newRow("a hard one solved") << 1000 << 1400 << true << 1029;
    QTest::newRow("an easy one missed") << 1400 << 1000 << false << 1371;
    QTest::newRow("never below the floor") << 100 << 100 << false << 100;
  }
  void theRatingFollowsSuccess() {
    QFETCH(int, rating);
    QFETCH(int, puzzle);
    QFETCH(bool, solved);
    QTEST(TPuzzleDialog::NextRating(rating, puzzle, solved), "next");
  }

  // With Oefenen > Winnende lijn tonen, the board shows the line of best
  // play of the position for the player to move, and follows the game.
  void theWinningLineOnTheBoard() {
    ModalAnswerer modal;
    auto f = MakeForm(modal, QStringLiteral("Anna"));
    StartTwoPlayers(*f, QStringLiteral("Bob"));
    QGuiApplication::clipboard()->setText(QString::fromStdString(vk::engine::ShippedPuzzles().front().moves));
    f->PastePosition1->trigger();
    QVERIFY(f->PaintBox1->Ghosts.empty());  // off until chosen
    f->Line1->trigger();
    QVERIFY(Settings::ShowLine());
    vk::engine::Solver solver(size_t{16} << 20);
    const auto expectLine = [&] {
      const auto p = *vk::engine::Position::Parse(Digits(*f));
      const std::string line = vk::engine::BestLine(p, solver)->substr(0, TForm1::LineShown);
      if (!QTest::qWaitFor([&] { return !f->PaintBox1->Ghosts.empty(); }, 30000)) return false;
      std::string shown;
      for (const TBoardView::TGhost& g : f->PaintBox1->Ghosts) shown += char('0' + g.c);
      return shown == line && f->PaintBox1->Ghosts.front().cell == (f->GameState == gsOwnTurn ? cellOwn : cellOpponent);
    };
    QVERIFY(expectLine());
    // A move: the line of the new position, for the other player.
    const int c = f->PaintBox1->Ghosts.front().c;
    int r = 1;
    while (f->Board.at(c, r) != cellEmpty) ++r;
    f->PlacePiece(c, r);
    QVERIFY(expectLine());
    f->Line1->trigger();
    QVERIFY(f->PaintBox1->Ghosts.empty());
    QVERIFY(!Settings::ShowLine());
  }
};

QTEST_MAIN(TestCoach)
#include "tst_coach.moc"
