// Two copies finding each other over 127.0.0.1, and every way that can fail.
#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include <QtTest>
#include <QMessageBox>
#include <QPlainTextEdit>

#include "app/tform5.h"
#include "net/address.h"
#include "net/socketerrortext.h"
#include "pair.h"
#include "peer.h"
#include "platform/vclwidgets.h"

namespace {

// A port nobody listens on.
uint16_t closedPort() {
  // The peer is a local, so the caller gets a bare port number and no hold on the port once this
  // returns.
  RawPeer s;
  return s.bindAny(false);
}

}  // namespace

// Qt Test runs each private slot as a test and pairs it with the slot of the same name ending in
// _data, which supplies its rows. playToAWin stands above the private slots so that it is not run
// as a test itself. Each test builds its own windows and its own ModalAnswerer, so no queued
// answer carries over to the next.
class TestConnection : public QObject {
  Q_OBJECT

  void playToAWin(Pair& p, TForm1& winner, TForm1& loser, bool playAgain) {
    // Plays through PlacePiece rather than the mouse. The search for an empty cell has no upper
    // bound, so the column must have room; here column 6 takes at most four stones and column 7
    // three.
    auto clickBottom = [](TForm1& f, int c) {
      int r = 1;
      while (f.Board.at(c, r) != cellEmpty) ++r;
      f.PlacePiece(c, r);
    };
    // Runs the event loop while it waits, which is what lets the other window read the move from
    // its socket. The result is false if the state has not come within five seconds.
    auto waitFor = [](TForm1& f, int state) { return QTest::qWaitFor([&] { return f.GameState == state; }, 5000); };
    // A failed QVERIFY returns from this helper only; the calling test goes on to its next line.
    QVERIFY(winner.GameState == gsOwnTurn);
    // Three rounds leave the winner on rows 1 to 3 of column 6 and the loser on the same rows of
    // column 7. Each move waits for the other window's turn, because the two boards are kept in
    // step only by what crosses the connection.
    for (int i = 0; i < 3; ++i) {
      clickBottom(winner, 6);
      QVERIFY(waitFor(loser, gsOwnTurn));
      clickBottom(loser, 7);
      QVERIFY(waitFor(winner, gsOwnTurn));
    }
    // Both answers are queued before the winning move, since the boxes can open as soon as it is
    // played or arrives. They are chosen by dialog type: the winner's window shows a message box,
    // the loser's a TForm5, and playAgain decides how the latter is answered.
    p.modal.ThenFor<QMessageBox>(ModalAnswerer::Accept());
    p.modal.ThenFor<TForm5>(playAgain ? ModalAnswerer::Accept() : ModalAnswerer::Reject());
    clickBottom(winner, 6);
    QVERIFY(QTest::qWaitFor([&] { return p.modal.Idle(); }, 5000));
  }

