// What the user types as a port, turned into a port number.
#include <QtTest>
#include <optional>

#include "net/portconv.h"

// Registers the optional as a meta type, so that it can be a column of the test table and be
// fetched with QFETCH.
Q_DECLARE_METATYPE(std::optional<uint16_t>)

class TstPortConv : public QObject {
  Q_OBJECT

 private slots:
  void numbers_data();
  void numbers();
  void serviceName_data();
  void serviceName();
};

void TstPortConv::numbers_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<std::optional<uint16_t>>("expected");
  const std::optional<uint16_t> none;

  QTest::newRow("1024") << QByteArray("1024") << std::optional<uint16_t>(1024);
  QTest::newRow("0") << QByteArray("0") << std::optional<uint16_t>(0);
  QTest::newRow("65535") << QByteArray("65535") << std::optional<uint16_t>(65535);
  // The number is read as 32 bits and its low 16 bits are kept: 65536 gives 0, and 70000 gives
  // 70000 - 65536 = 4464.
  QTest::newRow("65536 wraps") << QByteArray("65536") << std::optional<uint16_t>(0);
  QTest::newRow("70000 wraps") << QByteArray("70000") << std::optional<uint16_t>(4464);
  // The same cut turns -1 into 65535, and INT32_MIN, 0x80000000, into 0.
  QTest::newRow("-1 wraps") << QByteArray("-1") << std::optional<uint16_t>(65535);
  QTest::newRow("INT32_MIN") << QByteArray("-2147483648") << std::optional<uint16_t>(0);
  QTest::newRow("leading blank") << QByteArray(" 42") << std::optional<uint16_t>(42);
  QTest::newRow("plus") << QByteArray("+7") << std::optional<uint16_t>(7);
  // A leading $ marks hex: 0x400 is 1024.
  QTest::newRow("hex") << QByteArray("$400") << std::optional<uint16_t>(1024);
  // 28 blanks and three digits make 31 characters, the longest text accepted here. One more blank
  // in the next row gives no port, although the number is the same.
  QTest::newRow("31 characters") << QByteArray(28, ' ') + "123" << std::optional<uint16_t>(123);
  QTest::newRow("32 characters") << QByteArray(29, ' ') + "123" << none;
  QTest::newRow("empty") << QByteArray("") << none;
  QTest::newRow("abc") << QByteArray("abc") << none;
  QTest::newRow("12a") << QByteArray("12a") << none;
  // Blanks are allowed in front of a number but not behind it.
  QTest::newRow("trailing blank") << QByteArray("1 ") << none;
  // Wrapping applies to values that fit 32 bits. This one does not, so the result is no port and
  // not a cut number.
  QTest::newRow("out of range") << QByteArray("99999999999") << none;
}

void TstPortConv::numbers() {
  QFETCH(QByteArray, text);
  QFETCH(std::optional<uint16_t>, expected);
  QCOMPARE(PortFromText(text.toStdString()), expected);
}

void TstPortConv::serviceName_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<std::optional<uint16_t>>("expected");
  QTest::newRow("http") << QByteArray("http") << std::optional<uint16_t>(80);
  QTest::newRow("ssh") << QByteArray("ssh") << std::optional<uint16_t>(22);
  // Nine bytes with a nul after "http". A lookup that took the text as a C string would stop there
  // and return 80.
  QTest::newRow("service then junk") << QByteArray("http\0" "junk", 9) << std::optional<uint16_t>();
  QTest::newRow("no such service") << QByteArray("nosuchservice") << std::optional<uint16_t>();
}

void TstPortConv::serviceName() {
  // The names are looked up on the machine that runs the test. Without this file the http and ssh
  // rows would fail whatever PortFromText does, so each row is skipped.
  if (!QFile::exists(QStringLiteral("/etc/services")))
    QSKIP("/etc/services is missing: install the netbase package to test service names");
  QFETCH(QByteArray, text);
  QFETCH(std::optional<uint16_t>, expected);
  QCOMPARE(PortFromText(text.toStdString()), expected);
}

QTEST_APPLESS_MAIN(TstPortConv)
#include "tst_portconv.moc"
