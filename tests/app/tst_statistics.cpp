// The games counted per opponent over every run: what a finished or undone
// game adds, names of every kind kept apart and read back as they were, a
// second run of the program finding the counts, and the dialog that shows and
// resets them.
#include <unistd.h>

#include <QtTest>
#include <QCryptographicHash>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "app/statistics.h"
#include "app/statisticsdialog.h"
#include "text/captions.h"
#include "forms.h"
#include "secondrun.h"
#include "statisticsfile.h"

using Settings::TTally;
// Lets a tally be a cell of a test table: addColumn, QFETCH and QTEST find a cell's type through
// Qt's meta-type system.
Q_DECLARE_METATYPE(TTally)

namespace {

// The dialog's table as text, one "name won drawn lost" per row.
QStringList tableText(const TStatisticsDialog& d) {
  QStringList rows;
  const QAbstractItemModel* m = d.Table1->model();
  for (int r = 0; r < m->rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < m->columnCount(); ++c) cells << m->index(r, c).data().toString();
    rows << cells.join(' ');
  }
  return rows;
}

// The settings file with these lines under [statistics], as an older run or
// an editor left it: "key=value", the key of a name as the program makes it.
void writeStatistics(const QStringList& lines) { QVERIFY(WriteStatisticsLines(lines)); }
QString keyOf(const QString& id) { return StatisticsKeyOf(id); }

// What is said on stderr while it lives.
class StderrCapture {
 public:
  // The order matters: what was buffered earlier is flushed to the real stderr first, then that
  // descriptor is kept in `saved`, and only then does the file take its place. If the file does
  // not open, stderr stays as it was and text() has nothing to give.
  StderrCapture() {
    std::fflush(stderr);
    saved = ::dup(2);
    if (file.open()) ::dup2(file.handle(), 2);
  }
  ~StderrCapture() {
    // Flushed while descriptor 2 is still the file, so that captured text does not turn up on the
    // real stderr. The file itself outlives this body, as members are destroyed after it.
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
  }
  // May be called again and again. Descriptor 2 shares its position with `file`, so writing leaves
  // that at the end and the seek is needed to read from the start; reading everything puts it back
  // at the end, where later messages are added.
  QString text() {
    std::fflush(stderr);
    file.seek(0);
    return QString::fromUtf8(file.readAll());
  }

 private:
  QTemporaryFile file;
  int saved = -1;
};

// At namespace scope so that the hook, a lambda without captures, can count in it. It keeps its
// value between rows, so the test sets it to zero itself.
int writes = 0;

}  // namespace

enum class Step { OpenTheDialog, CountAGame, ResetAll };
Q_DECLARE_METATYPE(Step)

class TestStatistics : public QObject {
  Q_OBJECT

 private slots:
  void record_data() {
    QTest::addColumn<TTally>("before");
    // The sign only works for a result other than zero: record() takes the absolute value as the
    // result and the sign as the step, 1 or -1.
    QTest::addColumn<QList<int>>("results");  // TGameResult, negative: taken back
    QTest::addColumn<TTally>("expected");
    constexpr int top = Settings::MaxCount;
    QTest::newRow("nothing") << TTally{} << QList<int>{} << TTally{};
    QTest::newRow("one of each") << TTally{} << QList<int>{grWon, grDraw, grLost} << TTally{1, 1, 1};
    QTest::newRow("no result counts nothing") << TTally{} << QList<int>{grNone, grWon} << TTally{1, 0, 0};
    QTest::newRow("won twice, one undone") << TTally{} << QList<int>{grWon, grWon, -grWon} << TTally{1, 0, 0};
    // Both undos leave 0 at 0, so the loss after them makes 1. A count that had gone to -1 would
    // end at 0 here.
    QTest::newRow("an undo never goes below zero") << TTally{} << QList<int>{-grLost, -grDraw, grLost}
                                                   << TTally{0, 0, 1};
    QTest::newRow("counts at the top stay there") << TTally{top, top, top} << QList<int>{grWon, grDraw, grLost}
                                                  << TTally{top, top, top};
    // The win at the top is not remembered: top + 1 stays top, and taking one back gives top - 1,
    // not top.
    QTest::newRow("one taken back from the top") << TTally{top, 0, 0} << QList<int>{grWon, -grWon}
                                                 << TTally{top - 1, 0, 0};
  }
  void record() {
    // The second run is this same program. The skip keeps it from reaching ForgetSettings, which
    // would clear the counts it was started to read.
    if (IsSecondRun()) QSKIP("a first run's test");
    QFETCH(TTally, before);
    QFETCH(QList<int>, results);
    ForgetSettings();
    const QString id = Statistics::ComputerId(5);
    // A row that starts from zero writes nothing, so its first game meets an opponent without an
    // entry.
    if (before != TTally{}) Settings::SetTally(id, before);
    for (int r : results) Statistics::Record(id, TGameResult(std::abs(r)), r < 0 ? -1 : 1);
    QTEST(Settings::Tally(id), "expected");
  }

