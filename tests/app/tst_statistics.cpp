// The games counted per opponent over every run: what a finished or undone
// game adds, names of every kind kept apart and read back as they were, a
// second run of the program finding the counts, and the dialog that shows and
// resets them.
#include <QtTest>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "text/captions.h"
#include "app/statistics.h"
#include "app/statisticsdialog.h"
#include "forms.h"
#include "secondrun.h"

using Settings::TTally;
Q_DECLARE_METATYPE(TTally)

namespace {

// The dialog's table as text, one "name won drawn lost" per row.
QStringList tableText(const TStatisticsDialog& d) {
  QStringList rows;
  for (int r = 0; r < d.Table1->rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < d.Table1->columnCount(); ++c) cells << d.Table1->item(r, c)->text();
    rows << cells.join(' ');
  }
  return rows;
}

}  // namespace

class TestStatistics : public QObject {
  Q_OBJECT

 private slots:
  void record_data() {
    QTest::addColumn<QList<int>>("results");  // TGameResult, negative: taken back
    QTest::addColumn<TTally>("expected");
    QTest::newRow("nothing") << QList<int>{} << TTally{};
    QTest::newRow("one of each") << QList<int>{grWon, grDraw, grLost} << TTally{1, 1, 1};
    QTest::newRow("no result counts nothing") << QList<int>{grNone, grWon} << TTally{1, 0, 0};
    QTest::newRow("won twice, one undone") << QList<int>{grWon, grWon, -grWon} << TTally{1, 0, 0};
    QTest::newRow("an undo never goes below zero") << QList<int>{-grLost, -grDraw, grLost} << TTally{0, 0, 1};
  }
  void record() {
    if (IsSecondRun()) QSKIP("a first run's test");
    QFETCH(QList<int>, results);
    ForgetSettings();
    const QString id = Statistics::ComputerId(5);
    for (int r : results) Statistics::Record(id, TGameResult(std::abs(r)), r < 0 ? -1 : 1);
    QTEST(Settings::Tally(id), "expected");
  }

  void opponentsAreKeptApart() {
    if (IsSecondRun()) QSKIP("a first run's test");
    ForgetSettings();
    // Names that a config file could mistake for groups, escapes or another
    // kind of opponent.
    const QStringList names{"Anna", "anna", "a/b\\c", "100%", "level-3", "Zoë 李", "[section]", "x=y;z"};
    for (int i = 0; i < names.size(); ++i) Statistics::Record(Statistics::NetworkId(names[i]), grWon, i + 1);
    Statistics::Record(Statistics::ComputerId(3), grLost);
    Statistics::Record(Statistics::TwoPlayersId(), grDraw);
    for (int i = 0; i < names.size(); ++i)
      QVERIFY2(Settings::Tally(Statistics::NetworkId(names[i])) == (TTally{i + 1, 0, 0}), qPrintable(names[i]));
    QCOMPARE(Settings::Tally(Statistics::ComputerId(3)), (TTally{0, 0, 1}));
    QCOMPARE(Settings::TalliedOpponents().size(), names.size() + 2);
  }

  void rowsInOrder() {
    if (IsSecondRun()) QSKIP("a first run's test");
    ForgetSettings();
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
    RunSecond("TestStatistics", "theSecondRunShowsThem");
  }

  void theSecondRunShowsThem() {
    if (!IsSecondRun()) QSKIP("run by countsAreReadBackByASecondRun, in a process of its own");
    TStatisticsDialog dialog;
    QCOMPARE(tableText(dialog), (QStringList{"Computer (niveau 7) 0 1 1", "Bob/Marieke 1 0 0"}));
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
    QCOMPARE(dialog.Table1->horizontalHeaderItem(2)->text(), QStringLiteral("Gelijk"));
    QCOMPARE(dialog.Table1->rowCount(), 2);
    QVERIFY(dialog.Label1->isHidden());
    ModalAnswerer modal;
    modal.Then(ModalAnswerer::Button(answer));
    dialog.Button1->click();
    QVERIFY(modal.Idle());
    QCOMPARE(modal.Seen.size(), 1);
    QVERIFY2(modal.Seen[0].endsWith(" | Alle statistieken wissen?"), qPrintable(modal.Seen[0]));
    QCOMPARE(dialog.Table1->rowCount(), rowsAfter);
    QCOMPARE(Settings::TalliedOpponents().size(), rowsAfter);
    QCOMPARE(dialog.Label1->isVisible(), rowsAfter == 0);
    QCOMPARE(dialog.Button1->isEnabled(), rowsAfter != 0);
  }

  void theDialogInEnglish() {
    if (IsSecondRun()) QSKIP("a first run's test");
    ForgetSettings();
    Statistics::Record(Statistics::ComputerId(4), grDraw);
    SetLanguage(TLanguage::English);
    TStatisticsDialog dialog;
    SetLanguage(TLanguage::Dutch);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Statistics"));
    QCOMPARE(tableText(dialog), QStringList{"Computer (level 4) 0 1 0"});
    QCOMPARE(dialog.Button2->text(), QStringLiteral("Close"));
  }
};

QTEST_MAIN(TestStatistics)
#include "tst_statistics.moc"
