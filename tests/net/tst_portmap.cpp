// The router's port mapping over its life, against a gateway of the test's
// own behind the TGateway seam: asked when listening starts, shown in the
// status and the log, renewed, and removed on every way out; callers that are
// no game while the port is open; the invitation the window copies and the
// connect dialog reads. The real UPnP and NAT-PMP daemon is tests/portmap/.
#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "forms.h"
#include "pair.h"
#include "peer.h"
#include "net/connection.h"
#include "net/portmapper.h"

namespace {

// A gateway that answers as told and writes down what it was asked.
class FakeGateway : public TGateway {
 public:
  TMapResult Map(uint16_t port, int leaseS, const std::atomic<bool>& stop) override {
    note("map " + std::to_string(port));
    // Held until released: a gateway that takes its time.
    while (held && !stop) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    while (held) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (failure != TGatewayFailure::None) return {std::nullopt, failure};
    TPortMapping m;
    m.Via = TPortMapping::Upnp;
    m.ExternalAddress = "11.1.0.1";
    m.InternalPort = port;
    const uint16_t outer = outerPort;
    const int granted = grantedS;
    m.ExternalPort = outer ? outer : port;
    m.LeaseS = granted ? granted : leaseS;
    if (pinhole) m.PinholeAddress = "2001:db8:a::2", m.PinholeId = "1";
    return {m, TGatewayFailure::None};
  }
  bool Renew(TPortMapping& m, int) override {
    note("renew " + std::to_string(m.ExternalPort));
    return renews;
  }
  void Remove(const TPortMapping& m) override { note("remove " + std::to_string(m.ExternalPort)); }

  std::vector<std::string> Calls() {
    std::lock_guard<std::mutex> hold(lock_);
    return calls_;
  }
  int Count(const std::string& call) {
    const std::vector<std::string> c = Calls();
    return int(std::count(c.begin(), c.end(), call));
  }

  // What it answers; set before it is asked.
  std::atomic<TGatewayFailure> failure{TGatewayFailure::None};
  std::atomic<uint16_t> outerPort{0};  // 0: the port asked for
  std::atomic<int> grantedS{0};        // 0: the lease asked for
  std::atomic<bool> renews{true};
  std::atomic<bool> held{false};
  std::atomic<bool> pinhole{false};  // an IPv6 pinhole opened beside the mapping

 private:
  void note(const std::string& call) {
    std::lock_guard<std::mutex> hold(lock_);
    calls_.push_back(call);
  }
  std::mutex lock_;
  std::vector<std::string> calls_;
};

// The fake in the seam for one test, and the seam empty again after it.
struct GatewayInSeam {
  std::shared_ptr<FakeGateway> gateway = std::make_shared<FakeGateway>();
  GatewayInSeam() {
    TPortMapper::Gateway = [g = gateway] { return g; };
  }
  ~GatewayInSeam() {
    TPortMapper::Gateway = nullptr;
    TPortMapper::WaitForRemovals(2000);
  }
};

// A listening connection on a port the system picks, and its router's answer.
struct Listener {
  TConnection c;
  QSignalSpy mapped{&c, &TConnection::PortMapped};
  QSignalSpy visitors{&c, &TConnection::VisitorSentAway};
  uint16_t port = 0;
  bool listen() {
    c.PortText = QStringLiteral("0");
    c.Listen(QStringLiteral("Anna"));
    port = c.ListeningPort();
    return c.State == csListening && port != 0;
  }
  bool answered() { return SpinUntil([&] { return mapped.count() > 0; }); }
  TPortMapReport report(int i = 0) { return mapped.at(i).at(0).value<TPortMapReport>(); }
};

// A real copy's connection calling the listener on loopback, naming itself
// first as the window does.
struct Caller {
  TConnection c;
  bool call(uint16_t port) {
    c.AddressText = QStringLiteral("127.0.0.1");
    c.PortText = QString::number(port);
    c.Connect();
    if (!SpinUntil([&] { return c.State == csConnected; })) return false;
    c.Send(TextPacket(pkName, "Bob"));
    return true;
  }
};

}  // namespace

