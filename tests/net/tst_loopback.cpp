// Two connections over 127.0.0.1 without a window: states, packets both ways
// in order, the end of a connection, failures, and a slot that closes the
// connection in the middle of a read.
#include <netinet/tcp.h>

#include <QtTest>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "app/connectiontext.h"
#include "net/connection.h"
#include "net/packetstream.h"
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
    // Recorded as the catalog key the window words it by, and the error number.
    QObject::connect(&c, &TConnection::Failed, [this](const TConnectionError& e) {
      failures << QStringLiteral("%1 %2").arg(QLatin1String(CatalogKey(e.What))).arg(e.Code);
    });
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

// A resolver that answers only when told to, as a slow or hung one does; it
// counts the look-ups it was asked for. Its state is shared with the look-up
// threads, which are detached and may still be copying the answer when a row
// ends.
struct HeldResolver {
  struct State {
    std::mutex lock;
    std::condition_variable told;
    bool released = false;
    TConnection::TLookup answer;
    std::atomic<int> asked{0};
  };
  std::shared_ptr<State> state = std::make_shared<State>();
  int asked() const { return state->asked.load(); }
  std::function<TConnection::TLookup(const std::string&, int)> fn() {
    return [s = state](const std::string&, int) {
      ++s->asked;
      std::unique_lock<std::mutex> hold(s->lock);
      s->told.wait(hold, [&s] { return s->released; });
      return s->answer;
    };
  }
  void release(TConnection::TLookup a = {}) {
    {
      const std::lock_guard<std::mutex> hold(state->lock);
      state->answer = std::move(a);
      state->released = true;
    }
    state->told.notify_all();
  }
};

TConnection::TLookup at(const char* canonical, const char* ipv4) {
  TConnection::TLookup found;
  found.canonical = canonical;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  ::inet_pton(AF_INET, ipv4, &a.sin_addr);
  sockaddr_storage s{};
  std::memcpy(&s, &a, sizeof a);
  found.addresses.push_back(s);
  return found;
}

int tcpOption(int fd, int level, int name) {
  int value = -1;
  socklen_t len = sizeof value;
  ::getsockopt(fd, level, name, &value, &len);
  return value;
}

}  // namespace

class TestLoopback : public QObject {
  Q_OBJECT

 private:
  const std::function<TConnection::TLookup(const std::string&, int)> systemLookup_ = TConnection::Lookup;

 private slots:
  // Without a window, the socket library is started here, as the window does.
  void initTestCase() {
    ws::WSAData data;
    QCOMPARE(ws::WSAStartup(0x0101, &data), 0);
  }
  void cleanupTestCase() { QCOMPARE(ws::WSACleanup(), 0); }
  void cleanup() { TConnection::Lookup = systemLookup_; }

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

  // A name is looked up once, on a thread of its own: the connection is under
  // way (and the event loop runs) until the answer comes, then it connects.
  void aNameIsLookedUpOffTheWindowsThread() {
    HeldResolver resolver;
    TConnection::Lookup = resolver.fn();
    TConnection listener;
    listener.PortText = QStringLiteral("0");
    listener.Listen(QStringLiteral("Anna"));
    QCOMPARE(listener.State, csListening);
    TConnection caller;
    Watch said(caller);
    caller.AddressText = QStringLiteral("spelhost.example");
    caller.PortText = QString::number(LocalPort(listener.Sock));
    caller.Connect();
    QCOMPARE(caller.State, csConnecting);
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(5);
    QVERIFY(SpinUntil([&] { return ticks >= 10; }));
    QCOMPARE(caller.State, csConnecting);
    resolver.release(at("spelhost.example", "127.0.0.1"));
    QVERIFY(SpinUntil([&] { return caller.State == csConnected && listener.State == csConnected; }));
    QCOMPARE(caller.AddressText, QStringLiteral("127.0.0.1"));
    QCOMPARE(said.states, (QStringList{"0>3", "3>1"}));
    // The caller's look-up and the listener's own name: one each.
    QCOMPARE(resolver.asked(), 2);
    QVERIFY(said.failures.isEmpty());
  }

  // The player gives up while the name is still being looked up: back at
  // once, and the late answer changes nothing.
  void aLookUpUnderWayIsCancelled() {
    HeldResolver resolver;
    TConnection::Lookup = resolver.fn();
    TConnection caller;
    Watch said(caller);
    caller.AddressText = QStringLiteral("spelhost.example");
    caller.PortText = QStringLiteral("1024");
    caller.Connect();
    QVERIFY(SpinUntil([&] { return resolver.asked() == 1; }));
    caller.Close();
    QCOMPARE(caller.State, csNotConnected);
    resolver.release(at("spelhost.example", "127.0.0.1"));
    QTest::qWait(100);
    QCOMPARE(caller.State, csNotConnected);
    QCOMPARE(caller.Sock, ws::INVALID_SOCKET);
    QCOMPARE(said.states, (QStringList{"0>3", "3>0"}));
    QVERIFY(said.failures.isEmpty());
  }

  // A connection that goes away with a look-up under way takes no answer.
  void aConnectionGoneBeforeItsAnswer() {
    HeldResolver resolver;
    TConnection::Lookup = resolver.fn();
    {
      TConnection caller;
      caller.AddressText = QStringLiteral("spelhost.example");
      caller.PortText = QStringLiteral("1024");
      caller.Connect();
      QVERIFY(SpinUntil([&] { return resolver.asked() == 1; }));
    }
    resolver.release(at("spelhost.example", "127.0.0.1"));
    QTest::qWait(100);
    QCOMPARE(ws::OpenSocketCount(), std::size_t(0));
  }

