// The compiled-in opening book: well formed, closed under the other side's
// replies, and in agreement with the live solver.
#include <QtTest>

#include <algorithm>
#include <unordered_set>

#include "engine/book.h"
#include "helper_positions.h"

using namespace vk::engine;
using enginetest::kTableBytes;
using enginetest::Lines;
using enginetest::Parsed;

namespace {

// A win or loss this fast is settled within a few moves.
constexpr int kQuickScore = 12;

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

  // Every position the computer can meet while it plays the book's moves, up
  // to the book's deepest ply, is in the book, except below positions decided
  // within a few moves. (The book may hold more: lines an older generator
  // went down.)
  void everyPositionTheComputerMeetsIsInTheBook() {
    int deepest = 0;
    for (const BookLine& line : lines) deepest = std::max(deepest, int(line.moves.size()));
    // The computer begins, or the other side began anywhere.
    std::vector<std::pair<Position, std::string>> todo{{Position(), ""}};
    for (int c = 1; c <= kColumns; ++c) {
      Position p;
      p.Play(c);
      todo.push_back({p, std::string(1, char('0' + c))});
    }
    std::unordered_set<uint64_t> seen;
    int checked = 0, checkedAtDeepest = 0;
    while (!todo.empty()) {
      const auto [p, moves] = todo.back();
      todo.pop_back();
      // The book is committed a whole ply at a time, its deepest included.
      if (p.MovesPlayed() > deepest || !seen.insert(p.CanonicalKey()).second) continue;
      const std::optional<Analysis> known = BookLookup(p);
      QVERIFY2(known, moves.c_str());
      ++checked;
      checkedAtDeepest += p.MovesPlayed() == deepest;
      if (!BookExpands(p, known->score)) continue;
      Position mine = p;
      const int column = BookMove(p, known->best);
      mine.Play(column);
      for (int r = 1; r <= kColumns && !mine.IsOver(); ++r) {
        if (!mine.CanPlay(r)) continue;
        Position theirs = mine;
        theirs.Play(r);
        if (!theirs.IsOver()) todo.push_back({theirs, moves + char('0' + column) + char('0' + r)});
      }
    }
    if (!checked) QSKIP("the book has no finished ply to check yet");
    // The deepest lines are a ply the computer meets, not leftovers of an
    // older generator's lines that would leave the walk short of them.
    QVERIFY2(checkedAtDeepest > 0, qPrintable(QString("no position at %1 stones is on the book's lines").arg(deepest)));
  }

  // The computer plays mirrored moves in mirrored positions, or it would leave
  // the lines the book covers; the tie between 3 and 5 is where that can fail.
  void bookMoveFollowsTheMirror_data() {
    QTest::addColumn<QString>("moves");
    QTest::addColumn<int>("best");
    QTest::newRow("3 or 5, left stone") << "1" << 0b0010100;
    QTest::newRow("3 or 5, right stone") << "7" << 0b0010100;
    QTest::newRow("3 or 5, lopsided") << "3312" << 0b0010100;
    QTest::newRow("2 or 6") << "11" << 0b0100010;
    QTest::newRow("one column") << "4453" << 0b0000100;
    QTest::newRow("symmetric position") << "44" << 0b0010100;
  }
  void bookMoveFollowsTheMirror() {
    QFETCH(QString, moves);
    QFETCH(int, best);
    const Position p = Parsed(moves);
    const int move = BookMove(p, ColumnSet(best));
    QVERIFY(best & (1 << (move - 1)));
    // Both lead to the same position, up to the mirror, which is how the book keys it.
    Position played = p, mirrorPlayed = p.Mirrored();
    played.Play(move);
    mirrorPlayed.Play(BookMove(p.Mirrored(), MirrorColumns(ColumnSet(best))));
    QCOMPARE(mirrorPlayed.CanonicalKey(), played.CanonicalKey());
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
      // A position that is its own mirror image is one book entry, and its
      // line may name one of two mirrored columns.
      if (p.Mirrored().Key() == p.Key()) QCOMPARE(mirrored->best, line.analysis.best);
      else QCOMPARE(mirrored->best, MirrorColumns(line.analysis.best));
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
      const Position p = Parsed(QString::fromStdString(line.moves));
      QCOMPARE(solver.Solve(p), std::optional<int>(line.analysis.score));
      QCOMPARE(solver.ScoreOfMove(p, BookMove(p, line.analysis.best)), std::optional<int>(line.analysis.score));
    }
  }
};

QTEST_APPLESS_MAIN(TestBook)
#include "tst_book.moc"