class TstPortMap : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    ws::WSAData data;
    QCOMPARE(ws::WSAStartup(0x0101, &data), 0);
  }
  void cleanupTestCase() { QCOMPARE(ws::WSACleanup(), 0); }
  void mappedPortIsShownAndRemovedOnEachWayOut_data();
  void mappedPortIsShownAndRemovedOnEachWayOut();
  void aMappingMadeAfterStopIsRemovedByItsJob();
  void leaseIsRenewedAndMappedAnewWhenLost();
  void noMappingWithoutAGateway();
  void visitorsDoNotEndListening_data();
  void visitorsDoNotEndListening();
  void onlyGlobalIPv6GetsAPinhole_data();
  void onlyGlobalIPv6GetsAPinhole();
  void windowSaysWhatTheRouterDid_data();
  void windowSaysWhatTheRouterDid();
  void invitationCopiedIsReadByTheConnectDialog();
  void malformedLinkInTheConnectDialogIsRefused();
  void anInvitationFromTheCommandLineAsksFirst_data();
  void anInvitationFromTheCommandLineAsksFirst();
};

void TstPortMap::mappedPortIsShownAndRemovedOnEachWayOut_data() {
  QTest::addColumn<QString>("way");
  QTest::newRow("Stop met zoeken") << "close";
  QTest::newRow("a real copy accepted") << "accept";
  QTest::newRow("the window closes") << "destroy";
}

void TstPortMap::mappedPortIsShownAndRemovedOnEachWayOut() {
  QFETCH(QString, way);
  GatewayInSeam seam;
  auto l = std::make_unique<Listener>();
  QVERIFY(l->listen());
  QVERIFY(l->answered());
  const TPortMapReport report = l->report();
  QVERIFY(report.Mapping);
  QCOMPARE(report.AskedPort, l->port);
  QCOMPARE(l->c.ListenAddress.ExternalAddress, QStringLiteral("11.1.0.1"));
  QCOMPARE(l->c.ListenAddress.ExternalPort, QString::number(l->port));
  const std::string removal = "remove " + std::to_string(l->port);
  QCOMPARE(seam.gateway->Count(removal), 0);

  Caller bob;
  if (way == "close") {
    l->c.Close();
  } else if (way == "accept") {
    QVERIFY(bob.call(l->port));
    QVERIFY(SpinUntil([&] { return l->c.State == csConnected && !l->c.OnProbation(); }));
  } else {
    l.reset();
  }
  QVERIFY(TPortMapper::WaitForRemovals(2000));
  QCOMPARE(seam.gateway->Count(removal), 1);
  QCOMPARE(seam.gateway->Count("map " + std::to_string(report.AskedPort)), 1);
}

// Closing while the gateway is still being asked: the job removes what it
// made once the gateway answers, and nothing is reported to the window.
void TstPortMap::aMappingMadeAfterStopIsRemovedByItsJob() {
  GatewayInSeam seam;
  seam.gateway->held = true;
  Listener l;
  QVERIFY(l.listen());
  QVERIFY(SpinUntil([&] { return seam.gateway->Count("map " + std::to_string(l.port)) == 1; }));
  l.c.Close();
  seam.gateway->held = false;
  QVERIFY(SpinUntil([&] { return seam.gateway->Count("remove " + std::to_string(l.port)) == 1; }));
  QTest::qWait(50);
  QCOMPARE(l.mapped.count(), 0);
}

void TstPortMap::leaseIsRenewedAndMappedAnewWhenLost() {
  GatewayInSeam seam;
  seam.gateway->grantedS = 1;  // renewed every half second
  Listener l;
  QVERIFY(l.listen());
  QVERIFY(l.answered());
  const std::string renewal = "renew " + std::to_string(l.port);
  QVERIFY(SpinUntil([&] { return seam.gateway->Count(renewal) >= 2; }));
  QCOMPARE(l.mapped.count(), 1);  // a renewal that holds changes nothing to say
  // The gateway lost it (it restarted): asked for anew, and the window hears again.
  seam.gateway->renews = false;
  seam.gateway->outerPort = 40123;
  QVERIFY(SpinUntil([&] { return l.mapped.count() >= 2; }));
  QCOMPARE(l.report(1).Mapping->ExternalPort, 40123);
  QCOMPARE(l.c.ListenAddress.ExternalPort, QStringLiteral("40123"));
  l.c.Close();
  QVERIFY(TPortMapper::WaitForRemovals(2000));
  QCOMPARE(seam.gateway->Count("remove 40123"), 1);
}

