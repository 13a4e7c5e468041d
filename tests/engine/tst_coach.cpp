// The coach: lines of best play held against the solver's own analysis of
// every step, a recorded game's grades against what was worked out by hand,
// and the defender's reply against every column's score.
#include <QtTest>

#include <atomic>

#include "engine/coach.h"
#include "engine/puzzles.h"
#include "helper_positions.h"

using vk::engine::GradeCounts;
using vk::engine::MoveGrade;
using vk::engine::Position;
using vk::engine::Solver;

using enginetest::kTableBytes;
using enginetest::Parsed;

Q_DECLARE_METATYPE(GradeCounts)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

QString MirroredColumns(const QString& line) {
  QString out;
  for (const QChar c : line) out += QChar('0' + 8 - (c.unicode() - '0'));
  return out;
}

// "BSCU", a letter a grade.
QString Letters(const std::vector<MoveGrade>& grades) {
  QString out;
  for (MoveGrade g : grades)
    out += g == MoveGrade::Best ? 'B' : g == MoveGrade::Slower ? 'S' : g == MoveGrade::Changed ? 'C' : 'U';
  return out;
}

}  // namespace

class TestCoach : public QObject {
  Q_OBJECT

 private slots:
  // Every step of the line is the first column in kCentreFirst order that
  // the solver's Analyze names as keeping the score, and the game ends as
  // the score says. A mirror image's line is the mirrored line exactly when
  // no step's first keeper ties with its mirror column (which both images
  // break to the left); `tie` says which rows have such a step.
  void bestLineAgainstTheSolver_data() {
    QTest::addColumn<QString>("moves");
    QTest::addColumn<bool>("tie");
    QTest::newRow("win, 3 and 5 tie at once") << "52753311433677442422121" << true;
    QTest::newRow("win, a tie later") << "6672375354252731116762237724" << true;
    QTest::newRow("win, no tie") << "5554224333234511764415115" << false;
    QTest::newRow("loss, no tie") << "1233722555341451114725221333" << false;
    QTest::newRow("loss, end game") << "2252576253462244111563365343671351441" << false;
    QTest::newRow("draw to the full board") << "52677675164321472411331752454" << true;
    QTest::newRow("draw, one column holds") << "62545731311224667224761135435357" << true;
    QTest::newRow("wins now in 3 or 7") << "445566" << false;
  }
  void bestLineAgainstTheSolver() {
    QFETCH(QString, moves);
    QFETCH(bool, tie);
    const Position start = Parsed(moves);
    Solver coach(kTableBytes), oracle(kTableBytes);
    const int score = *oracle.Solve(start);
    const std::optional<std::string> line = vk::engine::BestLine(start, coach);
    QVERIFY(line && !line->empty());

    Position p = start;
    bool tied = false;
    for (size_t i = 0; i < line->size(); ++i) {
      QVERIFY2(!p.IsOver(), "the line goes on after the game ended");
      const int column = (*line)[i] - '0';
      QVERIFY(p.CanPlay(column));
      const vk::engine::Analysis a = *oracle.Analyze(p);
      QCOMPARE(column, vk::engine::MostCentral(a.best));
      if (column != 4 && (a.best & (1u << (7 - column)))) tied = true;
      p.Play(column);
    }
    QVERIFY(p.IsOver());
    const int moversStones = (p.MovesPlayed() + 1) / 2;  // the side that moved last
    if (score > 0) {
      QVERIFY(p.LastMoveWon());
      QCOMPARE(line->size() % 2, size_t{1});  // start's side to move made four
      QCOMPARE(moversStones, 22 - score);
    } else if (score < 0) {
      QVERIFY(p.LastMoveWon());
      QCOMPARE(line->size() % 2, size_t{0});
      QCOMPARE(moversStones, 22 + score);
    } else {
      QVERIFY(p.IsFull());
      QVERIFY(!p.LastMoveWon());
    }

    QCOMPARE(tied, tie);
    const QString mirrorLine = QString::fromStdString(*vk::engine::BestLine(start.Mirrored(), coach));
    const QString mirrored = MirroredColumns(QString::fromStdString(*line));
    if (tie) QVERIFY(mirrorLine != mirrored);
    else QCOMPARE(mirrorLine, mirrored);
    QCOMPARE(mirrorLine.size(), mirrored.size());  // the same score either way
  }

