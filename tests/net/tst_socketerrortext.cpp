// The Windows Sockets error texts and the message built from them.
#include <QtTest>

#include "net/socketerrortext.h"

// Two tables cover the two functions. The first fixes which text belongs to a code and which codes
// have none. The second fixes how SocketErrorMessage joins code, context and that text, so a
// changed text can show up in both.
class TstSocketErrorText : public QObject {
  Q_OBJECT

 private slots:
  void text_data();
  void text();
  void message_data();
  void message();
};

void TstSocketErrorText::text_data() {
  QTest::addColumn<int>("code");
  QTest::addColumn<QByteArray>("expected");
  // The answer for a code without a text of its own. An unknown code gives this text, not an empty
  // string.
  const QByteArray none("Not a WinSock error");

  QTest::newRow("first row") << 10004 << QByteArray("Interrupted system call");
  // Given by constant and, in the next row, by number, so a WSAEWOULDBLOCK with another value than
  // 10035 would need the same text to pass.
  QTest::newRow("would block") << int(WSAEWOULDBLOCK) << QByteArray("Operation would block");
  QTest::newRow("10035") << 10035 << QByteArray("Operation would block");
  QTest::newRow("address in use") << int(WSAEADDRINUSE) << QByteArray("Address already in use");
  QTest::newRow("cannot assign") << 10049 << QByteArray("Can't assign requested address");
  QTest::newRow("refused") << int(WSAECONNREFUSED) << QByteArray("Connection refused");
  QTest::newRow("splice") << 10059 << QByteArray("Too many references: can't splice");
  QTest::newRow("10071") << 10071 << QByteArray("Too many levels of remote in path");
  QTest::newRow("10091") << 10091 << QByteArray("Network sub-system is unusable");
  QTest::newRow("10093") << int(WSANOTINITIALISED) << QByteArray("WinSock not initialized");
  QTest::newRow("host not found") << int(WSAHOST_NOT_FOUND) << QByteArray("Host not found");
  QTest::newRow("11002") << 11002 << QByteArray("Non-authoritative host not found");
  QTest::newRow("11003") << 11003 << QByteArray("Non-recoverable error");
  QTest::newRow("11004") << 11004 << QByteArray("No Data");

  // The rows from here on sit next to the known codes or between them: 11005 follows the last one,
  // 10003 comes before the first, and 10072 and 10090 are the edges of the gap between 10071 and
  // 10091.
  QTest::newRow("11005") << 11005 << none;
  QTest::newRow("11000") << 11000 << none;
  QTest::newRow("10000") << 10000 << none;
  QTest::newRow("10003") << 10003 << none;
  // The codes are not contiguous even near the start: 10004 has a text and 10005 has none.
  QTest::newRow("10005 gap") << 10005 << none;
  QTest::newRow("10072") << 10072 << none;
  QTest::newRow("10090") << 10090 << none;
  QTest::newRow("10094") << 10094 << none;
  QTest::newRow("0") << 0 << none;
  QTest::newRow("-1") << -1 << none;
  // The sign counts: 10035 has a text, its negative has none.
  QTest::newRow("-10035") << -10035 << none;
  // The extremes catch a lookup that subtracts a base from the code first, since INT32_MIN minus
  // 10000 overflows.
  QTest::newRow("INT32_MIN") << std::numeric_limits<int32_t>::min() << none;
  QTest::newRow("INT32_MAX") << std::numeric_limits<int32_t>::max() << none;
}

void TstSocketErrorText::text() {
  QFETCH(int, code);
  QFETCH(QByteArray, expected);
  QCOMPARE(QByteArray::fromStdString(SocketErrorText(code)), expected);
}

void TstSocketErrorText::message_data() {
  QTest::addColumn<int>("code");
  QTest::addColumn<QByteArray>("context");
  QTest::addColumn<QByteArray>("expected");
  // The layout is "Error", the code, "in function", the context, then CR LF and the text for the
  // code.
  QTest::newRow("connect")
      << 10049 << QByteArray("Connect(Connect)")
      << QByteArray("Error 10049 in function Connect(Connect)\r\nCan't assign requested address");
  QTest::newRow("unknown code") << 0 << QByteArray("Listen")
                                << QByteArray("Error 0 in function Listen\r\nNot a WinSock error");
  // The code is printed as a signed number, with its minus sign.
  QTest::newRow("negative code") << -5 << QByteArray("x")
                                 << QByteArray("Error -5 in function x\r\nNot a WinSock error");
  // The context must be copied as it is. Used as a format string, %s and %d would be replaced. The
  // doubled backslash puts a backslash and an "n" into the text, not a line break.
  QTest::newRow("context verbatim")
      << 11001 << QByteArray("%s %d\\n")
      << QByteArray("Error 11001 in function %s %d\\n\r\nHost not found");
  // Nothing is trimmed for an empty context, so the blank after "function" stays in front of the
  // CR LF.
  QTest::newRow("empty context") << 10061 << QByteArray()
                                 << QByteArray("Error 10061 in function \r\nConnection refused");
}

void TstSocketErrorText::message() {
  QFETCH(int, code);
  QFETCH(QByteArray, context);
  QFETCH(QByteArray, expected);
  // The context is passed as pointer and size, so an empty one arrives as a view of length 0.
  QCOMPARE(QByteArray::fromStdString(
               SocketErrorMessage(code, std::string_view(context.constData(), context.size()))),
           expected);
}

QTEST_APPLESS_MAIN(TstSocketErrorText)
#include "tst_socketerrortext.moc"
