// The review of a game: the first move that changed the outcome, named and
// highlighted; stepping with the buttons and the keys; the analysis of the
// moment shown; and what a pasted text makes of a position.
#include <QtTest>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "app/positiontext.h"
#include "app/reviewdialog.h"
#include "board/analysisrow.h"
#include "game/analysisworker.h"
#include "reviewplayers.h"

class TestReview : public QObject {
  Q_OBJECT

 private slots:
  // Games the computer at its best won as the second player, and one it
  // played against itself.
  void firstTurningPoint_data() {
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<int>("marked");  // moves marked in the list
    QTest::newRow("a win thrown away late")
        << "444444565532626566533336537711" << "zet 9 (kolom 5) gaf de winst weg" << 1;
    QTest::newRow("the win at once, then the draw")
        << "3444746445355565223366" << "zet 1 (kolom 3) gaf de winst weg" << 2;
    QTest::newRow("perfect play") << "44444432655552353336722672777521171113166"
                                  << "Geen zet veranderde de uitkomst." << 0;
  }
  void firstTurningPoint() {
    QFETCH(QString, moves);
    QFETCH(QString, sentence);
    QFETCH(int, marked);
    TReviewDialog review(nullptr, moves.toStdString(), TwoNames());
    QTRY_VERIFY_WITH_TIMEOUT(review.Judged(), 60000);
    QVERIFY2(review.Label2->text().contains(sentence), qPrintable(review.Label2->text()));
    QCOMPARE(int(review.TurningPoints().size()), marked);
    int found = 0;
    for (int row = 1; row < review.ListBox1->count(); ++row)
      found += review.ListBox1->item(row)->text().contains("weg");
    QCOMPARE(found, marked);
    if (marked) {
      // The first is the one that stands out.
      QListWidgetItem* first = review.ListBox1->item(review.TurningPoints().front().move);
      QVERIFY(first->font().bold());
      QVERIFY(first->text().endsWith("gaf de winst weg"));
      // The sentence leads to the moment before that move.
      const auto link = QRegularExpression("href=\"(\\d+)\"").match(review.Label2->text());
      QVERIFY(link.hasMatch());
      emit review.Label2->linkActivated(link.captured(1));
      QCOMPARE(review.Step(), review.TurningPoints().front().move - 1);
    }
  }

  // The review opens at the end; the buttons and the keys step through the
  // game, the list and the board follow, and the analysis is that moment's.
  void stepping() {
    const std::string game = "444444565532626566533336537711";
    TReviewDialog review(nullptr, game, TwoNames());
    // Exact values, whatever the machine's speed.
    review.Analysis()->Budget = vk::engine::AnalysisBudget{};
    review.show();
    QVERIFY(QTest::qWaitForWindowActive(&review));
    QCOMPARE(review.Step(), int(game.size()));
    QVERIFY(!review.Button3->isEnabled());
    QTest::keyClick(&review, Qt::Key_Home);
    QCOMPARE(review.Step(), 0);
    QCOMPARE(review.Shown().MovesPlayed(), 0);
    QVERIFY(!review.Button2->isEnabled());
    QTest::keyClick(&review, Qt::Key_Right);
    QTest::keyClick(&review, Qt::Key_Right);
    QCOMPARE(review.Step(), 2);
    QCOMPARE(review.ListBox1->currentRow(), 2);
    QTest::keyClick(&review, Qt::Key_Left);
    QCOMPARE(review.Step(), 1);
    review.Button4->click();
    QCOMPARE(review.Step(), int(game.size()));
    QTest::keyClick(&review, Qt::Key_End);
    QCOMPARE(review.Step(), int(game.size()));
    review.Button1->click();
    review.Button3->click();
    QCOMPARE(review.Step(), 1);
    // A row of the list goes to that moment.
    review.ListBox1->setCurrentRow(8);
    QCOMPARE(review.Step(), 8);
    QCOMPARE(review.Shown().Key(), vk::engine::Position::Parse(game.substr(0, 8))->Key());
    // The analysis under the board is the one of the moment shown: after
    // eight moves of this game only column 2 wins, and column 5, where the
    // ninth move went, loses.
    QTRY_VERIFY_WITH_TIMEOUT(!review.Analysis()->Busy(), 60000);
    QStringList row;
    for (int c = 1; c <= 7; ++c) row << review.AnalysisRow->CellText(c);
    QCOMPARE(row.join('|'), QString("verlies 16|winst 17|verlies 17||verlies 17|gelijkspel|verlies 17"));
    QCOMPARE(review.AnalysisRow->CellTone(2), TAnalysisRow::TTone::Win);
    QCOMPARE(review.AnalysisRow->CellTone(5), TAnalysisRow::TTone::Loss);
    QCOMPARE(review.AnalysisRow->CellTone(6), TAnalysisRow::TTone::Draw);
    QCOMPARE(review.AnalysisRow->CellTone(4), TAnalysisRow::TTone::None);
  }

  void pastedText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("moves");  // empty: refused
    QTest::addColumn<QString>("reason");
    QTest::newRow("digits") << "4453" << "4453" << "";
    QTest::newRow("a copied line") << "  4453\n" << "4453" << "";
    QTest::newRow("nothing") << " \n" << "" << "het klembord bevat geen tekst";
    QTest::newRow("a letter") << "44x5" << "" << "zet 3 ('x') is geen kolom 1-7";
    QTest::newRow("column 8") << "48" << "" << "zet 2 ('8') is geen kolom 1-7";
    QTest::newRow("not Latin-1") << "44€5" << "" << "zet 3 ('€') is geen kolom 1-7";
    QTest::newRow("blanks between the moves") << "4 4 5 3" << "4453" << "";
    QTest::newRow("moves over lines") << "44\r\n5\t3\n" << "4453" << "";
    QTest::newRow("a letter after a break") << "44\nx5" << "" << "zet 3 ('x') is geen kolom 1-7";
    QTest::newRow("a full column") << "1111111" << "" << "zet 7 ('1'): kolom 1 is vol";
    QTest::newRow("after the win") << "12121213" << "" << "zet 8 ('3') komt na de winst: het spel was al uit";
    QTest::newRow("a finished game") << "1212121" << "" << "het spel is al uit: er is geen zet meer te spelen";
    // A direction override would turn the message around: it shows as a mark.
    QTest::newRow("a direction override") << QString::fromUtf8("44\u202E5") << ""
                                          << QString::fromUtf8("zet 3 ('\uFFFD') is geen kolom 1-7");
    // A clipboard of megabytes is refused by its size, before it is read.
    QTest::newRow("blanks up to the limit") << QString(1020, ' ') + "4453" << "4453" << "";
    QTest::newRow("beyond the limit") << QString(1021, ' ') + "4453" << ""
                                      << "de tekst is te lang voor een stelling (1025 tekens; een partij heeft hoogstens 42 zetten)";
    QTest::newRow("megabytes") << QString(50 << 20, '4') << ""
                               << "de tekst is te lang voor een stelling (52428800 tekens; een partij heeft hoogstens 42 zetten)";
  }
  void pastedText() {
    QFETCH(QString, text);
    QFETCH(QString, moves);
    QFETCH(QString, reason);
    QString why;
    const std::optional<std::string> read = MovesFromText(text, &why);
    QCOMPARE(read.has_value(), !moves.isEmpty());
    if (read) QCOMPARE(QString::fromStdString(*read), moves);
    else QCOMPARE(why, reason);
  }
};

QTEST_MAIN(TestReview)
#include "tst_review.moc"