 private slots:
  void twoCopiesPlayChatAndPart_data() {
    QTest::addColumn<QString>("parting");
    // The rows share the game and the chat and differ in the last step alone: a parting that is
    // announced, and one where the window just disappears.
    QTest::newRow("disconnect") << "disconnect";
    QTest::newRow("peer closes its program") << "close";
  }
  void twoCopiesPlayChatAndPart() {
    QFETCH(QString, parting);
    Pair p;
    QVERIFY(p.Connect(QStringLiteral("Anna"), QStringLiteral("Bob")));
    TForm1& anna = *p.listener;
    TForm1& bob = *p.connector;
    QCOMPARE(NewestLogLine(anna), QStringLiteral(":: Je bent nu verbonden met Bob"));
    QCOMPARE(NewestLogLine(bob), QStringLiteral(":: Je bent nu verbonden met Anna"));
    QCOMPARE(StatusText(bob), QStringLiteral("Status: Verbonden met 127.0.0.1 op Port %1 - Jouw zet").arg(bob.PortText));
    QCOMPARE(StatusText(anna), QStringLiteral("Status: Verbonden met 127.0.0.1 op Port %1 - Bob's zet").arg(anna.PortText));

    // The connecting side moves first and wins; the loser plays again.
    playToAWin(p, bob, anna, true);
    // In the second game Anna has the first move, the reverse of the first game, and the score of
    // the finished game is kept.
    QTRY_COMPARE(bob.GameState, gsOpponentTurn);
    QCOMPARE(anna.GameState, gsOwnTurn);
    // Each window names its own player first, so the same result reads 1 - 0 here and 0 - 1 at
    // Anna's.
    QCOMPARE(StatusText(bob, 1), QStringLiteral("Bob 1 - Anna 0"));
    QCOMPARE(StatusText(anna, 1), QStringLiteral("Anna 0 - Bob 1"));

    // Chat both ways.
    QTest::keyClicks(anna.Memo1, QStringLiteral("goed gespeeld"));
    QTest::keyClick(anna.Memo1, Qt::Key_Return);
    QTRY_COMPARE(NewestLogLine(bob), QStringLiteral("Anna: goed gespeeld"));
    // What the 8-bit code page lacks arrives whole, both ways.
    bob.Memo1->insertPlainText(QStringLiteral("Hi Anna \U0001F600 naïve"));
    // The emoji lies outside the 16-bit range: QString holds U+1F600 as the two units D83D DE00,
    // so losing or splitting either half on the way would show in the comparison below.
    QTest::keyClick(bob.Memo1, Qt::Key_Return);
    QTRY_COMPARE(NewestLogLine(anna), QStringLiteral("Bob: Hi Anna \U0001F600 naïve"));
    anna.Memo1->insertPlainText(QStringLiteral("Cześć \u2764"));
    QTest::keyClick(anna.Memo1, Qt::Key_Return);
    QTRY_COMPARE(NewestLogLine(bob), QStringLiteral("Anna: Cześć \u2764"));
    bob.Memo1->insertPlainText(QStringLiteral("dank je, één keer nog"));  // typed with a compose key
    QTest::keyClick(bob.Memo1, Qt::Key_Return);
    QTRY_COMPARE(NewestLogLine(anna), QStringLiteral("Bob: dank je, één keer nog"));
    // The sender's own log must show the accented text as well, not just the receiver's.
    QCOMPARE(NewestLogLine(bob), QStringLiteral("Bob: dank je, één keer nog"));

    if (parting == "disconnect") {
      bob.Disconnect1->trigger();
      // Bob's own status changes within the trigger and is compared at once; Anna has to hear of
      // it through the event loop, hence the waiting check for her.
      QCOMPARE(StatusText(bob), QStringLiteral("Status: Niet verbonden"));
      QTRY_COMPARE(anna.ConnState, csNotConnected);
      QCOMPARE(NewestLogLine(anna), QStringLiteral(":: Bob heeft opgehouden"));
    } else {
      p.connector.reset();  // gone without a word, as a killed copy goes
      QTRY_COMPARE(anna.ConnState, csNotConnected);
      // The wording differs from the other branch on purpose of the check: "heeft opgehouden"
      // follows a peer that said it was leaving, "is verbroken" a connection that ended without
      // that.
      QCOMPARE(NewestLogLine(anna), QStringLiteral(":: De verbinding met Bob is verbroken"));
    }
    QCOMPARE(StatusText(anna), QStringLiteral("Status: Niet verbonden"));
    QCOMPARE(StatusText(anna, 1), QString());
    QCOMPARE(anna.GameState, gsNoGame);
    // Anna stood at 0 - 1 before the parting, so a sum of zero shows that the score was reset and
    // was not merely empty from the start.
    QCOMPARE(anna.PlayerWins + anna.OpponentWins, 0);
    QCOMPARE(anna.Sock, ws::INVALID_SOCKET);
    QVERIFY(anna.Listen1->isEnabled());
    QCOMPARE(p.modal.Unexpected(), 0);
  }