  // An entry that is not counts of games (edited by hand, or damaged) is
  // left out and said once, however often it is read; the next game against
  // that opponent counts from nothing and replaces it.
  void entriesThatAreNotCountsAreLeftOut_data() {
    QTest::addColumn<QString>("value");  // of the entry under level 3's key
    // All zeros also tells the test that the entry was left out, so a valid entry of "0 0 0"
    // cannot be a row here.
    QTest::addColumn<TTally>("read");
    QTest::newRow("the largest count") << "2147483647 0 1 level-3" << TTally{2147483647, 0, 1};
    QTest::newRow("a negative count") << "-1 0 0 level-3" << TTally{};
    QTest::newRow("a sign") << "+1 0 0 level-3" << TTally{};
    QTest::newRow("not a number") << "twee 0 0 level-3" << TTally{};
    QTest::newRow("beyond the largest") << "2147483648 0 0 level-3" << TTally{};
    // Twenty digits, too many for a 64-bit integer as well, whereas the row above is just one past
    // the 32-bit limit.
    QTest::newRow("far beyond") << "99999999999999999999 0 0 level-3" << TTally{};
    QTest::newRow("two counts") << "1 2 level-3" << TTally{};
    QTest::newRow("no name") << "1 2 3" << TTally{};
    // The counts are well formed, but the entry stands under level 3's key and names level 4, so
    // it counts for neither.
    QTest::newRow("another name than the key's") << "1 2 3 level-4" << TTally{};
  }
  void entriesThatAreNotCountsAreLeftOut() {
    if (IsSecondRun()) QSKIP("a first run's test");
    QFETCH(QString, value);
    QFETCH(TTally, read);
    ForgetSettings();
    const QString id = Statistics::ComputerId(3);
    // The second entry is sound and must come through untouched, whatever stands in the first.
    writeStatistics({keyOf(id) + '=' + value, keyOf(Statistics::TwoPlayersId()) + "=4 5 6 two-players"});
    StderrCapture err;
    QCOMPARE(Settings::Tally(id), read);
    const QList<Statistics::TRow> rows = Statistics::Rows();
    // An entry left out gives no row at all, not a row of zeros: only the two players' row
    // remains.
    QCOMPARE(rows.size(), read == TTally{} ? 1 : 2);
    QCOMPARE(rows.last().tally, (TTally{4, 5, 6}));
    Statistics::Record(id, grDraw);
    // After an entry that was left out this is 0 1 0; after the largest count it is 2147483647 1
    // 1, the other counts kept.
    QCOMPARE(Settings::Tally(id), (TTally{read.won, read.drawn + 1, read.lost}));
    // By now the entry has been read by Tally and Rows at least, and still its value is named
    // once. The next line makes sure that nothing else was said either.
    QCOMPARE(err.text().count(value), read == TTally{} ? 1 : 0);
    QCOMPARE(err.text().count('\n'), read == TTally{} ? 1 : 0);
  }

