// The invitation link and the ADDRESS[:PORT] typed or given on the command
// line: what is read from them, and what is refused with which reason.
#include <QtTest>

#include "net/invitation.h"

// Checks both directions of the invitation text: ReadInvitation, which turns a link or a bare
// address into an address, a port and an error code, and InvitationLink, which builds the link. Qt
// Test runs each private slot and pairs read and link with the slot of the same name ending in
// _data, calling the test once per row. The rows carry all the expectations, so a new case needs
// only a new row. The last slot needs no table: it feeds the output of one function to the other.
// No state is shared between the slots.
class TstInvitation : public QObject {
  Q_OBJECT

 private slots:
  void read_data();
  void read();
  void link_data();
  void link();
  void linkReadsBack();
};

// A refused text expects an empty address and port 0 beside its error, so these rows also check
// that no half-read result is left behind.
void TstInvitation::read_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<bool>("portRequired");
  QTest::addColumn<int>("error");
  QTest::addColumn<QByteArray>("address");
  QTest::addColumn<int>("port");  // 0: none

  // The column is declared as int, and Qt Test insists that the streamed type matches, hence the
  // int here and the casts of the other error codes below.
  const int none = TInvitation::None;
  QTest::newRow("IPv4 link") << QByteArray("vierkolom://11.1.0.1:4000") << false << none << QByteArray("11.1.0.1") << 4000;
  QTest::newRow("IPv6 link") << QByteArray("vierkolom://[2001:db8::7]:4000") << false << none
                             << QByteArray("2001:db8::7") << 4000;
  QTest::newRow("host name link") << QByteArray("vierkolom://anna.example.org:65535") << false << none
                                  << QByteArray("anna.example.org") << 65535;
  QTest::newRow("scheme in capitals") << QByteArray("VierKolom://h:1") << false << none << QByteArray("h") << 1;
  // A lone slash after the port is accepted; with anything behind it, as in the "/join" row below,
  // the result is Trailing.
  QTest::newRow("slash a browser adds") << QByteArray("vierkolom://h:4000/") << false << none << QByteArray("h") << 4000;
  QTest::newRow("spaces around a paste") << QByteArray("  vierkolom://h:4000\n") << false << none << QByteArray("h")
                                         << 4000;
  QTest::newRow("without slashes") << QByteArray("vierkolom:h:4000") << false << none << QByteArray("h") << 4000;
  QTest::newRow("bare address and port") << QByteArray("192.0.2.7:4000") << true << none << QByteArray("192.0.2.7")
                                         << 4000;
  QTest::newRow("bare IPv6 in brackets") << QByteArray("[::1]:4000") << true << none << QByteArray("::1") << 4000;
  QTest::newRow("bare address, no port allowed") << QByteArray("anna-pc") << false << none << QByteArray("anna-pc") << 0;
  // With several colons and no brackets the whole text is the address: the final 1 is not taken
  // for a port.
  QTest::newRow("bare IPv6, no port") << QByteArray("2001:db8::1") << false << none << QByteArray("2001:db8::1") << 0;

  // A link needs its port even when portRequired is false; that flag makes a difference only for
  // bare addresses, as "anna-pc" above and "h" below show.
  QTest::newRow("link without port") << QByteArray("vierkolom://h") << false << int(TInvitation::NoPort)
                                     << QByteArray() << 0;
  QTest::newRow("link with empty port") << QByteArray("vierkolom://h:") << false << int(TInvitation::NoPort)
                                        << QByteArray() << 0;
  QTest::newRow("bare address, port needed") << QByteArray("h") << true << int(TInvitation::NoPort) << QByteArray() << 0;
  QTest::newRow("port 0") << QByteArray("vierkolom://h:0") << false << int(TInvitation::BadPort) << QByteArray() << 0;
  // One past the largest port. Cut to 16 bits it would become 0, so the range has to be checked on
  // the wider number.
  QTest::newRow("port 65536") << QByteArray("vierkolom://h:65536") << false << int(TInvitation::BadPort)
                              << QByteArray() << 0;
  QTest::newRow("port with letters") << QByteArray("vierkolom://h:40a0") << false << int(TInvitation::BadPort)
                                     << QByteArray() << 0;
  QTest::newRow("port negative") << QByteArray("h:-1") << false << int(TInvitation::BadPort) << QByteArray() << 0;
  // The value would be 4000, well in range; it is the ten-digit spelling that is refused.
  QTest::newRow("port of many digits") << QByteArray("h:0000004000") << false << int(TInvitation::BadPort)
                                       << QByteArray() << 0;
  QTest::newRow("other scheme") << QByteArray("https://example.org:443") << false << int(TInvitation::OtherScheme)
                                << QByteArray() << 0;
  // The scheme has to match up to its colon; comparing only the first letters would let this one
  // through.
  QTest::newRow("scheme that only starts alike") << QByteArray("vierkolomx://h:1") << false
                                                 << int(TInvitation::OtherScheme) << QByteArray() << 0;
  QTest::newRow("empty") << QByteArray("") << false << int(TInvitation::NoAddress) << QByteArray() << 0;
  QTest::newRow("link without address") << QByteArray("vierkolom://:4000") << false << int(TInvitation::NoAddress)
                                        << QByteArray() << 0;
  QTest::newRow("empty brackets") << QByteArray("vierkolom://[]:4000") << false << int(TInvitation::NoAddress)
                                  << QByteArray() << 0;
  // 2001:db8::1:4000 is also a valid IPv6 address as a whole, so nothing tells where the address
  // ends and the port begins. In a link it is refused instead of guessed at.
  QTest::newRow("IPv6 without brackets in a link") << QByteArray("vierkolom://2001:db8::1:4000") << false
                                                   << int(TInvitation::BadAddress) << QByteArray() << 0;
  QTest::newRow("no IPv6 in brackets") << QByteArray("vierkolom://[anna]:4000") << false
                                       << int(TInvitation::BadAddress) << QByteArray() << 0;
  QTest::newRow("bracket not closed") << QByteArray("vierkolom://[::1:4000") << false << int(TInvitation::BadAddress)
                                      << QByteArray() << 0;
  QTest::newRow("space in the host") << QByteArray("vierkolom://an na:4000") << false << int(TInvitation::BadAddress)
                                     << QByteArray() << 0;
  QTest::newRow("user part") << QByteArray("vierkolom://x@h:4000") << false << int(TInvitation::BadAddress)
                             << QByteArray() << 0;
  QTest::newRow("option smuggled as host") << QByteArray("vierkolom://-h:4000") << false
                                           << int(TInvitation::BadAddress) << QByteArray() << 0;
  // 64 letters, one more than the 63 that DNS allows in a label.
  QTest::newRow("label too long") << QByteArray("vierkolom://" + QByteArray(64, 'a') + ":1") << false
                                  << int(TInvitation::BadAddress) << QByteArray() << 0;
  QTest::newRow("path after the port") << QByteArray("vierkolom://h:4000/join") << false
                                       << int(TInvitation::Trailing) << QByteArray() << 0;
  QTest::newRow("query after the port") << QByteArray("vierkolom://h:4000?x=1") << false
                                        << int(TInvitation::Trailing) << QByteArray() << 0;
  QTest::newRow("text after the brackets") << QByteArray("vierkolom://[::1]x:4000") << false
                                           << int(TInvitation::Trailing) << QByteArray() << 0;
  QTest::newRow("junk") << QByteArray("\x01\x02\xff") << false << int(TInvitation::BadAddress) << QByteArray() << 0;
}

