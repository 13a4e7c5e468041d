// The connect dialog's list of games on the network, here without a DNS-SD
// daemon (the system bus this test names does not exist): the dialog opens,
// the list is empty with its note, typing an address works as ever, and games
// put in the list are shown safely and can be picked. And with a daemon that
// takes every call and never answers, the window still listens, stops, takes a
// caller and closes (in a process of its own, ended if it hangs).
#include <QtTest>
#include <QHeaderView>
#include <QProcess>
#include <QTreeWidget>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#if VK_HAVE_AVAHI
#include <dbus/dbus.h>
#endif

#include "net/discovery.h"
#include "pair.h"
#include "peer.h"

namespace {

bool hungChild() { return qEnvironmentVariableIsSet("VK_DISCOVERY_HUNG_CHILD"); }

#if VK_HAVE_AVAHI
// Owns the DNS-SD daemon's name on a bus and answers only the question of
// whether it is there (the probe's): every other call is taken and left
// unanswered, as by a daemon that has hung since.
class HungDaemon {
 public:
  explicit HungDaemon(const QByteArray& bus) {
    DBusError error;
    dbus_error_init(&error);
    conn_ = dbus_connection_open_private(bus.constData(), &error);
    if (conn_ && dbus_bus_register(conn_, &error) &&
        dbus_bus_request_name(conn_, "org.freedesktop.Avahi", DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) ==
            DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER)
      thread_ = std::thread([this] { run(); });
    dbus_error_free(&error);
  }
  ~HungDaemon() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (conn_) {
      dbus_connection_close(conn_);
      dbus_connection_unref(conn_);
    }
  }
  bool Running() const { return thread_.joinable(); }
  int Unanswered() const { return unanswered_; }

 private:
  void run() {
    std::vector<DBusMessage*> kept;  // unanswered, not refused: the caller waits
    while (!stop_ && dbus_connection_read_write(conn_, 50)) {
      while (DBusMessage* m = dbus_connection_pop_message(conn_)) {
        if (dbus_message_is_method_call(m, "org.freedesktop.Avahi.Server", "GetAPIVersion") && !answeredProbe_) {
          answeredProbe_ = true;
          DBusMessage* reply = dbus_message_new_method_return(m);
          const dbus_uint32_t version = 515;
          dbus_message_append_args(reply, DBUS_TYPE_UINT32, &version, DBUS_TYPE_INVALID);
          dbus_connection_send(conn_, reply, nullptr);
          dbus_message_unref(reply);
          dbus_message_unref(m);
        } else if (dbus_message_get_type(m) == DBUS_MESSAGE_TYPE_METHOD_CALL) {
          ++unanswered_;
          kept.push_back(m);
        } else {
          dbus_message_unref(m);
        }
      }
    }
    for (DBusMessage* m : kept) dbus_message_unref(m);
  }
  DBusConnection* conn_ = nullptr;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<int> unanswered_{0};
  bool answeredProbe_ = false;
};
#endif

TFoundGame game(const QString& key, const QString& name, const QString& address, uint16_t port) {
  TFoundGame g;
  g.key = key;
  g.name = name;
  g.host = QStringLiteral("spelhost.local");
  g.address = address;
  g.port = port;
  return g;
}

}  // namespace

class TestDiscovery : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Before discovery starts: a bus that is not there, whatever this machine
    // runs (the hung daemon's child is given a bus of its own).
    if (!hungChild()) qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/vierkolom-test/system_bus_socket");
  }

  // Every call to the daemon waits for D-Bus's 25 s when the daemon hangs:
  // the child's whole run (four of them at least) returns well within that.
  void aHungDaemonHoldsNothingUp() {
    if (hungChild()) QSKIP("the parent's test");
#if !VK_HAVE_AVAHI
    QSKIP("built without Avahi");
#else
    QProcess bus;
    bus.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--nopidfile", "--print-address=1"});
    if (!bus.waitForStarted(5000)) QSKIP("no dbus-daemon");
    QVERIFY2(bus.waitForReadyRead(10000), "the bus did not give its address");
    const QByteArray address = bus.readLine().trimmed();
    HungDaemon daemon(address);
    QVERIFY2(daemon.Running(), "could not take the daemon's name on the private bus");

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VK_DISCOVERY_HUNG_CHILD", "1");
    env.insert("DBUS_SYSTEM_BUS_ADDRESS", QString::fromLatin1(address));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"theWindowWithAHungDaemon"});
    // The child's window listens, and goes on once its publication waits on
    // the daemon: the client's thread may send it well after the window has
    // asked, on a loaded machine after the window had finished, so the
    // daemon says when. Should no call come, the child goes on all the same
    // and the check below fails.
    const bool called = QTest::qWaitFor([&] { return daemon.Unanswered() > 0; }, 15000);
    child.write("go\n");
    const bool ended = child.waitForFinished(20000);
    if (!ended) child.kill(), child.waitForFinished(5000);
    const QString output = QString::fromLocal8Bit(child.readAll());
    bus.kill();
    bus.waitForFinished(5000);
    QVERIFY2(ended, qPrintable("the window hung with the daemon:\n" + output));
    QVERIFY2(output.contains("PASS   : TestDiscovery::theWindowWithAHungDaemon()"), qPrintable(output));
    // The client did call the daemon, and got no answer.
    QVERIFY2(called && daemon.Unanswered() > 0, qPrintable(output));
    qInfo("calls left unanswered by the hung daemon: %d", daemon.Unanswered());
