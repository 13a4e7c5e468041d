// The score panel's layout: names in full while they fit, shortened (never the
// scores) when the panel is narrower, and each disc before its player's name.
#include <QtTest>
#include <QFontMetrics>

#include "app/scorepanel.h"
#include "platform/vclwidgets.h"

namespace {

// The scores are fixed at 12 and 3, so the tests can look for " 12 - " and " 3" at the ends of the
// two texts whatever the names are.
TScore score(const QString& own, const QString& opponent) {
  return {QStringLiteral("%1 %2 - %3 %4"), own, 12, Qt::yellow, opponent, 3, Qt::red};
}

}  // namespace

class TestScorePanel : public QObject {
  Q_OBJECT

 private slots:
  void layOut_data() {
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("opponent");
    QTest::addColumn<int>("width");  // 0: as wide as needed
    QTest::addColumn<bool>("ownInFull");
    QTest::addColumn<bool>("opponentInFull");
    const QString longName = QStringLiteral("Marieke van den Berg-Hoogstraten");
    QTest::newRow("short names, room enough") << "Anna" << "Computer" << 0 << true << true;
    QTest::newRow("long names, room enough") << longName << longName << 0 << true << true;
    // Only the name that is too long gives way: at 150 pixels "Bob" must stay whole beside it, and
    // the next row checks the same with the sides swapped.
    QTest::newRow("one long name, little room") << longName << "Bob" << 150 << false << true;
    QTest::newRow("other long name, little room") << "Bob" << longName << 150 << true << false;
    QTest::newRow("both long, little room") << longName << longName << 180 << false << false;
    QTest::newRow("256 characters each") << QString(256, 'W') << QString(256, 'M') << 200 << false << false;
  }
  void layOut() {
    QFETCH(QString, own);
    QFETCH(QString, opponent);
    QFETCH(int, width);
    const QFontMetrics m(FormFont());
    const TScore s = score(own, opponent);
    // A width of 0 in the data row stands for this measured width, so those rows check that an
    // exact fit shortens nothing.
    const int full = ScoreWidth(m, 15, s);
    const TScoreLayout l = LayOutScore(m, 15, s, width ? width : full);
    QVERIFY(l.width <= (width ? width : full));
    // QTEST compares with the named column of the row, so a name cut without need fails just as
    // one left too long does.
    QTEST(l.ownText == own + " 12 - ", "ownInFull");
    QTEST(l.opponentText == opponent + " 3", "opponentInFull");
    // The scores always show, whatever was cut.
    QVERIFY2(l.ownText.endsWith(" 12 - "), qPrintable(l.ownText));
    QVERIFY2(l.opponentText.endsWith(" 3"), qPrintable(l.opponentText));
    // Each disc stands before its player's text.
    QVERIFY(l.ownDisc.right() < l.ownTextX);
    // QRect::right() is the last pixel inside the disc, hence the strict comparisons; the text's
    // end is the first pixel after it and may equal the next disc's left edge.
    QVERIFY(l.ownTextX + m.horizontalAdvance(l.ownText) <= l.opponentDisc.left());
    QVERIFY(l.opponentDisc.right() < l.opponentTextX);
    QCOMPARE(l.lead, QString());
  }

  void theTextIsTheFormatFilledInOnePass() {
    // Names that look like placeholders: filling in one value at a time would turn "%1 %2 - %3 %4"
    // into "%2 %2 - %3 %4", and the score 12 would then replace both.
    TScore s = score(QStringLiteral("%2"), QStringLiteral("%1"));
    QCOMPARE(ScoreText(s), QStringLiteral("%2 12 - %1 3"));
    const TScoreLayout l = LayOutScore(QFontMetrics(FormFont()), 15, s, 1000);
    QCOMPARE(l.ownText + l.opponentText, ScoreText(s));
  }
};

QTEST_MAIN(TestScorePanel)
#include "tst_scorepanel.moc"