void TstPortMap::noMappingWithoutAGateway() {
  Listener l;
  QVERIFY(l.listen());
  QTest::qWait(100);
  QCOMPARE(l.mapped.count(), 0);
  QVERIFY(!l.c.ListenAddress.ExternalKnown());
}

void TstPortMap::visitorsDoNotEndListening_data() {
  QTest::addColumn<QString>("visitor");
  QTest::newRow("closes at once") << "close";
  QTest::newRow("resets") << "reset";
  QTest::newRow("sends junk") << "junk";
  QTest::newRow("says nothing") << "silent";
}

void TstPortMap::visitorsDoNotEndListening() {
  QFETCH(QString, visitor);
  GatewayInSeam seam;
  const int visitorMs = TConnection::VisitorMs;
  // Only the silent one waits out its time; the others are seen for what they do.
  TConnection::VisitorMs = visitor == "silent" ? 300 : 60000;
  const auto restore = qScopeGuard([&] { TConnection::VisitorMs = visitorMs; });
  Listener l;
  QVERIFY(l.listen());
  QVERIFY(l.answered());
  {
    RawPeer scanner;
    QVERIFY(scanner.connectTo(l.port));
    QVERIFY(SpinUntil([&] { return l.c.State == csConnected; }));
    QVERIFY(l.c.OnProbation());
    if (visitor == "close") scanner.close();
    else if (visitor == "reset") scanner.reset();
    else if (visitor == "junk") QVERIFY(scanner.send("GET / HTTP/1.0\r\n\r\n"));
    QVERIFY(SpinUntil([&] { return l.visitors.count() == 1; }));
  }
  QCOMPARE(l.c.State, csListening);
  QCOMPARE(l.c.ListeningPort(), l.port);
  QVERIFY(!l.c.OnProbation());
  QCOMPARE(seam.gateway->Count("remove " + std::to_string(l.port)), 0);
  QCOMPARE(l.c.ListenAddress.ExternalPort, QString::number(l.port));
  // The real copy behind it plays.
  Caller bob;
  std::vector<std::string> names;
  QObject::connect(&l.c, &TConnection::PacketReceived, [&](const TDataPacket& p) { names.push_back(p.Text); });
  QVERIFY(bob.call(l.port));
  QVERIFY(SpinUntil([&] { return names.size() == 1; }));
  QCOMPARE(names.front(), std::string("Bob"));
  QCOMPARE(l.c.State, csConnected);
  QVERIFY(!l.c.OnProbation());
  QCOMPARE(l.visitors.count(), 1);
  QVERIFY(TPortMapper::WaitForRemovals(2000));
  QCOMPARE(seam.gateway->Count("remove " + std::to_string(l.port)), 1);
}

// The pinhole is opened for this machine's own address only where the world
// can reach it.
void TstPortMap::onlyGlobalIPv6GetsAPinhole_data() {
  QTest::addColumn<QString>("address");
  QTest::addColumn<bool>("global");
  QTest::newRow("global unicast") << "2a02:a46f:ff52:0:1::5" << true;
  QTest::newRow("documentation range, as the tests use") << "2001:db8:a::2" << true;
  QTest::newRow("top of 2000::/3") << "3fff:ffff::1" << true;
  QTest::newRow("loopback") << "::1" << false;
  QTest::newRow("unspecified") << "::" << false;
  QTest::newRow("link-local") << "fe80::1" << false;
  QTest::newRow("unique local") << "fd12:3456::1" << false;
  QTest::newRow("multicast") << "ff02::c" << false;
  QTest::newRow("IPv4 mapped") << "::ffff:11.1.0.1" << false;
  QTest::newRow("not an address") << "2001:db8::g" << false;
  QTest::newRow("IPv4") << "11.1.0.1" << false;
}

void TstPortMap::onlyGlobalIPv6GetsAPinhole() {
  QFETCH(QString, address);
  QTEST(IsGlobalIPv6(address.toStdString()), "global");
}