#endif
  }

  void theWindowWithAHungDaemon() {
    if (!hungChild()) QSKIP("run by aHungDaemonHoldsNothingUp, in a process of its own");
    Pair p;
    // The probe's answer came, and the client library waits for what to do.
    QTest::qWait(2500);
    const uint16_t port = p.Listen();
    QVERIFY(port != 0);
    // The parent says when the publication is waiting on the daemon; the
    // window's loop runs meanwhile.
    QVERIFY(QTest::qWaitFor(
        [] {
          pollfd in{STDIN_FILENO, POLLIN, 0};
          return ::poll(&in, 1, 0) > 0;
        },
        20000));
    QVERIFY(TDiscovery::Instance().PublishedName(p.listener.get()).isEmpty());
    p.listener->StopListening1Click();
    QCOMPARE(p.listener->ConnState, csNotConnected);
    ListenVia(*p.listener, p.modal, QStringLiteral("0"));
    QCOMPARE(p.listener->ConnState, csListening);
    RawPeer caller;
    QVERIFY(caller.connectTo(LocalPort(p.listener->Sock)));
    QVERIFY(QTest::qWaitFor([&] { return p.listener->ConnState == csConnected; }, 5000));
    p.listener->close();
    p.listener.reset();
    QCOMPARE(p.modal.Unexpected(), 0);
  }

  void withoutDaemonTheDialogIsEmptyAndAddressesWork() {
    if (hungChild()) QSKIP("the parent's test");
    Pair p;
    const uint16_t listening = p.Listen();
    QVERIFY2(listening != 0, "listening without anyone to publish to");
    const QString port = QString::number(listening);
    int rows = -1;
    bool noteShown = false;
    QString note;
    p.modal.Then([&](QWidget* w) {
      auto* d = qobject_cast<TForm2*>(w);
      QVERIFY(d);
      rows = d->ListView1->topLevelItemCount();
      noteShown = d->Label3->isVisibleTo(d);
      note = d->Label3->text();
      d->Edit1->setText(QStringLiteral("127.0.0.1"));
      d->NumberEdit1->setText(port);
      d->accept();
    });
    p.connector->Connect1Click();
    QCOMPARE(rows, 0);
    QVERIFY(noteShown);
    // Until discovery knows it cannot work, the list waits; from then on the note says why.
    QVERIFY2(note == QStringLiteral("Geen spellen gevonden op het netwerk") ||
                 note.startsWith(QStringLiteral("Spellen op het netwerk zijn niet te zien: ")),
             qPrintable(note));
    QVERIFY2(QTest::qWaitFor([&] { return p.connector->ConnState == csConnected && p.listener->ConnState == csConnected; }, 5000),
             "the two copies connected by a typed address");
    QCOMPARE(p.modal.Unexpected(), 0);  // no error box about the missing daemon
    QVERIFY2(QTest::qWaitFor([] { return !TDiscovery::Instance().Unavailable().isEmpty(); }, 5000),
             "discovery saying why it sees no games");
    QVERIFY(TDiscovery::Instance().Games().empty());
    // From then on the dialog says why in the list's room, not that none were found.
    TForm2 d(nullptr);
    QVERIFY(!d.ListView1->isVisibleTo(&d));
    QVERIFY(d.Label3->isVisibleTo(&d));
    QVERIFY2(d.Label3->text().startsWith(QStringLiteral("Spellen op het netwerk zijn niet te zien: ") +
                                         TDiscovery::Instance().Unavailable()),
             qPrintable(d.Label3->text()));
    QCOMPARE(d.Label3->geometry(), d.ListView1->geometry());
  }

  void headerAndTabOrder() {
    if (hungChild()) QSKIP("the parent's test");
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    QStringList header;
    QWidget* afterCancel = nullptr;
    QWidget* afterAddress = nullptr;
    modal.Then([&](QWidget* w) {
      auto* d = qobject_cast<TForm2*>(w);
      QVERIFY(d);
      for (int c = 0; c < d->ListView1->columnCount(); ++c) header << d->ListView1->headerItem()->text(c);
      afterCancel = d->Button2->nextInFocusChain();
      afterAddress = d->Edit1->nextInFocusChain();
      QCOMPARE(afterCancel, static_cast<QWidget*>(d->ListView1));
      QCOMPARE(afterAddress, static_cast<QWidget*>(d->NumberEdit1));
      d->reject();
    });
    f->Connect1Click();
    QCOMPARE(header, (QStringList{"Spel van", "Computer", "Port"}));
    QVERIFY(afterCancel && afterAddress);
  }

  // Names and host names come from anyone on the network.
  void namesAreShownAsPlainText_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "Anna" << "Anna";
    QTest::newRow("markup stays text") << "<b>Anna</b><img src=x>" << "<b>Anna</b><img src=x>";
    QTest::newRow("line break becomes a mark") << "An\nna" << QString::fromUtf8("An\u240Ana");
    QTest::newRow("direction override is neutralised") << QString::fromUtf8("a\u202Eb") << QString::fromUtf8("a\uFFFDb");
    QTest::newRow("invalid UTF-8 from the daemon") << QString::fromUtf8("\xff\xfe") << QString::fromUtf8("\xff\xfe");
  }
  void namesAreShownAsPlainText() {
    if (hungChild()) QSKIP("the parent's test");
    QFETCH(QString, name);
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    QString shown;
    modal.Then([&](QWidget* w) {
      auto* d = qobject_cast<TForm2*>(w);
      QVERIFY(d);
      d->AddGame(game(QStringLiteral("k"), name, QStringLiteral("127.0.0.1"), 1024));
      QCOMPARE(d->ListView1->topLevelItemCount(), 1);
      shown = d->ListView1->topLevelItem(0)->text(0);
      QVERIFY(!d->Label3->isVisibleTo(d));  // the note goes while games are listed
      d->reject();
    });
    f->Connect1Click();
    QTEST(shown, "shown");
  }

  // Picking a game fills address and port; Return or a double click connects.
  void pickingAGameConnects_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("shown");
    QTest::newRow("IPv4") << "127.0.0.1" << "127.0.0.1";
    QTest::newRow("IPv6") << "[::1]" << "[::1]";
  }
  void pickingAGameConnects() {
    if (hungChild()) QSKIP("the parent's test");
    QFETCH(QString, address);
    Pair p;
    const uint16_t port = p.Listen();
    QVERIFY(port != 0);
    QString filled;
    p.modal.Then([&](QWidget* w) {
      auto* d = qobject_cast<TForm2*>(w);
      QVERIFY(d);
      d->AddGame(game(QStringLiteral("a"), QStringLiteral("Iemand anders"), QStringLiteral("192.0.2.1"), 1));
      d->AddGame(game(QStringLiteral("b"), QStringLiteral("Anna"), address, port));
      d->RemoveGame(QStringLiteral("a"));
      QCOMPARE(d->ListView1->topLevelItemCount(), 1);
      d->ListView1->setFocus();
      d->ListView1->setCurrentItem(d->ListView1->topLevelItem(0));
      filled = d->Edit1->text() + QLatin1Char(' ') + d->NumberEdit1->text();
      QTest::keyClick(d->ListView1, Qt::Key_Return);
    });
    p.connector->Connect1Click();
    QCOMPARE(filled, address + QLatin1Char(' ') + QString::number(port));
    QVERIFY2(QTest::qWaitFor([&] { return p.connector->ConnState == csConnected && p.listener->ConnState == csConnected; }, 5000),
             "the copy that picked the game connected to it");
    QTEST(p.connector->AddressText, "shown");
    QCOMPARE(p.modal.Unexpected(), 0);
  }

  void thousandsOfGames() {
    if (hungChild()) QSKIP("the parent's test");
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    int rows = 0;
    int afterRemoval = 0;
    modal.Then([&](QWidget* w) {
      auto* d = qobject_cast<TForm2*>(w);
      QVERIFY(d);
      for (int i = 0; i < 3000; ++i)
        d->AddGame(game(QString::number(i), QStringLiteral("Speler %1").arg(i), QStringLiteral("192.0.2.7"), uint16_t(1024 + i)));
      d->AddGame(game(QStringLiteral("7"), QStringLiteral("Speler 7"), QStringLiteral("192.0.2.8"), 9));  // moved: same row
      rows = d->ListView1->topLevelItemCount();
      for (int i = 0; i < 3000; i += 2) d->RemoveGame(QString::number(i));
      afterRemoval = d->ListView1->topLevelItemCount();
      d->reject();
    });
    f->Connect1Click();
    QCOMPARE(rows, 3000);
    QCOMPARE(afterRemoval, 1500);
  }

  void serviceNames_data() {
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("service");
    QTest::newRow("as given") << "Anna" << "Anna";
    QTest::newRow("nameless") << "  " << "Vierkolom";
    QTest::newRow("63 bytes stay") << QString(63, 'a') << QString(63, 'a');
    QTest::newRow("64 bytes are cut") << QString(64, 'a') << QString(63, 'a');
    // "é" is two bytes: 31 of them are 62 bytes, a 32nd would pass the limit.
    QTest::newRow("cut at a character's border") << QString(40, QChar(0xE9)) << QString(31, QChar(0xE9));
    QTest::newRow("no half surrogate pair")
        << QString::fromUtf8("a") + QString::fromUtf8("\U0001F600").repeated(20)
        << QString::fromUtf8("a") + QString::fromUtf8("\U0001F600").repeated(15);
  }
  void serviceNames() {
    if (hungChild()) QSKIP("the parent's test");
    QFETCH(QString, player);
    const QString name = ServiceNameFor(player);
    QVERIFY(name.toUtf8().size() <= 63);
    QTEST(name, "service");
  }
};

QTEST_MAIN(TestDiscovery)
#include "tst_discovery.moc"
