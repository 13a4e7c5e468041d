// Received text made safe for one line of the log.
#include <QtTest>

#include "text/visibletext.h"

// Runs VisibleLine over a table of texts, limits and expected results. ASCII controls must become
// their visible symbols, other controls, direction marks and separators U+FFFD, and text over the
// limit is cut and marked with an ellipsis.
class TestVisibleText : public QObject {
  Q_OBJECT

 private slots:
  void visibleLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("shown");
    const QString ellipsis(QChar(0x2026));
    QTest::newRow("plain text stays") << "Bob: hoi é" << 100 << "Bob: hoi é";
    QTest::newRow("line feed and return") << "a\r\nb" << 100 << QString::fromUtf8("a\u240D\u240Ab");
    // The length 8 is given because the text has a nul in it, where fromLatin1 would otherwise
    // stop. The literal is split since \x would take the "d" as another hex digit.
    QTest::newRow("nul, tab, escape, delete") << QString::fromLatin1("a\0b\tc\x1B" "d\x7F", 8) << 100
                                              << QString::fromUtf8("a\u2400b\u2409c\u241Bd\u2421");
    QTest::newRow("C1 control") << QString(QChar(0x85)) << 100 << QString(QChar(0xFFFD));
    QTest::newRow("direction overrides and isolates")
        << QString::fromUtf8("x\u202Ey\u2066z\u200F") << 100 << QString::fromUtf8("x\uFFFDy\uFFFDz\uFFFD");
    QTest::newRow("line and paragraph separators") << QString::fromUtf8("a\u2028b\u2029") << 100
                                                   << QString::fromUtf8("a\uFFFDb\uFFFD");
    QTest::newRow("exactly the limit") << "abcd" << 4 << "abcd";
    QTest::newRow("over the limit is cut") << "abcde" << 4 << QStringLiteral("abcd") + ellipsis;
    // The emoji is two UTF-16 units, 5 in all with "abc". A cut at 4 would fall between them, so
    // both go.
    QTest::newRow("a cut never splits a pair")
        << QStringLiteral("abc") + QString::fromUtf8("\U0001F600") << 4 << QStringLiteral("abc") + ellipsis;
  }
  void visibleLine() {
    QFETCH(QString, text);
    QFETCH(int, maxLength);
    QTEST(VisibleLine(text, maxLength), "shown");
  }
};

QTEST_APPLESS_MAIN(TestVisibleText)
#include "tst_visibletext.moc"