  void stopListening() {
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    // Port 0 lets the system pick a free one, so the test cannot clash with a port in use. The
    // number actually given has to be read from the socket, and before StopListening1 closes it.
    ListenVia(*f, modal, QStringLiteral("0"));
    QCOMPARE(f->ConnState, csListening);
    const uint16_t port = LocalPort(f->Sock);
    QVERIFY(f->StopListening1->isEnabled());
    QVERIFY(!f->Connect1->isEnabled());
    f->StopListening1->trigger();
    QCOMPARE(f->ConnState, csNotConnected);
    QCOMPARE(ws::OpenSocketCount(), size_t(0));
    RawPeer peer;
    // A refusal from outside confirms that the port was really given up, beyond what the window's
    // own state says.
    QCOMPARE(peer.connectError(port), ECONNREFUSED);
  }

  void listenStatusAndConnectingStatus() {
    Pair p;
    // The windows are made one by one instead of through Pair::Connect, so that the states on the
    // way to a connection can be looked at.
    p.listener = MakeForm(p.modal);
    p.connector = MakeForm(p.modal);
    ListenVia(*p.listener, p.modal, QStringLiteral("0"));
    // The buffer is zeroed and its last byte is withheld from gethostname, so the name is
    // terminated even when it is cut short.
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    if (const hostent* entry = ::gethostbyname(host)) {
      // The host's official name, an address of it another computer can
      // reach in brackets, and the port as typed, once the look-up is done.
      QVERIFY(entry->h_addr_list[0]);
      // h_addr_list is an array of pointers closed by a null one. The addresses are copied out in
      // network byte order, the form in_addr holds.
      std::vector<in_addr> addresses;
      for (char** a = entry->h_addr_list; *a; ++a) addresses.push_back(*reinterpret_cast<in_addr*>(*a));
      // The result is dereferenced without a test because the check above guarantees at least one
      // host address; an empty host list is the one case in the table of reachableAddress that
      // yields no value.
      const in_addr shown = *ReachableAddress(addresses, InterfaceAddresses());
      QTRY_COMPARE(StatusText(*p.listener), QStringLiteral("Status: Zoeken naar een connectie: %1 (%2) op port 0")
                         .arg(QString::fromLocal8Bit(entry->h_name), QString::fromLatin1(::inet_ntoa(shown))));
    } else {
      QCOMPARE(StatusText(*p.listener), QString());  // a machine that cannot look its own name up listens all the same
    }
    QCOMPARE(p.listener->ConnState, csListening);
    QCOMPARE(StatusText(*p.listener, 1), QString());
    // In the short form the last part fills the remaining 24 bits, so 127.1 means 127.0.0.1. The
    // port comes from the listener's socket, as the text typed there was 0.
    ConnectVia(*p.connector, p.modal, QStringLiteral("127.1"), QString::number(LocalPort(p.listener->Sock)));
    // The connect completes on the event loop; until then it is under way.
    QCOMPARE(p.connector->ConnState, csConnecting);
    QCOMPARE(StatusText(*p.connector), QStringLiteral("Status: Wachten op connectie"));
    QVERIFY(p.connector->Disconnect1->isEnabled());
    QCOMPARE(p.connector->AddressText, QStringLiteral("127.0.0.1"));  // the short form comes back normal
    QTRY_COMPARE(p.connector->ConnState, csConnected);
    QTRY_COMPARE(p.listener->ConnState, csConnected);
  }

