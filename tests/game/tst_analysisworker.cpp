// The coach's jobs on the analysis worker: each reports on the window's
// thread what the engine says for the same question, then Finished; a newer
// request drops what the older one would still have reported.
#include <QSignalSpy>
#include <QtTest>

#include "engine/coach.h"
#include "engine/puzzles.h"
#include "engine/solver.h"
#include "game/analysisworker.h"

namespace {

vk::engine::Position At(const char* moves) { return *vk::engine::Position::Parse(moves); }

}  // namespace

class TestAnalysisWorker : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { qRegisterMetaType<std::string>(); }

  void theLineIsTheEnginesLine_data() {
    QTest::addColumn<QString>("moves");
    QTest::newRow("a middle game") << "5275331143367744";
    QTest::newRow("its mirror") << "3613557745521144";
    QTest::newRow("one move from the end") << "121212";
  }
  void theLineIsTheEnginesLine() {
    QFETCH(QString, moves);
    const vk::engine::Position p = At(moves.toLatin1().constData());
    vk::engine::Solver solver(size_t{16} << 20);
    const std::string expected = *vk::engine::BestLine(p, solver);
    TAnalysisWorker worker;
    QSignalSpy line(&worker, &TAnalysisWorker::LineKnown);
    QSignalSpy finished(&worker, &TAnalysisWorker::Finished);
    worker.Line(p);
    QVERIFY(finished.wait(60000));
    QCOMPARE(line.count(), 1);
    QCOMPARE(line.front().front().value<std::string>(), expected);
  }

  void theReplyAndTheMoveScoreAreTheEngines() {
    const vk::engine::Position p = At(vk::engine::ShippedPuzzles().front().moves.c_str());
    vk::engine::Solver solver(size_t{16} << 20);
    TAnalysisWorker worker;
    QSignalSpy scored(&worker, &TAnalysisWorker::MoveScoreKnown);
    QSignalSpy finished(&worker, &TAnalysisWorker::Finished);
    int column = 1;
    while (!p.CanPlay(column)) ++column;
    worker.ScoreMove(p, column);
    QVERIFY(finished.wait(30000));
    QCOMPARE(scored.count(), 1);
    QCOMPARE(scored.front().at(0).toInt(), column);
    QCOMPARE(scored.front().at(1).toInt(), *solver.ScoreOfMove(p, column));
    // The defence's reply, from the position after the attacker's best move.
    vk::engine::Position defending = p;
    defending.Play(vk::engine::BestLine(p, solver)->front() - '0');
    QSignalSpy replied(&worker, &TAnalysisWorker::ReplyKnown);
    worker.Reply(defending);
    QVERIFY(finished.wait(30000));
    QCOMPARE(replied.count(), 1);
    QCOMPARE(replied.front().front().toInt(), *vk::engine::DefenderReply(defending, solver));
  }

  void everyPositionOfAGameIsScored() {
    const std::string game = "444444565532626566533336537711";
    vk::engine::Solver solver(size_t{16} << 20);
    const std::vector<std::optional<int>> expected = *vk::engine::GameScores(game, solver, 0);
    TAnalysisWorker worker;
    worker.JudgeNodes = 0;  // no limit: every score is exact
    std::vector<std::optional<int>> scores(game.size() + 1);
    int reports = 0;
    connect(&worker, &TAnalysisWorker::ScoreKnown, this, [&](int index, std::optional<int> score) {
      scores.at(index) = score;
      ++reports;
    });
    QSignalSpy finished(&worker, &TAnalysisWorker::Finished);
    worker.Score(game);
    QVERIFY(finished.wait(120000));
    QCOMPARE(reports, int(game.size()) + 1);
    QVERIFY(scores == expected);
  }

  // Two requests in a row: only the second one's answer arrives.
  void aNewerRequestDropsTheOlder() {
    const vk::engine::Position first = At("2254444154");  // outside the book: takes a while
    const vk::engine::Position second = At("121212");
    TAnalysisWorker worker;
    QSignalSpy line(&worker, &TAnalysisWorker::LineKnown);
    QSignalSpy finished(&worker, &TAnalysisWorker::Finished);
    worker.Line(first);
    worker.Line(second);
    QVERIFY(finished.wait(60000));
    QTest::qWait(50);  // anything the first could still post
    QCOMPARE(line.count(), 1);
    QCOMPARE(line.front().front().value<std::string>(), std::string("1"));
    QCOMPARE(finished.count(), 1);
  }
};

QTEST_MAIN(TestAnalysisWorker)
#include "tst_analysisworker.moc"
