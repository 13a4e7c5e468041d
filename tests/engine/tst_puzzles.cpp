// The puzzle set the engine ships, re-checked puzzle by puzzle, what it must
// hold as a whole, and puzzles that say something untrue refused.
#include <QtTest>

#include <set>

#include "engine/puzzles.h"
#include "helper_positions.h"

using vk::engine::Puzzle;
using vk::engine::PuzzleTheme;
using vk::engine::Solver;

using enginetest::kTableBytes;
using enginetest::Parsed;

namespace {

// The set's data lines as the file has them.
QStringList DataLines() {
  const std::string_view text = vk::engine::ShippedPuzzleText();
  QStringList lines;
  for (const QString& line : QString::fromLatin1(text.data(), qsizetype(text.size())).split('\n', Qt::SkipEmptyParts))
    if (!line.startsWith('#')) lines << line;
  return lines;
}

uint32_t Bits(PuzzleTheme t) { return static_cast<uint32_t>(t); }

}  // namespace

class TestPuzzles : public QObject {
  Q_OBJECT

 private slots:
  // Every puzzle is what it says, and each line reads back as it is written.
  void everyShippedPuzzleIsRight() {
    const std::vector<Puzzle>& puzzles = vk::engine::ShippedPuzzles();
    const QStringList lines = DataLines();
    QCOMPARE(qsizetype(puzzles.size()), lines.size());
    Solver solver(kTableBytes);
    for (size_t i = 0; i < puzzles.size(); ++i) {
      QCOMPARE(QString::fromStdString(vk::engine::FormatPuzzleLine(puzzles[i])), lines[qsizetype(i)]);
      const std::string wrong = vk::engine::CheckPuzzle(puzzles[i], solver);
      QVERIFY2(wrong.empty(), qPrintable(lines[qsizetype(i)] + ": " + QString::fromStdString(wrong)));
    }
  }

  // What the set holds as a whole: enough puzzles, a third for each number
  // of own moves, every theme well represented, no position twice, not even
  // as its mirror image.
  void theSetAsAWhole() {
    const std::vector<Puzzle>& puzzles = vk::engine::ShippedPuzzles();
    QVERIFY2(puzzles.size() >= 500, qPrintable(QString::number(puzzles.size())));
    std::map<int, size_t> byMoves;
    std::map<uint32_t, size_t> byTheme;
    std::set<uint64_t> positions;
    for (const Puzzle& p : puzzles) {
      ++byMoves[p.ownMoves];
      for (PuzzleTheme t : vk::engine::kPuzzleThemes) byTheme[Bits(t)] += p.Has(t);
      QVERIFY2(positions.insert(Parsed(QString::fromStdString(p.moves)).CanonicalKey()).second, p.moves.c_str());
    }
    for (int own = vk::engine::kMinPuzzleMoves; own <= vk::engine::kMaxPuzzleMoves; ++own)
      QVERIFY2(byMoves[own] >= puzzles.size() / 3, qPrintable(QString::number(own)));
    for (PuzzleTheme t : vk::engine::kPuzzleThemes)
      QVERIFY2(byTheme[Bits(t)] >= puzzles.size() / 10, vk::engine::ThemeName(t).data());
  }

  // Positions worked out by hand. 4455: X plays 3 or 6 for an open three on
  // the bottom row (two playable threats, so O must block one and cannot),
  // nothing else wins in two. The long one: O plays 1 to spend the move; X
  // may then play only column 2 (O makes four across row 3 above it) or
  // column 5, row 4, which O tops on row 5 with the diagonal 3-4-5-6.
  void madeByHand_data() {
    QTest::addColumn<QString>("moves");
    QTest::addColumn<int>("ownMoves");
    QTest::addColumn<int>("winningFirstMoves");
    QTest::addColumn<uint32_t>("themes");
    QTest::newRow("open three") << "4455" << 2 << 2
                                << (Bits(PuzzleTheme::DoubleThreat) | Bits(PuzzleTheme::ForcedChecks));
    QTest::newRow("zugzwang on row 5") << "144467675637766441355331134671732" << 2 << 1
                                       << Bits(PuzzleTheme::OddRowZugzwang);
  }
  void madeByHand() {
    QFETCH(QString, moves);
    QFETCH(int, ownMoves);
    QFETCH(int, winningFirstMoves);
    QFETCH(uint32_t, themes);
    Solver solver(kTableBytes);
    const std::optional<Puzzle> p = vk::engine::MakePuzzle(moves.toStdString(), solver);
    QVERIFY(p);
    QCOMPARE(p->ownMoves, ownMoves);
    QCOMPARE(p->winningFirstMoves, winningFirstMoves);
    QCOMPARE(p->themes, themes);
    QCOMPARE(p->difficulty, vk::engine::PuzzleDifficulty(ownMoves, winningFirstMoves, p->nodes));
    QCOMPARE(vk::engine::CheckPuzzle(*p, solver), std::string());
  }

