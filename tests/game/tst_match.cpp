// The match on its own, without a window: turns, score and how games end.
#include <QtTest>

#include "game/match.h"

// Short scripts of moves are run against a TMatch, and the last move's outcome and the match's end
// state are compared with a table row. moves_data supplies the rows; moves starts a match for the
// chosen side, lets play feed in the script and checks the outcome, result, state and wins. The
// remaining tests cover a match that was not started and a second start after a win. The
// declarations below let both enums serve as columns of the table.
Q_DECLARE_METATYPE(TGameState)
Q_DECLARE_METATYPE(TGameResult)

namespace {

// Plays a script of moves: "o3" the player into column 3 (its lowest empty
// cell), "o3@5" the player into cell (3, 5) exactly, "p3" the opponent into
// column 3. Returns what the last move did.
TMoveOutcome play(TMatch& m, const QString& script) {
  // An empty script returns this default outcome, since no move replaces it.
  TMoveOutcome last;
  for (const QString& token : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const int at = token.indexOf(QLatin1Char('@'));
    // Without an "@" the length is -1, which takes the rest of the token; in "o3@5" the "@" is at
    // 2, so one character, "3", is the column.
    const int c = token.mid(1, at < 0 ? -1 : at - 1).toInt();
    if (token.startsWith(QLatin1Char('p'))) {
      last = m.PlayOpponent(c);
      continue;
    }
    int r = at < 0 ? 1 : token.mid(at + 1).toInt();
    // The column is checked before the board is read, so an invalid one reaches PlayOwn with row
    // 1. In a full column the loop stops at the top row, and PlayOwn is offered an occupied cell.
    // In "o4 p4 o4" the third token finds rows 1 and 2 taken and plays row 3.
    if (at < 0)
      while (r < BoardRows && TBoard::validColumn(c) && m.Board.at(c, r) != cellEmpty) ++r;
    last = m.PlayOwn(c, r);
  }
  return last;
}

// Columns as digits, the two sides taking turns, the player first.
QString alternate(const char* columns) {
  QStringList tokens;
  // Even positions are the player's and odd ones the opponent's, so "311" becomes "o3 p1 o1".
  for (int i = 0; columns[i]; ++i) tokens << QStringLiteral("%1%2").arg(i % 2 ? 'p' : 'o').arg(columns[i]);
  return tokens.join(QLatin1Char(' '));
}

}  // namespace

class TestMatch : public QObject {
  Q_OBJECT

