// A peer that vanishes: its link goes down and nothing it sent or will send
// arrives. The connection must say it was lost within about a minute, whether
// the link was idle or a move was waiting for its acknowledgement.
//
// The two ends live in two network namespaces this test makes and joins only
// to each other by a veth pair, with no route out and addresses from a range
// the machine does not use. The test program itself runs inside them: its
// thread enters the peer's namespace to make the peer's socket and the other
// one to make the connection's (a socket stays in the namespace it was made
// in). Without root, or without `ip`, the test is skipped.
#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <sched.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include "net/connection.h"
#include "peer.h"

namespace {

// Runs `ip` with the arguments; true when it succeeded.
bool ip(const QStringList& arguments) {
  QProcess p;
  p.start(QStringLiteral("ip"), arguments);
  if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    qWarning("ip %s: %s", qPrintable(arguments.join(QLatin1Char(' '))), p.readAllStandardError().constData());
    return false;
  }
  return true;
}

// A /24 in 10.213.0.0/16 that none of the machine's own addresses lies in.
QString unusedNet() {
  QSet<int> used;
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) == 0) {
    for (const ifaddrs* a = list; a; a = a->ifa_next) {
      if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET) continue;
      const uint32_t v = ntohl(reinterpret_cast<const sockaddr_in*>(a->ifa_addr)->sin_addr.s_addr);
      if ((v >> 16) == ((10u << 8) | 213u)) used.insert(int((v >> 8) & 0xff));
    }
    ::freeifaddrs(list);
  }
  for (int third = 1; third < 255; ++third)
    if (!used.contains(third)) return QStringLiteral("10.213.%1").arg(third);
  return {};
}

// Moves the calling thread into the named namespace; sockets made afterwards are its.
bool enter(const QString& ns) {
  const int fd = ::open(qPrintable(QStringLiteral("/run/netns/") + ns), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::setns(fd, CLONE_NEWNET) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

class TestDeadLink : public QObject {
  Q_OBJECT

  const QString tag_ = QStringLiteral("vkdl%1").arg(::getpid());
  const QString nsConnection_ = tag_ + QLatin1Char('a'), nsPeer_ = tag_ + QLatin1Char('b');
  const QString linkConnection_ = tag_ + QLatin1Char('x'), linkPeer_ = tag_ + QLatin1Char('y');
  QString net_;
  int home_ = -1;  // the namespace the test started in
  bool made_ = false;

 private slots:
  void initTestCase() {
    ws::WSAData data;
    QCOMPARE(ws::WSAStartup(0x0101, &data), 0);
    if (::geteuid() != 0) QSKIP("needs root to make network namespaces");
    if (QStandardPaths::findExecutable(QStringLiteral("ip")).isEmpty()) QSKIP("no ip (iproute2)");
    net_ = unusedNet();
    if (net_.isEmpty()) QSKIP("no unused address range in 10.213.0.0/16");
    // A run that was killed or crashed never took its namespaces down: those
    // of a process that is gone go now.
    for (const QString& name : QDir(QStringLiteral("/run/netns")).entryList({QStringLiteral("vkdl*")}, QDir::Files)) {
      bool number = false;
      const int pid = name.mid(4, name.size() - 5).toInt(&number);
      if (number && pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH) ip({"netns", "del", name});
    }
    home_ = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    QVERIFY(home_ >= 0);
    if (!ip({"netns", "add", nsConnection_})) QSKIP("cannot make a network namespace here");
    made_ = true;
    QVERIFY(ip({"netns", "add", nsPeer_}));
    QVERIFY(ip({"link", "add", linkConnection_, "type", "veth", "peer", "name", linkPeer_}));
    QVERIFY(ip({"link", "set", linkConnection_, "netns", nsConnection_}));
    QVERIFY(ip({"link", "set", linkPeer_, "netns", nsPeer_}));
    int host = 1;
    for (const auto& [ns, link] : {std::pair{nsConnection_, linkConnection_}, std::pair{nsPeer_, linkPeer_}}) {
      QVERIFY(ip({"-n", ns, "link", "set", "lo", "up"}));
      QVERIFY(ip({"-n", ns, "addr", "add", QStringLiteral("%1.%2/24").arg(net_).arg(host++), "dev", link}));
      QVERIFY(ip({"-n", ns, "link", "set", link, "up"}));
    }
  }

  void cleanupTestCase() {
    if (home_ >= 0) {
      ::setns(home_, CLONE_NEWNET);
      ::close(home_);
    }
    // The veth pair goes with its namespaces.
    if (made_) {
      ip({"netns", "del", nsConnection_});
      ip({"netns", "del", nsPeer_});
    }
    QCOMPARE(ws::WSACleanup(), 0);
  }

  void init() {
    // Each row starts with the link up.
    if (made_) QVERIFY(ip({"-n", nsPeer_, "link", "set", linkPeer_, "up"}));
  }

  void aVanishedPeerIsLost_data() {
    QTest::addColumn<bool>("sendAfter");
    QTest::newRow("idle") << false;
    QTest::newRow("a move in flight") << true;
  }

  // The peer's link goes down without a word; then, in one row, a move is
  // sent that is never acknowledged.
  void aVanishedPeerIsLost() {
    QFETCH(bool, sendAfter);
    QVERIFY(enter(nsPeer_));
    RawPeer peer;
    sockaddr_in at{};
    at.sin_family = AF_INET;
    QCOMPARE(::inet_pton(AF_INET, qPrintable(net_ + QStringLiteral(".2")), &at.sin_addr), 1);
    QCOMPARE(::bind(peer.fd(), reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
    QCOMPARE(::listen(peer.fd(), 1), 0);

    QVERIFY(enter(nsConnection_));
    TConnection c;
    int lost = 0;
    TConnState stateWhenLost = csNotConnected;
    QObject::connect(&c, &TConnection::Lost, [&] {
      ++lost;
      stateWhenLost = c.State;
    });
    c.AddressText = net_ + QStringLiteral(".2");
    c.PortText = QString::number(LocalPort(peer.fd()));
    c.Connect();
    QVERIFY(SpinUntil([&] { return c.State == csConnected; }));
    const int accepted = ::accept4(peer.fd(), nullptr, nullptr, SOCK_CLOEXEC);
    QVERIFY(accepted >= 0);
    // Both ends have spoken once, so that the peer is known to have been there.
    c.Send(MakePacket(pkName, 0, "Anna"));
    std::vector<char> name(64);
    QVERIFY(::recv(accepted, name.data(), name.size(), 0) > 0);

    QVERIFY(ip({"-n", nsPeer_, "link", "set", linkPeer_, "down"}));
    QElapsedTimer clock;
    clock.start();
    if (sendAfter) c.Send(MakePacket(pkMove, 4));
    // About a minute by the connection's own limits; more than 90 s is a failure.
    const bool noticed = SpinUntil([&] { return c.State == csNotConnected; }, 90000);
    qInfo("%s after %.1f s", noticed ? "noticed" : "not noticed", clock.elapsed() / 1000.0);
    ::close(accepted);
    QVERIFY(noticed);
    QCOMPARE(lost, 1);
    QCOMPARE(stateWhenLost, csConnected);
  }
};

QTEST_MAIN(TestDeadLink)
#include "tst_deadlink.moc"