  // However many opponents there are, the dialog's rows are one reading of
  // the file, a game counted is one reading and one write, a reset one write.
  void oneReadingAndOneWriteForAnyNumberOfOpponents_data() {
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("reads");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("rowsAfter");
    QTest::newRow("opening the dialog") << Step::OpenTheDialog << 1 << 0 << 4000;
    QTest::newRow("counting a game") << Step::CountAGame << 1 << 1 << 4001;
    QTest::newRow("forgetting them all") << Step::ResetAll << 1 << 1 << 0;
  }
  void oneReadingAndOneWriteForAnyNumberOfOpponents() {
    if (IsSecondRun()) QSKIP("a first run's test");
    QFETCH(Step, step);
    QFETCH(int, reads);
    QFETCH(int, written);
    QFETCH(int, rowsAfter);
    ForgetSettings();
    writeStatistics(ManyOpponents(4000));
    // Set to zero after the 4000 entries are written, so that only the step's own writes count.
    writes = 0;
    Settings::SetBeforeReplace([](const QByteArray&) { ++writes; });
    // A failing QCOMPARE returns from the test at once; the guard takes the hook away then too, so
    // later tests do not run with it.
    auto unhook = qScopeGuard([] { Settings::SetBeforeReplace(nullptr); });
    const int readsBefore = Settings::FileReads();
    QList<Statistics::TRow> rows;
    switch (step) {
      case Step::OpenTheDialog: rows = Statistics::Rows(); break;
      case Step::CountAGame: Statistics::Record(Statistics::ComputerId(2), grWon); break;
      case Step::ResetAll: Statistics::ResetAll(); break;
    }
    // Compared before the last line calls Rows(), which reads the file again. FileReads() keeps
    // running, hence the difference from `readsBefore`.
    QCOMPARE(Settings::FileReads() - readsBefore, reads);
    QCOMPARE(writes, written);
    if (step == Step::OpenTheDialog) {
      QCOMPARE(rows.size(), 4000);
      QCOMPARE(rows[1234].name, QStringLiteral("speler 1234"));
      QCOMPARE(rows[1234].tally, (TTally{1234, 0, 2}));
    }
    QCOMPARE(Statistics::Rows().size(), rowsAfter);
  }

  void opponentsAreKeptApart() {
    if (IsSecondRun()) QSKIP("a first run's test");
    ForgetSettings();
    // Names that a config file could mistake for groups, escapes or another
    // kind of opponent.
    const QStringList names{"Anna", "anna", "a/b\\c", "100%", "level-3", "Zoë 李", "[section]", "x=y;z",
                            "Zoë 😀"};
    // Each name gets its own number of wins, "Anna" 1, "anna" 2, up to 9 for the last, so two
    // names sharing an entry would show in the totals. They are checked in a second loop, once
    // everything has been recorded.
    for (int i = 0; i < names.size(); ++i) Statistics::Record(Statistics::NetworkId(names[i]), grWon, i + 1);
    Statistics::Record(Statistics::ComputerId(3), grLost);
    Statistics::Record(Statistics::TwoPlayersId(), grDraw);
    for (int i = 0; i < names.size(); ++i)
      QVERIFY2(Settings::Tally(Statistics::NetworkId(names[i])) == (TTally{i + 1, 0, 0}), qPrintable(names[i]));
    // The network player called "level-3" has 5 wins by now; none of them may show up under the
    // computer's level 3.
    QCOMPARE(Settings::Tally(Statistics::ComputerId(3)), (TTally{0, 0, 1}));
    QCOMPARE(Settings::TalliedOpponents().size(), names.size() + 2);
  }

  void rowsInOrder() {
    if (IsSecondRun()) QSKIP("a first run's test");
    ForgetSettings();
    // Recorded out of order on purpose: the rows must come as computer levels by number, then two
    // players, then network names, not in the order of playing.
    Statistics::Record(Statistics::NetworkId("bob"), grWon);
    Statistics::Record(Statistics::ComputerId(7), grLost);
    Statistics::Record(Statistics::NetworkId("Anna"), grDraw);
    Statistics::Record(Statistics::TwoPlayersId(), grWon);
    Statistics::Record(Statistics::ComputerId(2), grWon);
    QStringList names;
    for (const Statistics::TRow& row : Statistics::Rows()) names << row.name;
    QCOMPARE(names, (QStringList{"Computer (niveau 2)", "Computer (niveau 7)", "Twee spelers op deze computer",
                                 "Anna", "bob"}));
  }