  void bestLineOfAFinishedGameIsEmpty() {
    Solver solver(kTableBytes);
    QCOMPARE(vk::engine::BestLine(Parsed("1212121"), solver), std::optional<std::string>(""));
  }

  // Each grade from the two scores around one move, as the mover sees them.
  void gradeOfOneMove_data() {
    QTest::addColumn<std::optional<int>>("before");
    QTest::addColumn<std::optional<int>>("after");  // for the other side
    QTest::addColumn<QString>("grade");
    QTest::newRow("win kept") << std::optional(5) << std::optional(-5) << "B";
    QTest::newRow("win made slower") << std::optional(5) << std::optional(-3) << "S";
    QTest::newRow("win to a draw") << std::optional(5) << std::optional(0) << "C";
    QTest::newRow("win to a loss") << std::optional(5) << std::optional(2) << "C";
    QTest::newRow("draw kept") << std::optional(0) << std::optional(0) << "B";
    QTest::newRow("draw to a loss") << std::optional(0) << std::optional(4) << "C";
    QTest::newRow("loss put off longest") << std::optional(-3) << std::optional(3) << "B";
    QTest::newRow("loss made quicker") << std::optional(-3) << std::optional(5) << "S";
    QTest::newRow("before unknown") << std::optional<int>() << std::optional(-5) << "U";
    QTest::newRow("after unknown") << std::optional(5) << std::optional<int>() << "U";
  }
  void gradeOfOneMove() {
    QFETCH(std::optional<int>, before);
    QFETCH(std::optional<int>, after);
    QFETCH(QString, grade);
    QCOMPARE(Letters(vk::engine::GradeMoves("4", {before, after})), grade);
  }

  // Recorded games, scored by the coach. 445537142: 4 4 keep the book's
  // scores (1, -1); 5 throws the first player's win away (the book: 445 is
  // the second player's, 2); 5 throws that back (4455: 3 or 6 makes an open
  // three, a win with the 4th stone, 18); 3 does so and 7 cannot stop both
  // ends; 1 passes up the win at 2 or 6 (still a win, with the 5th stone:
  // 17); 4 blocks one end, 2 wins at the other. In 4455136 the coach is
  // given 1,000 nodes a position: 44551 and 445513, beyond the book, need
  // far more, so the moves into them and out of them are unknown.
  void gradesOfARecordedGame_data() {
    QTest::addColumn<QString>("game");
    QTest::addColumn<int>("nodes");
    QTest::addColumn<QString>("grades");
    QTest::addColumn<GradeCounts>("first");
    QTest::addColumn<GradeCounts>("second");
    QTest::newRow("exact throughout") << "445537142" << 0 << "BBCCBBSBB" << GradeCounts{3, 1, 1, 0}
                                      << GradeCounts{3, 0, 1, 0};
    QTest::newRow("within a budget") << "4455136" << 1000 << "BBCCUUU" << GradeCounts{1, 0, 1, 2}
                                     << GradeCounts{1, 0, 1, 1};
  }
  void gradesOfARecordedGame() {
    QFETCH(QString, game);
    QFETCH(int, nodes);
    QFETCH(QString, grades);
    QFETCH(GradeCounts, first);
    QFETCH(GradeCounts, second);
    Solver solver(kTableBytes);
    const std::string moves = game.toStdString();
    std::vector<int> order;
    std::vector<std::optional<int>> scores(moves.size() + 1);
    QVERIFY(vk::engine::ScoreGame(moves, solver, uint64_t(nodes), [&](int k, std::optional<int> s) {
      order.push_back(k);
      scores[k] = s;
    }));
    // Each position once, the last first.
    QCOMPARE(order.size(), moves.size() + 1);
    for (size_t i = 0; i < order.size(); ++i) QCOMPARE(order[i], int(moves.size() - i));
    const std::vector<MoveGrade> graded = vk::engine::GradeMoves(moves, scores);
    QCOMPARE(Letters(graded), grades);
    const vk::engine::GradeSummary summary = vk::engine::SummarizeGrades(graded);
    QCOMPARE(summary.first, first);
    QCOMPARE(summary.second, second);
    // The collected form says the same, from a table as empty.
    Solver again(kTableBytes);
    QCOMPARE(vk::engine::GameScores(moves, again, uint64_t(nodes)), std::optional(scores));
  }