  void aNameThatStandsForNothing() {
    TConnection::Lookup = [](const std::string&, int) { return TConnection::TLookup{}; };
    TConnection caller;
    Watch said(caller);
    caller.AddressText = QStringLiteral("bestaat-niet.example");
    caller.PortText = QStringLiteral("1024");
    caller.Connect();
    QVERIFY(SpinUntil([&] { return caller.State == csNotConnected; }));
    QCOMPARE(said.failures, QStringList{":err.nohost 0"});
    QCOMPARE(said.states, (QStringList{"0>3", "3>0"}));
  }

  // Listening does not wait for the host's own name: the status fills in.
  void theListenStatusFillsInWhenTheNameIsKnown() {
    HeldResolver resolver;
    TConnection::Lookup = resolver.fn();
    TConnection listener;
    int changes = 0;
    QObject::connect(&listener, &TConnection::ListenAddressChanged, [&] { ++changes; });
    listener.PortText = QStringLiteral("0");
    listener.Listen(QStringLiteral("Anna"));
    QCOMPARE(listener.State, csListening);
    QCOMPARE(ListenStatusText(listener.ListenAddress), QString());
    resolver.release(at("spelhost.example", "192.0.2.7"));
    QVERIFY(SpinUntil([&] { return changes == 1; }));
    QCOMPARE(ListenStatusText(listener.ListenAddress), QStringLiteral("Status: Zoeken naar een connectie: spelhost.example (192.0.2.7) op port 0"));
  }

  // A chat line longer than a receiver of ours takes arrives cut to fit, and
  // the move sent right after it arrives too; one that fits arrives as sent.
  void anOverLongChatLineArrivesCutWithTheMoveAfterIt_data() {
    QTest::addColumn<std::size_t>("length");
    QTest::addColumn<std::size_t>("arrives");
    // The longest text a packet of ours can carry.
    const std::size_t room = PacketStream::MaxPacketBytes - EncodePacket(MakePacket(pkChat, 0, std::string(256, 'x'))).size() + 256;
    QTest::newRow("the longest that fits") << room << room;
    QTest::newRow("one byte more") << room + 1 << room;
    QTest::newRow("2 MiB") << std::size_t(2u << 20) << room;
  }
  void anOverLongChatLineArrivesCutWithTheMoveAfterIt() {
    QFETCH(std::size_t, length);
    QFETCH(std::size_t, arrives);
    Loopback l;
    QVERIFY(l.open());
    std::string text(length, 'a');
    for (std::size_t i = 0; i < length; i += 997) text[i] = char('b' + i % 20);
    l.caller.Send(MakePacket(pkChat, 0, text));
    l.caller.Send(MakePacket(pkMove, 5));
    QVERIFY(SpinUntil([&] { return l.heard.packets.size() >= 2; }, 30000));
    QCOMPARE(l.heard.packets.size(), std::size_t(2));
    QCOMPARE(l.heard.packets[0].Kind, pkChat);
    QCOMPARE(l.heard.packets[0].Text.size(), arrives);
    QVERIFY(l.heard.packets[0].Text == text.substr(0, arrives));
    QCOMPARE(l.heard.packets[1].Kind, pkMove);
    QCOMPARE(l.heard.packets[1].Column, 5);
  }

  // Both ends probe a silent peer: about a minute from the last byte to the end.
  void bothEndsProbeASilentPeer() {
    Loopback l;
    QVERIFY(l.open());
    for (const TConnection* c : {&l.listener, &l.caller}) {
      QCOMPARE(tcpOption(c->Sock, SOL_SOCKET, SO_KEEPALIVE), 1);
      const int idle = tcpOption(c->Sock, IPPROTO_TCP, TCP_KEEPIDLE);
      const int interval = tcpOption(c->Sock, IPPROTO_TCP, TCP_KEEPINTVL);
      const int count = tcpOption(c->Sock, IPPROTO_TCP, TCP_KEEPCNT);
      QVERIFY2(idle + interval * count >= 45 && idle + interval * count <= 90,
               qPrintable(QStringLiteral("%1 + %2 x %3 s").arg(idle).arg(interval).arg(count)));
    }
  }

  // When the probes go unanswered the system reports the socket timed out:
  // the connection says it was lost and ends as when the peer closes it.
  // (The time-out itself is the system's; it is handed in here.)
  void aDeadLinkEndsTheConnection() {
    Loopback l;
    QVERIFY(l.open());
    int lost = 0;
    TConnState stateWhenLost = csNotConnected;
    QObject::connect(&l.listener, &TConnection::Lost, [&] {
      ++lost;
      stateWhenLost = l.listener.State;
    });
    l.listener.WMSocket(l.listener.Sock, ws::FD_CLOSE, WSAETIMEDOUT);
    QCOMPARE(lost, 1);
    QCOMPARE(stateWhenLost, csConnected);
    QCOMPARE(l.listener.State, csNotConnected);
    QCOMPARE(l.heard.states.last(), QStringLiteral("1>0"));
    // An orderly close is no loss.
    QVERIFY(SpinUntil([&] { return l.caller.State == csNotConnected; }));
    QCOMPARE(lost, 1);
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