 private slots:
  void moves_data() {
    QTest::addColumn<bool>("ownFirst");
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("row");
    QTest::addColumn<TGameResult>("result");
    QTest::addColumn<TGameState>("state");
    QTest::addColumn<int>("ownWins");
    QTest::addColumn<int>("opponentWins");

    QTest::newRow("own move passes the turn") << true << "o4" << true << 1 << grNone << gsOpponentTurn << 0 << 0;
    QTest::newRow("opponent move passes the turn") << false << "p4" << true << 1 << grNone << gsOwnTurn << 0 << 0;
    QTest::newRow("pieces stack") << true << "o4 p4 o4" << true << 3 << grNone << gsOpponentTurn << 0 << 0;
    QTest::newRow("own move out of turn") << false << "o4" << false << 0 << grNone << gsOpponentTurn << 0 << 0;
    QTest::newRow("own move above an empty cell") << true << "o4@2" << false << 0 << grNone << gsOwnTurn << 0 << 0;
    QTest::newRow("own move outside the board") << true << "o8@1" << false << 0 << grNone << gsOwnTurn << 0 << 0;
    QTest::newRow("opponent column 0") << false << "p0" << false << 0 << grNone << gsOpponentTurn << 0 << 0;
    QTest::newRow("opponent column 8") << false << "p8" << false << 0 << grNone << gsOpponentTurn << 0 << 0;
    // After p2 it is the player's turn, yet p3 is still accepted and the turn stays with the
    // player.
    QTest::newRow("opponent out of turn is acted on") << true << "o1 p2 p3" << true << 1 << grNone << gsOwnTurn << 0 << 0;
    // Six pieces fill column 1, so the last p1 is accepted with row 0, which stands for no piece
    // placed.
    QTest::newRow("full column takes no piece, passes the turn")
        << true << "o1 p1 o1 p1 o1 p1 o2 p1" << true << 0 << grNone << gsOwnTurn << 0 << 0;
    QTest::newRow("own vertical four wins") << true << "o1 p2 o1 p2 o1 p2 o1" << true << 4 << grWon << gsStopped << 1 << 0;
    QTest::newRow("opponent horizontal four loses")
        << false << "p1 o1 p2 o2 p3 o3 p4" << true << 1 << grLost << gsStopped << 0 << 1;
    // The player's pieces end on (1, 1), (2, 2), (3, 3) and (4, 4); the others prop them up.
    QTest::newRow("own rising diagonal wins")
        << true << "o1 p2 o2 p3 o3 p4 o3 p4 o5 p4 o4" << true << 4 << grWon << gsStopped << 1 << 0;
    QTest::newRow("opponent rising diagonal loses")
        << true << "o7 p4 o6 p5 o6 p5 o3 p5 o4 p6 o7 p7 o1 p7" << true << 4 << grLost << gsStopped << 0 << 1;
    QTest::newRow("opponent falling diagonal loses")
        << false << "p4 o3 p3 o2 p2 o1 p2 o1 p1 o7 p1" << true << 4 << grLost << gsStopped << 0 << 1;
    QTest::newRow("three in a row is not four") << true << "o1 p7 o2 p7 o3" << true << 1 << grNone << gsOpponentTurn << 0 << 0;
    // The last of the 42 digits has index 41, so the opponent places the final piece, in row 6 of
    // column 6.
    QTest::newRow("the 42nd piece without a four is a draw")
        << true << alternate("311214112132322263633444455657555767747676") << true << 6 << grDraw << gsStopped << 0 << 0;
    QTest::newRow("opponent move after a loss changes nothing")
        << false << "p1 o2 p1 o2 p1 o2 p1 p1" << false << 0 << grLost << gsStopped << 0 << 1;
    QTest::newRow("opponent move after a draw changes nothing")
        << true << alternate("311214112132322263633444455657555767747676") + " p1" << false << 0 << grDraw << gsStopped << 0 << 0;
    QTest::newRow("own move after a win changes nothing")
        << true << "o1 p2 o1 p2 o1 p2 o1 o5" << false << 0 << grWon << gsStopped << 1 << 0;
  }
  void moves() {
    QFETCH(bool, ownFirst);
    QFETCH(QString, script);
    TMatch m;
    m.Start(ownFirst ? TSide::Own : TSide::Opponent);
    const TMoveOutcome last = play(m, script);
    QTEST(last.Accepted, "accepted");
    QTEST(last.Row, "row");
    QTEST(m.Result, "result");
    QTEST(m.State, "state");
    QTEST(int(m.OwnWins), "ownWins");
    QTEST(int(m.OpponentWins), "opponentWins");
    // A refused move has no result of its own to compare: after a win the match still says grWon,
    // though the extra move did nothing.
    if (last.Accepted) QTEST(last.Result, "result");
  }

  void noMovesWithoutAGame() {
    TMatch m;
    QVERIFY(!m.PlayOpponent(4).Accepted);
    QVERIFY(!m.PlayOwn(4, 1).Accepted);
    QCOMPARE(m.Board.at(4, 1), cellEmpty);
    QCOMPARE(m.State, gsNoGame);
  }

  // One win for each side, with a start in between, shows that the first win survives the start;
  // ResetScore then clears both.
  void startClearsTheBoardAndKeepsTheScore() {
    TMatch m;
    m.Start(TSide::Own);
    play(m, QStringLiteral("o1 p2 o1 p2 o1 p2 o1"));
    QCOMPARE(m.Result, grWon);
    m.Start(TSide::Opponent);
    QCOMPARE(m.State, gsOpponentTurn);
    QCOMPARE(m.Result, grNone);
    QVERIFY(!BoardFull(m.Board));
    for (int c = 1; c <= BoardColumns; ++c) QCOMPARE(m.Board.at(c, 1), cellEmpty);
    play(m, QStringLiteral("p1 o2 p1 o2 p1 o2 p1"));
    QCOMPARE(m.OwnWins, 1);
    QCOMPARE(m.OpponentWins, 1);
    m.ResetScore();
    QCOMPARE(m.OwnWins + m.OpponentWins, 0);
  }
};

// No application object is created, as the match needs neither widgets nor an event loop.
QTEST_APPLESS_MAIN(TestMatch)
#include "tst_match.moc"