  // The address the listen status names: never loopback when the host has another.
  void reachableAddress_data() {
    QTest::addColumn<QStringList>("host");
    QTest::addColumn<QStringList>("interfaces");
    QTest::addColumn<QString>("shown");
    // Loopback stands first, so simply taking the first interface would fail the row that expects
    // 192.168.1.20.
    const QStringList interfaces{"127.0.0.1", "192.168.1.20", "10.0.0.5"};
    QTest::newRow("the host's own address") << QStringList{"192.168.1.7"} << interfaces << "192.168.1.7";
    QTest::newRow("loopback first, then the host's") << QStringList{"127.0.1.1", "192.168.1.7"} << interfaces
                                                     << "192.168.1.7";
    QTest::newRow("only loopback: the first interface that is not")
        << QStringList{"127.0.1.1"} << interfaces << "192.168.1.20";
    QTest::newRow("only loopback anywhere") << QStringList{"127.0.1.1"} << QStringList{"127.0.0.1"} << "127.0.1.1";
    QTest::newRow("no interfaces known") << QStringList{"127.0.0.1"} << QStringList{} << "127.0.0.1";
    // Without a host address there is no result, even though the interfaces include reachable
    // ones.
    QTest::newRow("the name gives nothing") << QStringList{} << interfaces << "";
  }
  void reachableAddress() {
    QFETCH(QStringList, host);
    QFETCH(QStringList, interfaces);
    const auto addresses = [](const QStringList& texts) {
      std::vector<in_addr> out;
      for (const QString& t : texts) out.push_back(in_addr{::inet_addr(qPrintable(t))});
      return out;
    };
    const auto shown = ReachableAddress(addresses(host), addresses(interfaces));
    // No result becomes a null QString, which compares equal to the empty text expected by the
    // last row.
    QTEST(shown ? QString::fromLatin1(::inet_ntoa(*shown)) : QString(), "shown");
  }

  // As soon as the other copy's name is in, the score panel names it.
  void theScoreNamesTheOpponentAtOnce() {
    Pair p;
    QVERIFY(p.Connect());
    // Compared without waiting: by the time Connect returns, both names must already be in the
    // panels.
    QCOMPARE(StatusText(*p.connector, 1), QStringLiteral("Bob 0 - Anna 0"));
    QCOMPARE(StatusText(*p.listener, 1), QStringLiteral("Anna 0 - Bob 0"));
  }

  // Quitting in the middle of a game: asked first, then the other copy hears
  // it before the connection goes, and says so in its log.
  void quitMidGameTellsTheOtherCopy() {
    Pair p;
    QVERIFY(p.Connect());
    // The question opens inside close(), which does not return until it is answered, so the answer
    // must be queued first. That is also why Idle can be checked directly afterwards.
    p.modal.Then(ModalAnswerer::Button(QMessageBox::Yes));
    p.connector->close();
    QVERIFY(p.modal.Idle());
    QVERIFY(!p.connector->isVisible());
    QTRY_COMPARE(NewestLogLine(*p.listener), QStringLiteral(":: Bob heeft opgehouden"));
    QTRY_COMPARE(p.listener->ConnState, csNotConnected);
  }

  // A peer that never gives its name is not taken for the one before it:
  // its games must not count against that one's name.
  void aNamelessPeerIsNotTheOneBefore() {
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    {
      ListenVia(*f, modal, QStringLiteral("0"));
      RawPeer bob;
      QVERIFY(bob.connectTo(LocalPort(f->Sock)));
      QTRY_COMPARE(f->ConnState, csConnected);
      // The raw peer does by hand what a real copy does on connecting: it sends its name as a
      // packet. The second peer below leaves this out.
      QVERIFY(bob.send(EncodePacket(TextPacket(pkName, "Bob"))));
      QTRY_COMPARE(f->OpponentName, QStringLiteral("Bob"));
      bob.send(EncodePacket(MakePacket(pkQuit)));
    }
    // The first connection must be gone before the window listens again.
    QTRY_COMPARE(f->ConnState, csNotConnected);
    ListenVia(*f, modal, QStringLiteral("0"));
    RawPeer nameless;
    QVERIFY(nameless.connectTo(LocalPort(f->Sock)));
    QTRY_COMPARE(f->ConnState, csConnected);
    // "geen" is the name shown while none has been received. Finding it here shows that "Bob" was
    // dropped between the two connections.
    QCOMPARE(f->OpponentName, QStringLiteral("geen"));
  }

  void secondPeerIsRefused() {
    Pair p;
    QVERIFY(p.Connect());
    // The listening socket was closed when the first peer was accepted.
    const uint16_t listenPort = ntohs(p.connector->SockAddr.sin_port);
    RawPeer second;
    QCOMPARE(second.connectError(listenPort), ECONNREFUSED);
    // One socket for each window; a listening socket still open would make it three.
    QCOMPARE(ws::OpenSocketCount(), size_t(2));
  }