// The error is compared first, so a failing row reports the wrong reason before any difference in
// address or port.
void TstInvitation::read() {
  QFETCH(QByteArray, text);
  QFETCH(bool, portRequired);
  QFETCH(int, error);
  QFETCH(QByteArray, address);
  QFETCH(int, port);
  // The length is passed along, so the text is not cut at a zero byte. The view points into text,
  // which lives until the end of the test.
  const TInvitationRead r = ReadInvitation(std::string_view(text.constData(), text.size()), portRequired);
  QCOMPARE(int(r.Error), error);
  QCOMPARE(QByteArray::fromStdString(r.Invitation.Address), address);
  // A missing port and a port of 0 look alike here; the error compared above tells them apart.
  QCOMPARE(r.Invitation.Port.value_or(0), port);
}

void TstInvitation::link_data() {
  QTest::addColumn<QByteArray>("address");
  QTest::addColumn<int>("port");
  QTest::addColumn<QByteArray>("link");
  QTest::newRow("IPv4") << QByteArray("11.1.0.1") << 4000 << QByteArray("vierkolom://11.1.0.1:4000");
  QTest::newRow("IPv6 gets brackets") << QByteArray("2001:db8::7") << 1 << QByteArray("vierkolom://[2001:db8::7]:1");
  // Brackets already present are kept and not doubled: [::1] with port 2 gives [::1]:2.
  QTest::newRow("IPv6 already in brackets") << QByteArray("[::1]") << 2 << QByteArray("vierkolom://[::1]:2");
  QTest::newRow("host name") << QByteArray("anna.example.org") << 65535
                             << QByteArray("vierkolom://anna.example.org:65535");
}

void TstInvitation::link() {
  QFETCH(QByteArray, address);
  QFETCH(int, port);
  QFETCH(QByteArray, link);
  // The table holds ports as int; its largest, 65535, still fits the 16 bits of the cast.
  QCOMPARE(QByteArray::fromStdString(InvitationLink(address.toStdString(), uint16_t(port))), link);
}

// What one copy puts on the clipboard the other reads back unchanged.
void TstInvitation::linkReadsBack() {
  // The IPv6 address goes through both bracket steps: the link wraps it as [2001:db8::7]:4711, and
  // reading has to return it without them.
  for (const char* address : {"11.1.0.1", "2001:db8::7", "anna.example.org"}) {
    const TInvitationRead r = ReadInvitation(InvitationLink(address, 4711), false);
    // The address is the failure message, since a plain loop has no row name to show. The first
    // failure ends the slot, leaving later addresses untried.
    QVERIFY2(r.Ok(), address);
    QCOMPARE(r.Invitation.Address, std::string(address));
    QCOMPARE(r.Invitation.Port.value_or(0), 4711);
  }
}

// Runs without an application object, so a test added here cannot count on an event loop.
QTEST_APPLESS_MAIN(TstInvitation)
#include "tst_invitation.moc"