  void countsAreReadBackByASecondRun() {
    if (IsSecondRun()) QSKIP("the first run's test");
    ForgetSettings();
    Statistics::Record(Statistics::ComputerId(7), grLost);
    Statistics::Record(Statistics::ComputerId(7), grDraw);
    Statistics::Record(Statistics::NetworkId("Bob/Marieke"), grWon);
    // The counts must still be in the settings when the other process starts, so nothing may clear
    // them between the records above and this call.
    RunSecond("TestStatistics", "theSecondRunShowsThem");
  }

  void theSecondRunShowsThem() {
    if (!IsSecondRun()) QSKIP("run by countsAreReadBackByASecondRun, in a process of its own");
    TStatisticsDialog dialog;
    QCOMPARE(tableText(dialog), (QStringList{"Computer (niveau 7) 0 1 1", "Bob/Marieke 1 0 0"}));
    // The dialog is never shown here, so isVisible() would be false whatever the label's state;
    // isVisibleTo asks whether it would show along with the dialog.
    QVERIFY(!dialog.Label1->isVisibleTo(&dialog));
  }

  void theDialogResetsOnlyWhenAsked_data() {
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<int>("rowsAfter");
    QTest::newRow("no keeps them") << QMessageBox::No << 2;
    QTest::newRow("yes forgets them") << QMessageBox::Yes << 0;
  }
  void theDialogResetsOnlyWhenAsked() {
    if (IsSecondRun()) QSKIP("a first run's test");
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(int, rowsAfter);
    ForgetSettings();
    Statistics::Record(Statistics::ComputerId(1), grWon);
    Statistics::Record(Statistics::TwoPlayersId(), grLost);
    TStatisticsDialog dialog;
    dialog.show();
    QCOMPARE(dialog.Table1->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Gelijk"));
    QCOMPARE(dialog.Table1->model()->rowCount(), 2);
    QVERIFY(dialog.Label1->isHidden());
    ModalAnswerer modal;
    // Queued before the click, because the checks right after the click expect the question to
    // have been asked and answered already.
    modal.Then(ModalAnswerer::Button(answer));
    dialog.Button1->click();
    QVERIFY(modal.Idle());
    QCOMPARE(modal.Seen.size(), 1);
    QVERIFY2(modal.Seen[0].endsWith(" | Alle statistieken wissen?"), qPrintable(modal.Seen[0]));
    QCOMPARE(dialog.Table1->model()->rowCount(), rowsAfter);
    // The settings are checked besides the table, so emptying only the view would not pass. With
    // "no" both keep 2, the label stays hidden and the button enabled; with "yes" both are 0 and
    // those two swap.
    QCOMPARE(Settings::TalliedOpponents().size(), rowsAfter);
    QCOMPARE(dialog.Label1->isVisible(), rowsAfter == 0);
    QCOMPARE(dialog.Button1->isEnabled(), rowsAfter != 0);
  }

  void theDialogInEnglish() {
    if (IsSecondRun()) QSKIP("a first run's test");
    ForgetSettings();
    Statistics::Record(Statistics::ComputerId(4), grDraw);
    SetLanguage(QStringLiteral("en"));
    TStatisticsDialog dialog;
    // Dutch is set back before the first comparison, so a failure cannot leave English on for
    // other tests. It also shows that the dialog takes its texts, the row's name included, while
    // it is constructed: they are still English below.
    SetLanguage(QStringLiteral("nl"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Statistics"));
    QCOMPARE(tableText(dialog), QStringList{"Computer (level 4) 0 1 0"});
    QCOMPARE(dialog.Button2->text(), QStringLiteral("Close"));
  }
};

QTEST_MAIN(TestStatistics)
#include "tst_statistics.moc"