  void disconnectWhileConnecting() {
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    RawPeer server;
    const uint16_t port = server.bindAny(true);
    ConnectVia(*f, modal, QStringLiteral("127.0.0.1"), QString::number(port));
    // The server side is listening, but the window learns of a completed connect through the event
    // loop, which has not run yet. That leaves it in the connecting state for Disconnect1 to break
    // off.
    QCOMPARE(f->ConnState, csConnecting);
    f->Disconnect1->trigger();
    QCOMPARE(f->ConnState, csNotConnected);
    QCOMPARE(ws::OpenSocketCount(), size_t(0));
    QTest::qWait(50);  // nothing left to report the abandoned connect
    QCOMPARE(f->ConnState, csNotConnected);
    QCOMPARE(modal.Unexpected(), 0);
  }

  void failures_data() {
    QTest::addColumn<bool>("listen");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("seen");
    // The last column is the box as ModalAnswerer records it: the title, a bar, then the text. In
    // the listen rows the address goes unused.
    QTest::newRow("connect, empty port") << false << "127.0.0.1" << "" << "Vierkolom | Geen port opgegeven";
    QTest::newRow("connect, empty address") << false << "" << "1024" << "Vierkolom | geen adres opgegeven";
    QTest::newRow("connect, both empty: the port first") << false << "" << "" << "Vierkolom | Geen port opgegeven";
    QTest::newRow("listen, empty port") << true << "" << "" << "Vierkolom | Geen port opgegeven";
    QTest::newRow("connect, port no number")
        << false << "127.0.0.1" << "12a" << "Vierkolom | '12a' is not a valid integer value.";
    QTest::newRow("listen, port no number") << true << "" << "-" << "Vierkolom | '-' is not a valid integer value.";
    // 32 digits, one more than the limit; the message repeats the text in full.
    QTest::newRow("port text over 31 characters")
        << false << "127.0.0.1" << QString(32, '1') << QStringLiteral("Vierkolom | '%1' is not a valid integer value.").arg(QString(32, '1'));
    // The top-level domain .invalid is reserved never to exist, so the look-up fails on any
    // properly behaving network.
    QTest::newRow("unknown host") << false << "bestaat-niet.invalid" << "1024" << "Vierkolom | Kan host niet vinden";
    QTest::newRow("address over 256 characters") << false << QString(257, 'a') << "1024" << "Vierkolom | Kan host niet vinden";
    // 10061 is the Winsock number for a refused connection, shown here instead of the platform's
    // own errno value.
    QTest::newRow("connection refused")
        << false << "127.0.0.1" << QString::number(closedPort())
        << "Winsock Error | Error 10061 in function Connect(Connect)\r\nConnection refused";
  }
  void failures() {
    QFETCH(bool, listen);
    QFETCH(QString, address);
    QFETCH(QString, port);
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    modal.ThenFor<QMessageBox>(ModalAnswerer::Accept());  // the message
    if (listen) ListenVia(*f, modal, port);
    else ConnectVia(*f, modal, address, port);
    // Some of these failures are reported during the call and others, such as the refusal, later
    // from the event loop; waiting covers both.
    QTRY_VERIFY(modal.Idle());
    QTRY_COMPARE(f->ConnState, csNotConnected);
    QTEST(modal.Seen.last(), "seen");
    QCOMPARE(ws::OpenSocketCount(), size_t(0));  // no socket left behind
    QVERIFY(f->Connect1->isEnabled());
    QCOMPARE(modal.Unexpected(), 0);
  }

  void portAlreadyInUse() {
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    RawPeer other;
    const uint16_t port = other.bindAny(true);
    modal.ThenFor<QMessageBox>(ModalAnswerer::Accept());
    ListenVia(*f, modal, QString::number(port));
    QCOMPARE(modal.Seen.last(), QStringLiteral("Vierkolom | Die port is al in gebruik. Probeer te zoeken op een andere port"));
    QCOMPARE(f->ConnState, csNotConnected);
    // The count covers the windows' sockets and not a RawPeer's: other still holds its port here,
    // and the result is nevertheless zero.
    QCOMPARE(ws::OpenSocketCount(), size_t(0));
  }

