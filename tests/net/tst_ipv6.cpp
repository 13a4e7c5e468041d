// Two copies over IPv6 loopback, one listening copy for callers of both
// families, and the addresses as a player reads them.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QtTest>

#include "net/address.h"
#include "pair.h"
#include "peer.h"

namespace {

// Creating an AF_INET6 socket can succeed on a host where ::1 is not configured, so the probe also
// binds to it. The port stays 0 from the zeroed struct, which lets the system pick a free one, so
// a busy port cannot make the probe fail.
bool haveIPv6Loopback() {
  const int fd = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_in6 a{};
  a.sin6_family = AF_INET6;
  a.sin6_addr = in6addr_loopback;
  const bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  ::close(fd);
  return ok;
}

// A plain caller of the given family to the listening window's port.
int callFrom(int family, uint16_t port) {
  const int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // Large and aligned enough for either family. Zeroing it also leaves the IPv6 flow label and
  // scope id at 0.
  sockaddr_storage to{};
  socklen_t len;
  if (family == AF_INET6) {
    auto* a = reinterpret_cast<sockaddr_in6*>(&to);
    a->sin6_family = AF_INET6;
    a->sin6_addr = in6addr_loopback;
    a->sin6_port = htons(port);
    len = sizeof *a;
  } else {
    auto* a = reinterpret_cast<sockaddr_in*>(&to);
    a->sin_family = AF_INET;
    a->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a->sin_port = htons(port);
    len = sizeof *a;
  }
  // The kernel finishes a loopback handshake from the listen queue, so this blocking call returns
  // before the listener has accepted. That lets it run on the thread that also drives the
  // listening window.
  if (::connect(fd, reinterpret_cast<sockaddr*>(&to), len) != 0) {
    ::close(fd);
    return -1;
  }
  // The descriptor now belongs to the caller, who must close it.
  return fd;
}

}  // namespace

