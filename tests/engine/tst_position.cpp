// The engine's rules: parsing moves, legal moves, four in a row, symmetry.
#include <QtTest>

#include <string>

#include "engine/position.h"
#include "helper_positions.h"

using vk::engine::Position;

using enginetest::Parsed;

namespace {

// Column c becomes 8 - c: '1' turns into '7' and '4' stays. The order of moves is kept, so each
// stone keeps its owner and its row.
QString MirroredMoves(const QString& moves) {
  QString m = moves;
  for (QChar& ch : m) ch = QChar('8' - ch.unicode() + '0');
  return m;
}

}  // namespace

// Qt Test runs each private slot as a test, once per row of the slot with the same name plus
// _data; cells() has no such slot and runs once.
class TestPosition : public QObject {
  Q_OBJECT

 private slots:
  void fourInARow_data() {
    QTest::addColumn<QString>("moves");
    QTest::addColumn<bool>("won");
    QTest::newRow("vertical") << "1212121" << true;
    QTest::newRow("horizontal") << "1122334" << true;
    // The first player's stones climb from column 1 row 1 to column 4 row 4, where the last move
    // lands; the 7 is a spare move that keeps the turns right.
    QTest::newRow("rising diagonal") << "12234334744" << true;
    QTest::newRow("falling diagonal") << "76654554144" << true;
    QTest::newRow("second player, vertical") << "71212131" << true;
    QTest::newRow("three stacked") << "121212" << false;
    QTest::newRow("three side by side") << "112233" << false;
    // The first player holds rows 4 to 6 of column 1 and row 1 of column 2. A board numbered
    // upwards column after column, with no gap between columns, would take these for four in a
    // row.
    QTest::newRow("top of one column, bottom of the next") << "21717116161" << false;
    QTest::newRow("four across a gap") << "1122445" << false;
    QTest::newRow("empty board") << "" << false;
  }

  void fourInARow() {
    QFETCH(QString, moves);
    QFETCH(bool, won);
    const Position p = Parsed(moves);
    QCOMPARE(p.LastMoveWon(), won);
    // None of the rows fills the board, so here only a win can end the game.
    QCOMPARE(p.IsOver(), won);
    // The move before the last one did not yet make four, and the last one
    // would have been announced as a winning move.
    if (!moves.isEmpty()) {
      const Position before = Parsed(moves.chopped(1));
      QVERIFY(!before.LastMoveWon());
      QCOMPARE(before.IsWinningMove(moves.back().digitValue()), won);
    }
  }

  void parse_data() {
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QString>("reason");  // empty when valid
    QTest::newRow("empty board") << "" << "";
    QTest::newRow("every column") << "1234567" << "";
    QTest::newRow("a full column") << "444444" << "";
    QTest::newRow("zero") << "40" << "move 2 ('0'): not a column 1-7";
    QTest::newRow("eight") << "8" << "move 1 ('8'): not a column 1-7";
    QTest::newRow("letter") << "44a" << "move 3 ('a'): not a column 1-7";
    QTest::newRow("space") << "4 4" << "move 2 (' '): not a column 1-7";
    QTest::newRow("into a full column") << "4444444" << "move 7 ('4'): column 4 is full";
    QTest::newRow("after the win") << "12121215" << "move 8 ('5'): the game was already won";
  }

  void parse() {
    QFETCH(QString, moves);
    QFETCH(QString, reason);
    std::string why;
    const std::optional<Position> p = Position::Parse(moves.toStdString(), &why);
    QCOMPARE(p.has_value(), reason.isEmpty());
    // This runs for valid games too, so Parse must leave the reason empty when it succeeds.
    QCOMPARE(QString::fromStdString(why), reason);
    if (p) QCOMPARE(p->MovesPlayed(), moves.size());
  }

  void legalMoves_data() {
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QString>("playable");
    QTest::newRow("empty board") << "" << "1234567";
    QTest::newRow("column 4 full") << "444444" << "123567";
    QTest::newRow("columns 1 and 7 full") << "177117711771" << "23456";
    QTest::newRow("five in a column") << "44444" << "1234567";
  }

  void legalMoves() {
    QFETCH(QString, moves);
    QFETCH(QString, playable);
    const Position p = Parsed(moves);
    QString got;
    // Columns 0 and 8 lie off the board; CanPlay has to refuse them, or their digits would show up
    // in got.
    for (int c = 0; c <= 8; ++c)
      if (p.CanPlay(c)) got += QString::number(c);
    QCOMPARE(got, playable);
    QCOMPARE(std::popcount(p.PlayableBits()), playable.size());
  }

  void cells() {
    // The first player takes columns 4 and 5, the second lands on top in column 4 and then in
    // column 3.
    const Position p = Parsed("4453");
    QCOMPARE(p.Cell(4, 1), 1);
    QCOMPARE(p.Cell(4, 2), 2);
    QCOMPARE(p.Cell(5, 1), 1);
    QCOMPARE(p.Cell(3, 1), 2);
    QCOMPARE(p.Cell(4, 3), 0);
    QCOMPARE(p.Height(4), 2);
    QCOMPARE(p.Height(1), 0);
    QVERIFY(p.FirstPlayerToMove());
    QCOMPARE(p.OwnStones(), 2);
  }

  void symmetry_data() {
    QTest::addColumn<QString>("moves");
    QTest::addColumn<bool>("symmetric");
    QTest::newRow("empty board") << "" << true;
    QTest::newRow("centre") << "4" << true;
    QTest::newRow("left") << "1" << false;
    // Columns 3 and 5 mirror each other, but their stones belong to different players, so the
    // mirror image is another position.
    QTest::newRow("two sides") << "3546" << false;
    QTest::newRow("centre column only") << "4444" << true;
    QTest::newRow("long game") << "52677675164321472411331752454" << false;
  }

  void symmetry() {
    QFETCH(QString, moves);
    QFETCH(bool, symmetric);
    const Position p = Parsed(moves);
    const Position m = Parsed(MirroredMoves(moves));
    // Mirroring the final position must give the same key as replaying the mirrored moves from an
    // empty board.
    QCOMPARE(p.Mirrored().Key(), m.Key());
    QCOMPARE(m.Mirrored().Key(), p.Key());
    QCOMPARE(p.CanonicalKey(), m.CanonicalKey());
    QCOMPARE(p.Key() == m.Key(), symmetric);
    for (int c = 1; c <= 7; ++c)
      for (int r = 1; r <= 6; ++r) QCOMPARE(m.Cell(8 - c, r), p.Cell(c, r));
  }
};

QTEST_APPLESS_MAIN(TestPosition)
#include "tst_position.moc"
