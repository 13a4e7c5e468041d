// Screen text against the bytes on the wire: Windows-1252 where it holds the
// text, UTF-8 where it does not.
#include <QtTest>

#include "platform/textcodec.h"

// Checks the conversion in both directions: each row pairs a text with its exact bytes, and
// FromWire gets no hint which encoding they are in. It must tell from the bytes alone, so the rows
// cover both encodings and input that only resembles UTF-8.
class TestTextCodec : public QObject {
  Q_OBJECT

 private slots:
  void bothWays_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("wire");
    QTest::newRow("plain ASCII") << QStringLiteral("Anna: hoi") << QByteArray("Anna: hoi");
    QTest::newRow("Latin-1 range") << QStringLiteral("één ü ß") << QByteArray("\xE9\xE9n \xFC \xDF");
    // The literal is split because a hex escape swallows every hex digit after it: "\x805" would
    // be one escape, too large for a char.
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
    // Works for the non-ASCII rows because none of their bytes form valid UTF-8; plain ASCII reads
    // the same either way.
    QCOMPARE(FromWire(wire.toStdString()), text);
  }

  // Text the code page cannot hold goes as UTF-8, whole, and comes back whole.
  void whatTheCodePageLacksGoesAsUtf8_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("wire");
    QTest::newRow("Polish letter") << QStringLiteral("ą") << QByteArray("\xC4\x85");
    QTest::newRow("outside the basic plane") << QStringLiteral("\U0001F600") << QByteArray("\xF0\x9F\x98\x80");
    // One character outside the code page switches the whole text: ï goes as C3 AF, not EF, and €
    // as E2 82 AC, not 80.
    QTest::newRow("with letters the code page has") << QStringLiteral("Hi Anna \U0001F600 naïve €")
                                                    << QByteArray("Hi Anna \xF0\x9F\x98\x80 na\xC3\xAFve \xE2\x82\xAC");
    // Byte 80 already means €, so U+0080 needs UTF-8, unlike U+0081 above, whose byte is free.
    QTest::newRow("C1 control that the code page uses") << QString(QChar(0x80)) << QByteArray("\xC2\x80");
  }
  void whatTheCodePageLacksGoesAsUtf8() {
    QFETCH(QString, text);
    QFETCH(QByteArray, wire);
    QCOMPARE(QByteArray::fromStdString(ToWire(text)), wire);
    QCOMPARE(FromWire(wire.toStdString()), text);
  }

  // What is not well-formed UTF-8 reads in the code page, a character a byte.
  void malformedUtf8ReadsInTheCodePage_data() {
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a lead byte at the end") << QByteArray("caf\xC3") << QStringLiteral("cafÃ");
    QTest::newRow("a stray continuation byte") << QByteArray("a\xA9") << QStringLiteral("a©");
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << QStringLiteral("À¯");
    QTest::newRow("overlong three bytes") << QByteArray("\xE0\x80\xAF") << QStringLiteral("à\u20AC¯");
    QTest::newRow("a surrogate") << QByteArray("\xED\xA0\x80") << QStringLiteral("í\u00A0\u20AC");
    // Would decode to U+110000, one past the last code point. Byte by byte, F4 is ô, 90 is
    // undefined and stays U+0090, and each 80 is €.
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << QStringLiteral("ô\u0090\u20AC\u20AC");
    QTest::newRow("a lead without its continuation") << QByteArray("\xE2\x82 x") << QStringLiteral("â‚ x");
  }
  void malformedUtf8ReadsInTheCodePage() {
    QFETCH(QByteArray, wire);
    QVERIFY(!IsValidUtf8(wire.toStdString()));
    QTEST(FromWire(wire.toStdString()), "shown");
  }

  // The 80 that follows 7F is a stray continuation byte, so the whole string falls back to the
  // code page, zero byte included.
  void everyByteReadsAsOneCharacter() {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    const QString shown = FromWire(all);
    QCOMPARE(shown.size(), 256);
    // Undefined bytes show as the control character of the same number.
    QCOMPARE(shown.at(0x81).unicode(), char16_t(0x81));
    QCOMPARE(shown.at(0x9D).unicode(), char16_t(0x9D));
    // FF is defined, as ÿ, whose code point equals the byte.
    QCOMPARE(shown.at(0xFF).unicode(), char16_t(0xFF));
  }
};

// No application object is created; the conversions are called directly and need no event loop.
QTEST_APPLESS_MAIN(TestTextCodec)
#include "tst_textcodec.moc"