  // The reply's score is the best any legal column gets, and no column
  // before it in kCentreFirst order gets as much.
  void defenderReplyAgainstTheSolver_data() {
    QTest::addColumn<QString>("moves");
    QTest::newRow("only one reply holds, and it wins") << "5554224333234511764415115";
    QTest::newRow("loses whatever it plays") << "67152117737262713366376314254";
    QTest::newRow("full columns") << "2252576253462244111563365343671351441";
    QTest::newRow("two threats, every reply loses") << "44553";
    QTest::newRow("two empty cells left") << "4444443265555235333672267277752117111316";
    // Puzzle positions after the attacker's first move: the defender's turn.
    for (int i = 0; i < 3; ++i) {
      const vk::engine::Puzzle& puzzle = vk::engine::ShippedPuzzles().at(size_t(i) * 200);
      Solver solver(kTableBytes);
      const std::string line = *vk::engine::BestLine(Parsed(QString::fromStdString(puzzle.moves)), solver);
      QTest::addRow("puzzle %d", i * 200) << QString::fromStdString(puzzle.moves + line.substr(0, 1));
    }
  }
  void defenderReplyAgainstTheSolver() {
    QFETCH(QString, moves);
    const Position p = Parsed(moves);
    Solver coach(kTableBytes), oracle(kTableBytes);
    const std::optional<int> reply = vk::engine::DefenderReply(p, coach);
    QVERIFY(reply && p.CanPlay(*reply));
    int best = -100;
    for (int c = 1; c <= vk::engine::kColumns; ++c)
      if (p.CanPlay(c)) best = std::max(best, *oracle.ScoreOfMove(p, c));
    QCOMPARE(*oracle.ScoreOfMove(p, *reply), best);
    for (int c : vk::engine::kCentreFirst) {
      if (c == *reply) break;
      if (p.CanPlay(c)) QVERIFY(*oracle.ScoreOfMove(p, c) < best);
    }
  }

  // In a puzzle, the first columns that win within its own moves are as
  // many as it says, and none wins in one fewer.
  void winsWithinAPuzzlesMoves_data() {
    QTest::addColumn<int>("index");
    for (int i : {0, 150, 300, 450, 599}) QTest::addRow("puzzle %d", i) << i;
  }
  void winsWithinAPuzzlesMoves() {
    QFETCH(int, index);
    const vk::engine::Puzzle& puzzle = vk::engine::ShippedPuzzles().at(size_t(index));
    const Position p = Parsed(QString::fromStdString(puzzle.moves));
    Solver solver(kTableBytes);
    int within = 0, sooner = 0;
    for (int c = 1; c <= vk::engine::kColumns; ++c) {
      if (!p.CanPlay(c)) continue;
      within += *vk::engine::WinsWithin(p, c, puzzle.ownMoves, solver);
      sooner += *vk::engine::WinsWithin(p, c, puzzle.ownMoves - 1, solver);
    }
    QCOMPARE(within, puzzle.winningFirstMoves);
    QCOMPARE(sooner, 0);
  }

  void ownMovesToWin_data() {
    QTest::addColumn<QString>("moves");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("own");
    QTest::newRow("empty board, 21st stone") << "" << 1 << 21;
    QTest::newRow("wins now") << "445566" << 18 << 1;
    QTest::newRow("second player, 16th stone") << "67152117737262713366376314254" << 6 << 2;
    QTest::newRow("a draw") << "52677675164321472411331752454" << 0 << 0;
    QTest::newRow("a loss") << "44553" << -18 << 0;
  }
  void ownMovesToWin() {
    QFETCH(QString, moves);
    QFETCH(int, score);
    QFETCH(int, own);
    QCOMPARE(vk::engine::OwnMovesToWin(Parsed(moves), score), own);
  }

  // A raised flag ends every call at once, with nothing reported.
  void cancelledCallsAnswerNothing() {
    std::atomic<bool> stop{true};
    Solver solver(kTableBytes);
    const Position p = Parsed("5554224333234511764415115");
    QCOMPARE(vk::engine::BestLine(p, solver, &stop), std::nullopt);
    QCOMPARE(vk::engine::DefenderReply(p, solver, &stop), std::nullopt);
    int reports = 0;
    QVERIFY(!vk::engine::ScoreGame("5554224333234511764415115", solver, 0,
                                   [&](int, std::optional<int>) { ++reports; }, &stop));
    QCOMPARE(reports, 0);
    QCOMPARE(vk::engine::GameScores("44", solver, 0, &stop), std::nullopt);
  }
};

QTEST_APPLESS_MAIN(TestCoach)
#include "tst_coach.moc"