void TstPortMap::windowSaysWhatTheRouterDid_data() {
  QTest::addColumn<int>("failure");
  QTest::addColumn<int>("outerPort");
  QTest::addColumn<QString>("logStart");
  QTest::addColumn<bool>("external");
  QTest::addColumn<bool>("pinhole");
  QTest::newRow("mapped") << int(TGatewayFailure::None) << 0
                          << ":: De router heeft de port geopend: van buiten ben je te bereiken op 11.1.0.1 op port "
                          << true << false;
  QTest::newRow("mapped, and a pinhole") << int(TGatewayFailure::None) << 0
                                         << ":: De router heeft de port geopend: van buiten ben je te bereiken op "
                                            "11.1.0.1 op port "
                                         << true << true;
  QTest::newRow("another port") << int(TGatewayFailure::None) << 40999 << ":: Port " << true << false;
  QTest::newRow("no gateway") << int(TGatewayFailure::NoGateway) << 0 << ":: Geen router gevonden die port " << false
                              << false;
  QTest::newRow("refused") << int(TGatewayFailure::Refused) << 0 << ":: De router wil port " << false << false;
  QTest::newRow("second translator") << int(TGatewayFailure::NotPublic) << 0
                                     << ":: De router heeft zelf geen adres op internet" << false << false;
}

void TstPortMap::windowSaysWhatTheRouterDid() {
  QFETCH(int, failure);
  QFETCH(int, outerPort);
  QFETCH(QString, logStart);
  QFETCH(bool, external);
  QFETCH(bool, pinhole);
  GatewayInSeam seam;
  seam.gateway->failure = TGatewayFailure(failure);
  seam.gateway->outerPort = uint16_t(outerPort);
  seam.gateway->pinhole = pinhole;
  ModalAnswerer modal;
  auto f = MakeForm(modal);
  ListenVia(*f, modal, QStringLiteral("0"));
  QCOMPARE(f->ConnState, csListening);
  const QString port = QString::number(LocalPort(f->Sock));
  // What the log said instead, should the notice not come.
  QVERIFY2(SpinUntil([&] { return NewestLogLine(*f).startsWith(logStart); }),
           qPrintable(QStringLiteral("listening on %1, the log: %2").arg(port, f->Memo2->toPlainText())));
  const QString line = NewestLogLine(*f);
  if (!external) {
    // What the player can do, and that listening goes on for this network.
    QVERIFY2(line.contains(QStringLiteral("Laat de ander zoeken")), qPrintable(line));
    QVERIFY2(line.contains(QStringLiteral("met de hand door")), qPrintable(line));
    QVERIFY2(line.contains(QStringLiteral("IPv6")), qPrintable(line));
    QVERIFY(line.contains(port));
    QVERIFY(!StatusText(*f).contains(QStringLiteral("van buiten")));
    QCOMPARE(f->ConnState, csListening);
    return;
  }
  const QString outer = outerPort ? QString::number(outerPort) : port;
  if (outerPort) {
    QCOMPARE(line, QStringLiteral(":: Port %1 is op de router al in gebruik door een andere computer; de router gaf "
                                  "port %2: van buiten ben je te bereiken op 11.1.0.1 op port %2")
                       .arg(port, outer));
  }
  if (pinhole) {
    QVERIFY2(line.endsWith(QStringLiteral("11.1.0.1 op port %1. Over IPv6 ook bereikbaar op [2001:db8:a::2]:%2.")
                               .arg(outer, port)),
             qPrintable(line));
    return;
  }
  QVERIFY(line.endsWith(QStringLiteral("11.1.0.1 op port ") + outer));
  // The address the world sees first, beside the local one once the host's
  // name is known: a narrow status bar cuts the end.
  const QString status = QStringLiteral("Status: Zoeken naar een connectie: van buiten 11.1.0.1 op port %1").arg(outer);
  QVERIFY2(StatusText(*f).startsWith(status), qPrintable(StatusText(*f)));
  QVERIFY2(SpinUntil([&] { return StatusText(*f).startsWith(status + QStringLiteral(", hier ")); }),
           qPrintable(StatusText(*f)));
}

