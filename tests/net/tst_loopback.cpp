// Two connections over 127.0.0.1 without a window: states, packets both ways
// in order, the end of a connection, failures, and a slot that closes the
// connection in the middle of a read.
#include <QtTest>

#include "net/connection.h"
#include "platform/wsaerrors.h"
#include "peer.h"

namespace {

// What one connection reported, in order.
struct Watch {
  QStringList states;
  std::vector<TDataPacket> packets;
  QStringList failures;
  explicit Watch(TConnection& c) {
    QObject::connect(&c, &TConnection::StateChanged, [this, &c](TConnState before) {
      states << QStringLiteral("%1>%2").arg(int(before)).arg(int(c.State));
    });
    QObject::connect(&c, &TConnection::PacketReceived, [this](const TDataPacket& p) { packets.push_back(p); });
    QObject::connect(&c, &TConnection::Failed,
                     [this](const QString& key, int code) { failures << QStringLiteral("%1 %2").arg(key).arg(code); });
  }
};

struct Loopback {
  TConnection listener, caller;
  Watch heard{listener}, said{caller};
  bool open() {
    listener.PortText = QStringLiteral("0");
    listener.Listen(QStringLiteral("Anna"));
    if (listener.State != csListening) return false;
    caller.AddressText = QStringLiteral("127.0.0.1");
    caller.PortText = QString::number(LocalPort(listener.Sock));
    caller.Connect();
    return SpinUntil([&] { return listener.State == csConnected && caller.State == csConnected; });
  }
};

}  // namespace

class TestLoopback : public QObject {
  Q_OBJECT

 private slots:
  // Without a window, the socket library is started here, as the window does.
  void initTestCase() {
    ws::WSAData data;
    QCOMPARE(ws::WSAStartup(0x0101, &data), 0);
  }
  void cleanupTestCase() { QCOMPARE(ws::WSACleanup(), 0); }

  void connectsAndCarriesPacketsBothWays() {
    Loopback l;
    QVERIFY(l.open());
    QCOMPARE(l.heard.states, (QStringList{"0>2", "2>1"}));
    QCOMPARE(l.said.states, (QStringList{"0>3", "3>1"}));
    QCOMPARE(l.caller.AddressText, QStringLiteral("127.0.0.1"));
    QVERIFY(l.listener.AddressText.contains(QStringLiteral("127.0.0.1")));
    for (int c = 1; c <= 7; ++c) l.caller.Send(MakePacket(pkMove, c));
    l.listener.Send(TextPacket(pkChat, "Anna: hoi"));
    QVERIFY(SpinUntil([&] { return l.heard.packets.size() == 7 && l.said.packets.size() == 1; }));
    for (int c = 1; c <= 7; ++c) {
      QCOMPARE(l.heard.packets[std::size_t(c - 1)].Kind, pkMove);
      QCOMPARE(l.heard.packets[std::size_t(c - 1)].Column, c);
    }
    QCOMPARE(l.said.packets[0].Text, std::string("Anna: hoi"));
    QVERIFY(l.heard.failures.isEmpty() && l.said.failures.isEmpty());
  }

  // What was sent before the close arrives before the end is reported.
  void theEndComesAfterTheLastPacket() {
    Loopback l;
    QVERIFY(l.open());
    TConnState stateAtQuit = csNotConnected;
    QObject::connect(&l.listener, &TConnection::PacketReceived, [&](const TDataPacket& p) {
      if (p.Kind == pkQuit) stateAtQuit = l.listener.State;
    });
    l.caller.Send(MakePacket(pkQuit));
    l.caller.Close();
    QCOMPARE(l.caller.State, csNotConnected);
    QCOMPARE(l.caller.Sock, ws::INVALID_SOCKET);
    QVERIFY(SpinUntil([&] { return l.listener.State == csNotConnected; }));
    QCOMPARE(l.heard.packets.size(), std::size_t(1));
    QCOMPARE(stateAtQuit, csConnected);
    QCOMPARE(l.heard.states.last(), QStringLiteral("1>0"));
    QVERIFY(l.listener.AddressText.isEmpty() && l.listener.PortText.isEmpty());
  }

  // A slot that ends the connection stops the packets of that read.
  void aSlotThatClosesStopsTheRead() {
    Loopback l;
    QVERIFY(l.open());
    int handled = 0;
    QObject::connect(&l.listener, &TConnection::PacketReceived, [&](const TDataPacket&) {
      if (++handled == 2) l.listener.Close();
    });
    for (int i = 0; i < 10; ++i) l.caller.Send(MakePacket(pkMove, 1));
    QVERIFY(SpinUntil([&] { return l.listener.State == csNotConnected; }));
    QTest::qWait(50);
    QCOMPARE(handled, 2);
  }

  void failures_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("state");
    QTest::newRow("no port") << "127.0.0.1" << "" << ":err.noport 0" << int(csNotConnected);
    QTest::newRow("no address") << "" << "1024" << ":err.noaddress 0" << int(csNotConnected);
    QTest::newRow("a port that is no number") << "127.0.0.1" << "abc" << ":err.notinteger 0" << int(csNotConnected);
    QTest::newRow("an address too long to be a name") << QString(300, QLatin1Char('a')) << "1024" << ":err.nohost 0"
                                                       << int(csNotConnected);
  }
  void failures() {
    QFETCH(QString, address);
    QFETCH(QString, port);
    TConnection c;
    Watch w(c);
    c.AddressText = address;
    c.PortText = port;
    c.Connect();
    QFETCH(QString, failure);
    QCOMPARE(w.failures, QStringList{failure});
    QTEST(int(c.State), "state");
    QCOMPARE(c.Sock, ws::INVALID_SOCKET);
  }

  // Nobody listens: the refusal comes as the connect call's failure, and the
  // connection is back where it started.
  void refused() {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    QCOMPARE(::bind(probe, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    const uint16_t port = LocalPort(probe);
    ::close(probe);  // the port is free now, and nothing listens on it
    TConnection c;
    Watch w(c);
    c.AddressText = QStringLiteral("127.0.0.1");
    c.PortText = QString::number(port);
    c.Connect();
    QVERIFY(SpinUntil([&] { return !w.failures.isEmpty(); }));
    QCOMPARE(w.failures, QStringList{QStringLiteral(":call.connect %1").arg(WSAECONNREFUSED)});
    QCOMPARE(c.State, csNotConnected);
    QCOMPARE(w.states, (QStringList{"0>3", "3>0"}));
  }
};

QTEST_MAIN(TestLoopback)
#include "tst_loopback.moc"
