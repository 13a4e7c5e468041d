// The connect dialog's list of games on the network, here without a DNS-SD
// daemon (the system bus this test names does not exist): the dialog opens,
// the list is empty with its note, typing an address works as ever, and games
// put in the list are shown safely and can be picked.
#include <QtTest>
#include <QHeaderView>
#include <QTreeWidget>

#include "net/discovery.h"
#include "pair.h"
#include "peer.h"

namespace {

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
    // Before discovery starts: a bus that is not there, whatever this machine runs.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/vierkolom-test/system_bus_socket");
  }

  void withoutDaemonTheDialogIsEmptyAndAddressesWork() {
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
    QCOMPARE(note, QStringLiteral("Geen spellen gevonden op het netwerk"));
    QVERIFY2(QTest::qWaitFor([&] { return p.connector->ConnState == csConnected && p.listener->ConnState == csConnected; }, 5000),
             "the two copies connected by a typed address");
    QCOMPARE(p.modal.Unexpected(), 0);  // no error box about the missing daemon
    QVERIFY2(QTest::qWaitFor([] { return !TDiscovery::Instance().Unavailable().isEmpty(); }, 5000),
             "discovery saying why it sees no games");
    QVERIFY(TDiscovery::Instance().Games().empty());
  }

  void headerAndTabOrder() {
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
    QFETCH(QString, player);
    const QString name = ServiceNameFor(player);
    QVERIFY(name.toUtf8().size() <= 63);
    QTEST(name, "service");
  }
};

QTEST_MAIN(TestDiscovery)
#include "tst_discovery.moc"