// Each method ending in _data supplies the rows for the test of the same name, which runs once per
// row and reads its columns with QFETCH and QTEST. The tests build their own windows, so no
// connection carries over from one row to the next.
class TestIPv6 : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // A skip inside initTestCase skips every test in the class, including those that only format
    // text.
    if (!haveIPv6Loopback()) QSKIP("this machine has no IPv6 loopback (::1)");
  }

  void shownAddress_data() {
    QTest::addColumn<QString>("literal");
    QTest::addColumn<QString>("shown");
    QTest::newRow("IPv4") << "127.0.0.1" << "127.0.0.1";
    QTest::newRow("IPv6 loopback") << "::1" << "[::1]";
    QTest::newRow("IPv6 in its long form comes back short") << "0:0:0:0:0:0:0:1" << "[::1]";
    // This literal contains colons and so is parsed as AF_INET6, yet it must be shown as plain
    // IPv4 without brackets. A dual-stack socket reports its IPv4 callers in this mapped form.
    QTest::newRow("IPv4-mapped is IPv4") << "::ffff:10.1.2.3" << "10.1.2.3";
    QTest::newRow("documentation prefix") << "2001:db8::42" << "[2001:db8::42]";
  }
  void shownAddress() {
    QFETCH(QString, literal);
    sockaddr_storage s{};
    const QByteArray text = literal.toLatin1();
    // Only IPv6 literals contain a colon, so this picks the family to parse.
    if (literal.contains(QLatin1Char(':'))) {
      auto* a = reinterpret_cast<sockaddr_in6*>(&s);
      a->sin6_family = AF_INET6;
      QCOMPARE(::inet_pton(AF_INET6, text.constData(), &a->sin6_addr), 1);
    } else {
      auto* a = reinterpret_cast<sockaddr_in*>(&s);
      a->sin_family = AF_INET;
      QCOMPARE(::inet_pton(AF_INET, text.constData(), &a->sin_addr), 1);
    }
    QTEST(QString::fromStdString(ShownAddress(reinterpret_cast<sockaddr*>(&s))), "shown");
  }

  void withoutBrackets_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("bare");
    QTest::newRow("bracketed") << "[::1]" << "::1";
    QTest::newRow("bare stays") << "::1" << "::1";
    QTest::newRow("host name stays") << "spelhost" << "spelhost";
    // Brackets come off only as a pair; a lone one leaves the text untouched.
    QTest::newRow("one bracket only") << "[::1" << "[::1";
    QTest::newRow("empty brackets") << "[]" << "";
  }
  void withoutBrackets() {
    QFETCH(QString, text);
    QTEST(QString::fromStdString(WithoutBrackets(text.toStdString())), "bare");
  }

  void resolveAddress_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("resolved");
    QTest::newRow("IPv6 literal") << "::1" << "[::1]";
    QTest::newRow("IPv6 literal in brackets") << "[::1]" << "[::1]";
    QTest::newRow("long form") << "0::0:1" << "[::1]";
    // In the old short notation the last number fills the remaining three bytes, so 127.1 means
    // 127.0.0.1.
    QTest::newRow("IPv4 stays as it was") << "127.1" << "127.0.0.1";
    // The .invalid domain is reserved and never resolves, so this row exercises the failed
    // look-up.
    QTest::newRow("unknown name stays as typed") << "bestaat-niet.invalid" << "bestaat-niet.invalid";
  }
  void resolveAddress() {
    QFETCH(QString, typed);
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    QTEST(f->ResolveAddress(typed), "resolved");
  }

  // Like the IPv4 pair: the connecting copy types ::1, in either form.
  void twoCopiesOverIPv6_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("bare") << "::1";
    QTest::newRow("bracketed") << "[::1]";
  }
  void twoCopiesOverIPv6() {
    QFETCH(QString, typed);
    Pair p;
    const uint16_t listening = p.Listen();
    QVERIFY(listening != 0);
    const QString port = QString::number(listening);
    ConnectVia(*p.connector, p.modal, typed, port);
    // The connected state alone would be too early: the name and the first turn are waited for as
    // well.
    QVERIFY2(QTest::qWaitFor([&] {
      return p.listener->ConnState == csConnected && p.connector->ConnState == csConnected &&
             p.listener->OpponentName == QStringLiteral("Bob") && p.connector->GameState == gsOwnTurn;
    }, 5000), "the two copies connected over ::1 with names exchanged and the first game begun");
    // Both rows expect the bracketed form, whichever way the address was typed.
    QCOMPARE(StatusText(*p.connector), QStringLiteral("Status: Verbonden met [::1] op Port %1 - Jouw zet").arg(port));
    // The listening side shows its port as the player typed it, as over IPv4.
    QCOMPARE(StatusText(*p.listener), QStringLiteral("Status: Verbonden met [::1] op Port 0 - Bob's zet"));

    // A move goes across as over IPv4.
    p.connector->PlacePiece(4, 1);
    // The listener's turn begins once the move has arrived, so the boards are compared only after
    // this wait.
    QVERIFY2(QTest::qWaitFor([&] { return p.listener->GameState == gsOwnTurn; }, 5000), "the move arriving");
    QVERIFY(Mirrored(p.listener->Board, p.connector->Board));
    QCOMPARE(p.modal.Unexpected(), 0);
  }

  // One listening copy takes a caller of either family on the same port.
  void listenerTakesBothFamilies_data() {
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("shown");
    QTest::newRow("IPv4 caller") << int(AF_INET) << "127.0.0.1";
    QTest::newRow("IPv6 caller") << int(AF_INET6) << "[::1]";
  }
  void listenerTakesBothFamilies() {
    QFETCH(int, family);
    ModalAnswerer modal;
    auto f = MakeForm(modal, QStringLiteral("Anna"));
    // Port 0 lets the system choose, which is why the real number is read from the socket below.
    ListenVia(*f, modal, QStringLiteral("0"));
    QCOMPARE(f->ConnState, csListening);
    const uint16_t port = LocalPort(f->Sock);
    const int fd = callFrom(family, port);
    QVERIFY2(fd >= 0, "the call reaching the listening port");
    QVERIFY2(QTest::qWaitFor([&] { return f->ConnState == csConnected; }, 5000), "the listening copy accepting");
    QTEST(f->AddressText, "shown");
    QCOMPARE(int(ntohs(f->SockAddr.sin_port)) != 0, true);  // the caller's port, in either family
    // Checked for IPv4 only, as a 16-byte IPv6 address does not fit in sin_addr.
    if (family == AF_INET) QCOMPARE(f->SockAddr.sin_addr.s_addr, htonl(INADDR_LOOPBACK));
    ::close(fd);
    QVERIFY2(QTest::qWaitFor([&] { return f->ConnState == csNotConnected; }, 5000), "the caller's close arriving");
    QCOMPARE(modal.Unexpected(), 0);
  }

  void refusedOverIPv6ShowsTheUsualBox() {
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    // A port nobody listens on, over ::1.
    const int fd = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in6 a{};
    a.sin6_family = AF_INET6;
    a.sin6_addr = in6addr_loopback;
    socklen_t len = sizeof a;
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    // The number is read while the socket still holds it; closing the socket then leaves the port
    // without a listener.
    const uint16_t port = ntohs(a.sin6_port);
    ::close(fd);
    // Set up before connecting, so the answer is ready when the error box opens.
    modal.ThenFor<QMessageBox>(ModalAnswerer::Accept());
    ConnectVia(*f, modal, QStringLiteral("::1"), QString::number(port));
    // The refusal arrives through the event loop, so this check and the next one retry instead of
    // testing once.
    QTRY_VERIFY(modal.Idle());
    QTRY_COMPARE(f->ConnState, csNotConnected);
    // 10061 is Winsock's number for a refused connection, not the errno value of the platform.
    QCOMPARE(modal.Seen.last(), QStringLiteral("Winsock Error | Error 10061 in function Connect(Connect)\r\nConnection refused"));
    // A refused call must not leave its socket open.
    QCOMPARE(ws::OpenSocketCount(), size_t(0));
  }
};

// Supplies main with the application object and event loop that the windows and the waits above
// depend on.
QTEST_MAIN(TestIPv6)
#include "tst_ipv6.moc"
