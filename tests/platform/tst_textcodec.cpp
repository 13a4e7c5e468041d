// Screen text against the 8-bit bytes on the wire (Windows-1252).
#include <QtTest>

#include "platform/textcodec.h"

// Checks ToWire and FromWire against each other and against fixed Windows-1252 bytes. The
// table-driven tests run once per row of their _data function: one demands an exact round trip,
// the other covers only the lossy direction to the wire. The last test feeds every byte value
// through FromWire.
class TestTextCodec : public QObject {
  Q_OBJECT

 private slots:
  void bothWays_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("wire");
    QTest::newRow("plain ASCII") << QStringLiteral("Anna: hoi") << QByteArray("Anna: hoi");
    QTest::newRow("Latin-1 range") << QStringLiteral("één ü ß") << QByteArray("\xE9\xE9n \xFC \xDF");
    // The literal is split because a hex escape takes every hex digit that follows: "\x805" would
    // be one escape, not byte 0x80 and then '5'.
    QTest::newRow("euro sign") << QStringLiteral("€5") << QByteArray("\x80" "5");
    QTest::newRow("curly quotes and dashes") << QStringLiteral("\u2018a\u2019 \u201Cb\u201D \u2013 \u2014")
                                             << QByteArray("\x91" "a\x92 \x93" "b\x94 \x96 \x97");
    QTest::newRow("Œ and Ÿ") << QStringLiteral("\u0152\u0178") << QByteArray("\x8C\x9F");
    QTest::newRow("bytes the code page leaves undefined") << QStringLiteral("\u0081\u009D") << QByteArray("\x81\x9D");
  }
  void bothWays() {
    QFETCH(QString, text);
    QFETCH(QByteArray, wire);
    QCOMPARE(QByteArray::fromStdString(ToWire(text)), wire);
    QCOMPARE(FromWire(wire.toStdString()), text);
  }

  void whatTheCodePageLacksBecomesAQuestionMark_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("wire");
    QTest::newRow("Polish letter") << QStringLiteral("ą") << QByteArray("?");
    // QString holds this character as two UTF-16 units, a surrogate pair, and each becomes its own
    // question mark.
    QTest::newRow("outside the basic plane") << QStringLiteral("\U0001F600") << QByteArray("??");
    // Byte 0x80 already means the euro sign, so U+0080 has no byte left, unlike U+0081 above.
    QTest::newRow("C1 control that the code page uses") << QString(QChar(0x80)) << QByteArray("?");
  }
  void whatTheCodePageLacksBecomesAQuestionMark() {
    QFETCH(QString, text);
    QTEST(QByteArray::fromStdString(ToWire(text)), "wire");
  }

  void everyByteReadsAsOneCharacter() {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    const QString shown = FromWire(all);
    // A failed QCOMPARE leaves the function, so the at() calls below stay within range.
    QCOMPARE(shown.size(), 256);
    // Undefined bytes show as the control character of the same number.
    QCOMPARE(shown.at(0x81).unicode(), char16_t(0x81));
    QCOMPARE(shown.at(0x9D).unicode(), char16_t(0x9D));
    QCOMPARE(shown.at(0xFF).unicode(), char16_t(0xFF));
  }
};

QTEST_APPLESS_MAIN(TestTextCodec)
#include "tst_textcodec.moc"