  void portConversion_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("port");
    QTest::newRow("service name") << "http" << 80;
    // 70000 - 65536 = 4464; a number too large for a port is wrapped, not refused.
    QTest::newRow("low 16 bits of 70000") << "70000" << 4464;
    QTest::newRow("-1") << "-1" << 65535;
    // A dollar sign marks hexadecimal in the Pascal manner: 4 * 256 = 1024.
    QTest::newRow("hexadecimal") << "$400" << 1024;
  }
  void portConversion() {
    QFETCH(QString, text);
    if (text == "http" && !QFile::exists(QStringLiteral("/etc/services"))) QSKIP("no service database");
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    modal.ThenFor<QMessageBox>(ModalAnswerer::Accept());  // nothing listens there: the refusal
    ConnectVia(*f, modal, QStringLiteral("127.0.0.1"), text);
    // The port sits in SockAddr in network byte order, hence ntohs. It is filled in before the
    // outcome of the connect is known, so it can be read while the refusal is still to come.
    QTEST(int(ntohs(f->SockAddr.sin_port)), "port");
    QTRY_VERIFY(modal.Idle());
  }

  void windowOperationsOnTexts() {
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    // SocketErrorText goes by Winsock numbers, not errno values; 0 is answered with a text of its
    // own.
    QCOMPARE(QString::fromStdString(SocketErrorText(10035)), QStringLiteral("Operation would block"));
    QCOMPARE(QString::fromStdString(SocketErrorText(0)), QStringLiteral("Not a WinSock error"));
    // The tag has to match exactly: another case makes it foreign, and so does one extra character
    // after a correct beginning.
    QVERIFY(!IsForeignTagText("VKIN1000"));
    QVERIFY(IsForeignTagText("vkin1000"));
    QVERIFY(IsForeignTagText("VKIN10000"));
    QCOMPARE(f->ResolveAddress(QStringLiteral("127.1")), QStringLiteral("127.0.0.1"));
    // A name that cannot be resolved comes back unchanged, not empty.
    QCOMPARE(f->ResolveAddress(QStringLiteral("bestaat-niet.invalid")), QStringLiteral("bestaat-niet.invalid"));
  }

  void eachDialogStartsFresh() {
    ModalAnswerer modal;
    auto f = MakeForm(modal);
    QStringList seen;
    // One handler serves both dialogs, as the cast gives null for the other type. It records the
    // texts first, then types over the fields of a TForm2 and cancels, so anything kept from one
    // opening would show up in the next round.
    auto look = [&](QWidget* w) {
      if (auto* d = qobject_cast<TForm2*>(w)) {
        seen << d->windowTitle() << d->Edit1->text() << d->NumberEdit1->text() << d->Label1->text()
             << d->Label2->text() << d->Button1->text() << d->Button2->text();
        d->Edit1->setText(QStringLiteral("ergens"));
        d->NumberEdit1->setText(QStringLiteral("99"));
      }
      if (auto* d = qobject_cast<TForm3*>(w))
        seen << d->windowTitle() << d->NumberEdit1->text() << d->Label2->text() << d->Button1->text()
             << d->Button2->text();
      ModalAnswerer::Reject()(w);
    };
    for (int i = 0; i < 2; ++i) {
      modal.Then(look);
      f->Connect1->trigger();
      modal.Then(look);
      f->Listen1->trigger();
    }
    // Seven texts from the connect dialog and five from the listen dialog; two identical rounds
    // must give this list twice, 24 entries in order.
    const QStringList once{"Verbinden...", "", "1024", "Addres:", "Port:", "OK", "Annuleren",
                           "Zoeken", "1024", "Post:", "OK", "Annuleren"};
    QCOMPARE(seen, once + once);
    QCOMPARE(f->ConnState, csNotConnected);
  }
};

// Provides main with the application object the windows need. The moc include below it must stay
// after the class, because it holds the meta-object code through which the test slots are found.
QTEST_MAIN(TestConnection)
#include "tst_connection.moc"