// Case of two friends: the link copied at the listening window, pasted into
// the other's connect dialog, fills its address and port and connects.
void TstPortMap::invitationCopiedIsReadByTheConnectDialog() {
  GatewayInSeam seam;
  Pair p;
  const uint16_t port = p.Listen();
  QVERIFY(port);
  QVERIFY(!p.listener->CopyInvitation1->isEnabled() || p.listener->ConnState == csListening);
  QVERIFY2(SpinUntil([&] { return p.listener->Invitation().startsWith(QStringLiteral("vierkolom://11.")); }),
           qPrintable(p.listener->Invitation() + QLatin1Char(' ') + NewestLogLine(*p.listener)));
  QVERIFY(p.listener->CopyInvitation1->isEnabled());
  p.listener->CopyInvitation1->trigger();
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vierkolom://11.1.0.1:%1").arg(port));
  QCOMPARE(NewestLogLine(*p.listener), QStringLiteral(":: Uitnodiging gekopieerd: vierkolom://11.1.0.1:%1").arg(port));
  QVERIFY(!p.connector->CopyInvitation1->isEnabled());

  // The other side has no router of its own here: the outer address is this
  // machine only in the fake, so the dialog's fields are checked, and the
  // connect goes to loopback with the port the link gave.
  QString address, portText;
  p.modal.Then([&](QWidget* w) {
    auto* d = qobject_cast<TForm2*>(w);
    QVERIFY(d);
    d->Edit1->clear();
    d->Edit1->setFocus();
    d->Edit1->paste();
    address = d->Edit1->text();
    portText = d->NumberEdit1->text();
    d->Edit1->setText(QStringLiteral("127.0.0.1"));
    d->accept();
  });
  p.connector->Connect1Click();
  QVERIFY(p.modal.Idle());
  QCOMPARE(address, QStringLiteral("11.1.0.1"));
  QCOMPARE(portText, QString::number(port));
  QVERIFY(SpinUntil([&] {
    return p.listener->ConnState == csConnected && p.connector->ConnState == csConnected &&
           p.listener->OpponentName == QStringLiteral("Bob");
  }));
}

void TstPortMap::malformedLinkInTheConnectDialogIsRefused() {
  ModalAnswerer modal;
  auto f = MakeForm(modal);
  QString box;
  bool stillOpen = false;
  QPointer<TForm2> dialog;
  modal.Then([&](QWidget* w) {
    dialog = qobject_cast<TForm2*>(w);
    QVERIFY(dialog);
    dialog->Edit1->setText(QStringLiteral("vierkolom://11.1.0.1:99999"));
    QTimer::singleShot(0, dialog, [&] { dialog->accept(); });
  });
  modal.Then([&](QWidget* b) {
    auto* message = qobject_cast<QMessageBox*>(b);
    QVERIFY(message);
    box = message->text();
    message->accept();
    QTimer::singleShot(0, dialog, [&] {
      stillOpen = dialog->isVisible();
      dialog->reject();
    });
  });
  f->Connect1Click();
  QVERIFY(modal.Idle());
  QVERIFY(stillOpen);
  QCOMPARE(box, QStringLiteral("'vierkolom://11.1.0.1:99999' is geen geldige uitnodiging: de port is geen getal van 1 "
                               "tot 65535."));
  QCOMPARE(f->ConnState, csNotConnected);
}

void TstPortMap::anInvitationFromTheCommandLineAsksFirst_data() {
  QTest::addColumn<bool>("yes");
  QTest::newRow("yes") << true;
  QTest::newRow("no") << false;
}

// A link can come from anyone: nothing is connected before the player says so.
void TstPortMap::anInvitationFromTheCommandLineAsksFirst() {
  QFETCH(bool, yes);
  Pair p;
  const uint16_t port = p.Listen();
  QVERIFY(port);
  QString question;
  p.modal.Then([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    QVERIFY(box);
    question = box->text();
    box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
  });
  p.connector->ConnectByInvitation(QStringLiteral("127.0.0.1"), QString::number(port));
  QVERIFY(p.modal.Idle());
  QCOMPARE(question, QStringLiteral("Verbinden met 127.0.0.1 op poort %1?").arg(port));
  if (yes) {
    QVERIFY(SpinUntil([&] { return p.listener->OpponentName == QStringLiteral("Bob"); }));
  } else {
    QTest::qWait(100);
    QCOMPARE(p.connector->ConnState, csNotConnected);
    QCOMPARE(p.listener->ConnState, csListening);
  }
}

QTEST_MAIN(TstPortMap)
#include "tst_portmap.moc"