  // A shipped puzzle changed in one respect no longer checks, and the
  // message says what is wrong.
  void wrongPuzzlesAreRefused_data() {
    QTest::addColumn<int>("change");
    QTest::addColumn<QString>("said");
    QTest::newRow("one own move more") << 0 << "own moves, not";
    QTest::newRow("one own move fewer") << 1 << "own moves, not";
    QTest::newRow("another count of winning first moves") << 2 << "first moves win, not";
    QTest::newRow("a theme it lacks") << 3 << "the themes are";
    QTest::newRow("a theme taken away") << 4 << "the themes are";
    QTest::newRow("harder than it is") << 5 << "the difficulty is";
    QTest::newRow("a finished game") << 6 << "the game is over";
    QTest::newRow("no position") << 7 << "not a position";
    QTest::newRow("the side to move loses") << 8 << "does not win";
    QTest::newRow("wins in too many") << 9 << "own moves";
  }
  void wrongPuzzlesAreRefused() {
    QFETCH(int, change);
    QFETCH(QString, said);
    // Of three own moves with a theme, so that a move either way stays in range.
    Puzzle p;
    for (const Puzzle& q : vk::engine::ShippedPuzzles())
      if (q.ownMoves == 3 && q.Has(PuzzleTheme::ForcedChecks) && !q.Has(PuzzleTheme::OddRowZugzwang)) p = q;
    QVERIFY(!p.moves.empty());
    Solver solver(kTableBytes);
    QCOMPARE(vk::engine::CheckPuzzle(p, solver), std::string());
    switch (change) {
      case 0: ++p.ownMoves; break;
      case 1: --p.ownMoves; break;
      case 2: ++p.winningFirstMoves; break;
      case 3: p.themes |= Bits(PuzzleTheme::OddRowZugzwang); break;
      case 4: p.themes &= ~Bits(PuzzleTheme::ForcedChecks); break;
      case 5: ++p.difficulty; break;
      case 6: p.moves = "1212121"; break;
      case 7: p.moves = "4444444"; break;
      case 8: p.moves = "44553"; break;
      case 9: p.ownMoves = 5; break;
    }
    const QString wrong = QString::fromStdString(vk::engine::CheckPuzzle(p, solver));
    QVERIFY2(wrong.contains(said), qPrintable(wrong));
  }

  void linesThatAreNoPuzzle_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("a field missing") << "4455 2 2 3 1";
    QTest::newRow("a field too many") << "4455 2 2 3 1 - -";
    QTest::newRow("two spaces") << "4455  2 2 3 1 -";
    QTest::newRow("no moves") << " 2 2 3 1 -";
    QTest::newRow("not a column") << "4485 2 2 3 1 -";
    QTest::newRow("not a number") << "4455 two 2 3 1 -";
    QTest::newRow("an unknown theme") << "4455 2 2 3 1 fork";
    QTest::newRow("a theme twice") << "4455 2 2 3 1 double-threat,double-threat";
    QTest::newRow("an empty theme") << "4455 2 2 3 1 double-threat,";
    QTest::newRow("no themes written") << "4455 2 2 3 1 ";
  }
  void linesThatAreNoPuzzle() {
    QFETCH(QString, line);
    QCOMPARE(vk::engine::ParsePuzzleLine(line.toStdString()), std::nullopt);
    int bad = 0;
    const std::string text = "# a comment\n\n4455 2 2 3 1 double-threat,forced-checks\n" + line.toStdString() + "\n";
    QCOMPARE(vk::engine::ParsePuzzles(text, &bad), std::nullopt);
    QCOMPARE(bad, 4);
  }

  void commentsAndBlankLinesAreSkipped() {
    const std::optional<std::vector<Puzzle>> read =
        vk::engine::ParsePuzzles("# made by hand\n4455 2 2 3 1 double-threat,forced-checks\r\n\n#\n445 3 1 9 4 -");
    QVERIFY(read);
    QCOMPARE(read->size(), size_t{2});
    QCOMPARE((*read)[0], (Puzzle{"4455", 2, 2, 3, 1, Bits(PuzzleTheme::DoubleThreat) | Bits(PuzzleTheme::ForcedChecks)}));
    QCOMPARE((*read)[1], (Puzzle{"445", 3, 1, 9, 4, 0}));
  }
};

QTEST_APPLESS_MAIN(TestPuzzles)
#include "tst_puzzles.moc"
