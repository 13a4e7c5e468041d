// The compiled-in opening book: well formed, closed under the other side's
// replies, and in agreement with the live solver.
#include <QtTest>

#include <algorithm>
#include <unordered_set>

#include "engine/book.h"
#include "helper_positions.h"

using namespace vk::engine;
using enginetest::kTableBytes;
using enginetest::Parsed;

namespace {

// A win or loss this fast is settled within a few moves.
constexpr int kQuickScore = 12;

std::vector<BookLine> Lines() {
  std::vector<BookLine> lines;
  const QStringList text = QString::fromLatin1(BookText().data(), qsizetype(BookText().size())).split('\n', Qt::SkipEmptyParts);
  for (const QString& line : text) {
    const std::optional<BookLine> parsed = ParseBookLine(line.toStdString());
    if (!parsed) qFatal("not a book line: %s", qPrintable(line));
    lines.push_back(*parsed);
  }
  return lines;
}

}  // namespace

class TestBook : public QObject {
  Q_OBJECT

  std::vector<BookLine> lines;

 private slots:
  void initTestCase() { lines = Lines(); }
  void init() {
    if (lines.empty() && !QByteArray(QTest::currentTestFunction()).startsWith("quickDecisions"))
      QSKIP("the book is empty");
  }

  void linesAreTheirOwnFormat() {
    for (const BookLine& line : lines) QCOMPARE(ParseBookLine(FormatBookLine(line))->moves, line.moves);
    QCOMPARE(ParseBookLine("x 4 44"), std::nullopt);
    QCOMPARE(ParseBookLine("1 8 44"), std::nullopt);
    QCOMPARE(ParseBookLine("1"), std::nullopt);
  }

  void everyLineIsAPositionToPlay() {
    std::unordered_set<uint64_t> keys;
    for (const BookLine& line : lines) {
      const Position p = Parsed(QString::fromStdString(line.moves));
      QVERIFY(!p.IsOver());
      QVERIFY(std::abs(line.analysis.score) <= kMaxScore);
      QVERIFY(line.analysis.best != 0);
      for (int c = 1; c <= kColumns; ++c)
        if (line.analysis.best & (1u << (c - 1))) QVERIFY(p.CanPlay(c));
      QVERIFY2(keys.insert(p.CanonicalKey()).second, line.moves.c_str());
    }
    QCOMPARE(BookPositions(), keys.size());
  }

  // Every reply of the other side to every best move is in the book, for the
  // plies that the generator has finished (it works one ply at a time), except
  // below positions decided within a few moves.
  void everyReplyToABestMoveIsInTheBook() {
    int deepest = 0;
    for (const BookLine& line : lines) deepest = std::max(deepest, int(line.moves.size()));
    int checked = 0;
    for (const BookLine& line : lines) {
      const Position p = Parsed(QString::fromStdString(line.moves));
      if (p.MovesPlayed() + 2 >= deepest || !BookExpands(p, line.analysis.score)) continue;
      for (int c = 1; c <= kColumns; ++c) {
        if (!(line.analysis.best & (1u << (c - 1)))) continue;
        Position mine = p;
        mine.Play(c);
        for (int r = 1; r <= kColumns && !mine.IsOver(); ++r) {
          if (!mine.CanPlay(r)) continue;
          Position theirs = mine;
          theirs.Play(r);
          if (theirs.IsOver()) continue;
          QVERIFY2(BookLookup(theirs), (line.moves + char('0' + c) + char('0' + r)).c_str());
          ++checked;
        }
      }
    }
    if (!checked) QSKIP("the book has no finished ply to check yet");
  }

  void quickDecisionsEndTheBook_data() {
    QTest::addColumn<QString>("moves");
    QTest::addColumn<int>("score");
    QTest::addColumn<bool>("expands");
    QTest::newRow("draw") << "52677675164321472411331752454" << 0 << true;
    QTest::newRow("empty board, a win with the 21st stone") << "" << 1 << true;
    // Two stones each; a win with the side's own 7th move from now is its 9th stone.
    QTest::newRow("win with the 7th move") << "4453" << 22 - 2 - 7 << true;
    QTest::newRow("win with the 6th move") << "4453" << 22 - 2 - 6 << false;
    // The other side has two stones; it makes four after the side's 7th move.
    QTest::newRow("loss after 7 moves") << "445" << -(22 - 2 - 7) << true;
    QTest::newRow("loss after 6 moves") << "445" << -(22 - 2 - 6) << false;
  }
  void quickDecisionsEndTheBook() {
    QFETCH(QString, moves);
    QFETCH(int, score);
    QFETCH(bool, expands);
    QCOMPARE(BookExpands(Parsed(moves), score), expands);
  }

  void mirrorImagesAreFound() {
    for (const BookLine& line : lines) {
      const Position p = Parsed(QString::fromStdString(line.moves));
      const std::optional<Analysis> direct = BookLookup(p), mirrored = BookLookup(p.Mirrored());
      QVERIFY(direct && mirrored);
      QCOMPARE(direct->score, line.analysis.score);
      QCOMPARE(direct->best, line.analysis.best);
      QCOMPARE(mirrored->score, line.analysis.score);
      QCOMPARE(mirrored->best, MirrorColumns(line.analysis.best));
    }
  }

  // A sample the solver settles in moments even under the sanitizers: the
  // book's quickest wins and losses, where one side has a short forced line.
  // Balanced opening positions take minutes, which is why they are in the book.
  void agreesWithTheSolver() {
    std::vector<BookLine> sample;
    for (const BookLine& line : lines)
      if (line.moves.size() >= 6 && std::abs(line.analysis.score) >= kQuickScore) sample.push_back(line);
    if (sample.empty()) QSKIP("no book position is a quick win or loss yet");
    std::stable_sort(sample.begin(), sample.end(), [](const BookLine& a, const BookLine& b) {
      return std::abs(a.analysis.score) > std::abs(b.analysis.score);
    });
    sample.resize(std::min<size_t>(sample.size(), 4));
    Solver solver(kTableBytes);
    for (const BookLine& line : sample) {
      const std::optional<Analysis> live = solver.Analyze(Parsed(QString::fromStdString(line.moves)));
      QVERIFY(live);
      QCOMPARE(live->score, line.analysis.score);
      QCOMPARE(live->best, line.analysis.best);
    }
  }
};

QTEST_APPLESS_MAIN(TestBook)
#include "tst_book.moc"
