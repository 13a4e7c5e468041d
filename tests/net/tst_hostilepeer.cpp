// A peer with no program behind it: a plain socket on 127.0.0.1 that sends
// what a broken or hostile copy might send, against a window that listens.
#include <dirent.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QPlainTextEdit>
#include <QTextDocument>
#include <QtTest>
#include <string>
#include <cstring>
#include <functional>
#include <random>
#include <string_view>

#include "app/tform5.h"
#include "net/connection.h"
#include "net/packetstream.h"
#include "net/socketerrortext.h"
#include "net/transport.h"
#include "text/visibletext.h"
#include "pair.h"
#include "peer.h"

namespace {

using Call = std::function<int(TForm1&)>;

// A field of /proc/self/status, in KiB.
long statusKiB(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(field)) return line.mid(int(std::strlen(field))).trimmed().split(' ').first().toLong();
  return -1;
}

// The descriptors open in this process, but for the wake-up eventfds of
// threads: Qt's painting starts pooled threads of its own as it sees fit (a
// chat log that grows a scroll bar is painted in parallel), each with one, up
// to one per core, and lets them go after a while. A socket, pipe or file
// left open still counts.
int openDescriptors() {
  int count = 0;
  DIR* dir = ::opendir("/proc/self/fd");
  if (!dir) return -1;
  while (const dirent* entry = ::readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    char target[64] = {};
    const std::string path = std::string("/proc/self/fd/") + entry->d_name;
    const ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
    if (n > 0 && std::string_view(target, size_t(n)) == "anon_inode:[eventfd]") continue;
    ++count;
  }
  ::closedir(dir);
  return count - 1;  // the listing's own descriptor
}

// A window listening on a port the system picks, and a raw peer connected to it.
struct Session {
  explicit Session(int peerReceiveBuffer = 0, const QString& name = QStringLiteral("Speler"))
      : form(MakeForm(modal, name)), peer(peerReceiveBuffer) {}

  bool open() {
    ListenVia(*form, modal, QStringLiteral("0"));
    return form->ConnState == csListening && peer.connectTo(LocalPort(form->Sock)) &&
           SpinUntil([this] { return form->ConnState == csConnected; });
  }

  // Everything the peer sent has been taken and read by the window.
  bool drained(int ms = 30000) {
    return SpinUntil([this] { return peer.unsent() == 0 && UnreadBytes(form->Sock) == 0; }, ms);
  }

  QString newestLogLine() const { return NewestLogLine(*form); }

  ModalAnswerer modal;
  std::unique_ptr<TForm1> form;
  RawPeer peer;
};

// Once everything before has been read, sends a name and a chat line, which so
// come in a read of their own, and checks the window acts on them.
void checkStillUsable(Session& s, const std::string& name) {
  QVERIFY(s.drained());
  const std::string line = name + ": nog steeds hier";
  QVERIFY(s.peer.send(EncodePacket(TextPacket(pkName, name)) + EncodePacket(TextPacket(pkChat, line))));
  QVERIFY(SpinUntil([&] { return s.newestLogLine() == QString::fromStdString(line); }));
  QCOMPARE(s.form->OpponentName, QString::fromStdString(name));
  QCOMPARE(s.form->ConnState, csConnected);
}

constexpr std::size_t MiB = 1u << 20;

}  // namespace

Q_DECLARE_METATYPE(Call)

class TestHostilePeer : public QObject {
  Q_OBJECT

 private slots:
  // Packets arriving a few bytes at a time are kept across reads and handled
  // whole and in order.
  void trickledPacketsAreAllHandledInOrder_data() {
    QTest::addColumn<int>("piece");
    QTest::addColumn<int>("sendsPerLoop");
    QTest::newRow("a byte a send, the loop runs after each") << 1 << 1;
    QTest::newRow("a byte a send, the loop runs every 5 sends") << 1 << 5;
    QTest::newRow("3 bytes a send, the loop runs after each") << 3 << 1;
  }
  void trickledPacketsAreAllHandledInOrder() {
    QFETCH(int, piece);
    QFETCH(int, sendsPerLoop);
    Session s;
    QVERIFY(s.open());

    std::string bytes = EncodePacket(TextPacket(pkName, "Druppel")) + EncodePacket(MakePacket(pkNewGame));
    QStringList expected{QStringLiteral(":: Je bent nu verbonden met Druppel")};
    for (int i = 0; i < 200; ++i) {
      // Now and then a line long enough for the long string form, and a byte
      // that is no ASCII.
      const std::string text = "Druppel: regel " + std::to_string(i) + (i % 50 == 7 ? std::string(300, 'x') : "") + "\xE9";
      bytes += EncodePacket(TextPacket(pkChat, text));
      expected.prepend(QString::fromLatin1(text.data(), int(text.size())));
    }
    bytes += EncodePacket(MakePacket(pkMove, 4));

    for (std::size_t at = 0; at < bytes.size(); at += std::size_t(piece)) {
      QVERIFY(s.peer.send(std::string_view(bytes).substr(at, std::size_t(piece))));
      if ((at / std::size_t(piece) + 1) % std::size_t(sendsPerLoop) == 0) QCoreApplication::processEvents();
    }
    QVERIFY(SpinUntil([&] { return s.form->Board.at(4, 1) == cellOpponent; }));
    QCOMPARE(s.form->Memo2->toPlainText(), expected.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    QCOMPARE(s.form->OpponentName, QStringLiteral("Druppel"));
    QCOMPARE(s.form->GameState, gsOwnTurn);
    QCOMPARE(s.form->ConnState, csConnected);
    QCOMPARE(s.modal.Unexpected(), 0);
  }

  void randomBytesAreDroppedAndTheConnectionStaysUsable() {
    Session s;
    QVERIFY(s.open());
    const QString logBefore = s.form->Memo2->toPlainText();
    const TBoard boardBefore = s.form->Board;
    const long rssBefore = statusKiB("VmRSS:");
    const long sizeBefore = statusKiB("VmSize:");

    // Made a chunk at a time, so the test's own buffer does not count.
    std::mt19937 random(20240611);
    std::string chunk(64 * 1024, '\0');
    for (std::size_t sent = 0; sent < 10 * MiB; sent += chunk.size()) {
      for (char& c : chunk) c = char(random());
      QVERIFY(s.peer.send(chunk));
    }
    // Random bytes never get past the tag, but their last read may leave a
    // value open, waiting for up to a packet's worth of bytes. A run of 0xFF
    // that long completes whatever is open and shows it damaged; every read
    // after that starts with a byte no packet starts with.
    QVERIFY(s.peer.send(std::string(PacketStream::MaxPacketBytes, '\xFF')));
    QVERIFY(s.drained());

    QCOMPARE(s.form->Memo2->toPlainText(), logBefore);
    QCOMPARE(s.form->OpponentName, QStringLiteral("geen"));
    QVERIFY(std::memcmp(&boardBefore, &s.form->Board, sizeof boardBefore) == 0);
    QVERIFY2(statusKiB("VmRSS:") - rssBefore < 64 * 1024, "resident memory grew by more than 64 MiB");
    QVERIFY2(statusKiB("VmSize:") - sizeBefore < 256 * 1024, "address space grew by more than 256 MiB");
    checkStillUsable(s, "Heel");
    if (QTest::currentTestFailed()) return;
    QCOMPARE(s.modal.Unexpected(), 0);
  }

  // A length no packet can have is damage at once: nothing is reserved for it
  // and nothing waits for it.
  void impossibleLengthsAllocateNothing_data() {
    QTest::addColumn<QByteArray>("claim");
    const std::string whole = EncodePacket(MakePacket(pkChat));
    // Up to the text: without its empty string (06 00), the column (02 00) and the list end.
    const QByteArray upToText = QByteArray::fromStdString(whole.substr(0, whole.size() - 5));
    QTest::newRow("text of 2 GiB") << upToText + QByteArray::fromHex("0CFFFFFF7F");
    QTest::newRow("text of a negative length") << upToText + QByteArray::fromHex("0CFFFFFFFF");
    QTest::newRow("text one packet bound long") << upToText + QByteArray::fromHex("0C00001000");
    QTest::newRow("tag of 2 GiB") << QByteArray::fromHex("010CFFFFFF7F");
  }
  void impossibleLengthsAllocateNothing() {
    QFETCH(QByteArray, claim);
    Session s;
    QVERIFY(s.open());
    const long rssBefore = statusKiB("VmRSS:");
    const long sizeBefore = statusKiB("VmSize:");
    // The claim, then the start of what it promised.
    QVERIFY(s.peer.send(claim.toStdString() + std::string(256 * 1024, 'A')));
    QVERIFY(s.drained());
    QVERIFY2(statusKiB("VmRSS:") - rssBefore < 64 * 1024, "resident memory grew by more than 64 MiB");
    QVERIFY2(statusKiB("VmSize:") - sizeBefore < 256 * 1024, "address space grew by more than 256 MiB");
    checkStillUsable(s, "Groot");
    if (QTest::currentTestFailed()) return;
    QCOMPARE(s.modal.Unexpected(), 0);
  }

  // A listening window takes one peer and stops listening; when that peer goes
  // it is back to not connected, and listens again when asked.
  void aThousandPeersComeAndGo() {
    // Each listen looks up the host's own name on a thread of its own. Where
    // that name needs a DNS server that does not answer, the look-ups still
    // waiting hold a socket each when the descriptors are counted: the
    // resolver is not what is tried here, so it answers at once.
    const auto systemLookup = TConnection::Lookup;
    TConnection::Lookup = [](const std::string&, int) { return TConnection::TLookup{}; };
    const auto restore = qScopeGuard([&] { TConnection::Lookup = systemLookup; });
    ModalAnswerer modal;
    auto form = MakeForm(modal);
    auto cycle = [&](int i) {
      ListenVia(*form, modal, QStringLiteral("0"));
      if (form->ConnState != csListening) return false;
      RawPeer peer;
      if (!peer.connectTo(LocalPort(form->Sock))) return false;
      if (i % 3 != 0) {  // else it is gone before the window accepts it
        if (!SpinUntil([&] { return form->ConnState == csConnected; })) return false;
      }
      if (i % 3 == 1) {
        // Takes the window's name first, so the close is an orderly one.
        std::vector<TDataPacket> name;
        if (!peer.receive(name, 1)) return false;
        peer.close();
      } else if (i % 3 == 2) {
        peer.reset();
      } else {
        peer.close();
      }
      return SpinUntil([&] { return form->ConnState == csNotConnected; });
    };
    // The first rounds may open what Qt keeps for the rest of the run.
    for (int i = 0; i < 3; ++i) QVERIFY(cycle(i));
    QVERIFY(SpinUntil([] { return true; }));
    const int descriptors = openDescriptors();
    for (int i = 0; i < 1000; ++i) QVERIFY2(cycle(i), qPrintable(QStringLiteral("round %1").arg(i)));
    QVERIFY(SpinUntil([] { return true; }));
    // A leak would leave hundreds more; Qt may close something of its own meanwhile.
    QVERIFY2(openDescriptors() <= descriptors,
             qPrintable(QStringLiteral("%1 descriptors open, %2 before").arg(openDescriptors()).arg(descriptors)));
    QCOMPARE(ws::OpenSocketCount(), std::size_t(0));
    QCOMPARE(form->Sock, ws::INVALID_SOCKET);
    QCOMPARE(modal.Unexpected(), 0);
  }

  // Sending never blocks: what the kernel does not take waits in the program
  // while the window goes on, and all of it arrives once the peer reads.
  void peerThatStopsReadingDoesNotFreezeTheWindow() {
    Session s(4096);
    QVERIFY(s.open());
    // 8 MiB of chat, far more than the two kernels' buffers hold.
    constexpr int lines = 512;
    const auto line = [](int i) {
      return QStringLiteral("Speler: regel %1 ").arg(i, 4, 10, QLatin1Char('0')) +
             QString(16 * 1024 - 20, QLatin1Char(char('a' + i % 26)));
    };
    for (int i = 0; i < lines; ++i) s.form->SendChat(line(i));
    QVERIFY(ws::PendingOutput(s.form->Sock) > 0);

    // While the backlog waits, timers fire and what the peer sends is read.
    int ticks = 0;
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start();
    QVERIFY(s.peer.send(EncodePacket(TextPacket(pkChat, "Rauw: lees je nog?"))));
    QVERIFY(SpinUntil([&] { return ticks >= 20 && s.newestLogLine() == QStringLiteral("Rauw: lees je nog?"); }));
    timer.stop();
    QVERIFY(ws::PendingOutput(s.form->Sock) > 0);

    std::vector<TDataPacket> got;
    QVERIFY(s.peer.receive(got, 1 + lines, 60000));
    QCOMPARE(got.size(), std::size_t(1 + lines));
    QCOMPARE(got[0].Kind, pkName);
    QCOMPARE(got[0].Text, std::string("Speler"));
    for (int i = 0; i < lines; ++i) {
      const TDataPacket& p = got[std::size_t(1 + i)];
      QCOMPARE(p.Kind, pkChat);
      QVERIFY2(p.Text == line(i).toStdString(), qPrintable(QStringLiteral("line %1").arg(i)));
    }
    QCOMPARE(ws::PendingOutput(s.form->Sock), std::size_t(0));
    QCOMPARE(s.form->ConnState, csConnected);
  }

  // Beyond a limit of waiting output a chat line is held back: the log says
  // the peer is not reading and the line stays in the input. A move still
  // goes. Once the peer reads, everything arrives in order, the memory of the
  // backlog is given back and the line can be sent.
  void aLineForAPeerThatDoesNotReadWaitsInTheInput() {
    Session s(4096);
    QVERIFY(s.open());
    TForm1& f = *s.form;
    const QString big = QStringLiteral("Speler: ") + QString(16 * 1024, QLatin1Char('b'));
    int piled = 0;
    while (ws::PendingOutput(f.Sock) <= TConnection::MaxWaitingOutput && piled < 4096) {
      f.SendChat(big);
      ++piled;
    }
    QVERIFY(ws::PendingOutput(f.Sock) > TConnection::MaxWaitingOutput);
    const std::size_t waiting = ws::PendingOutput(f.Sock);

    const QString typed = QStringLiteral("ben je er nog?");
    f.Memo1->setPlainText(typed);
    QTest::keyClick(f.Memo1, Qt::Key_Return);
    QCOMPARE(f.Memo1->toPlainText(), typed);
    QCOMPARE(s.newestLogLine(),
             QStringLiteral(":: %1 leest niet mee: je bericht is niet verstuurd en staat nog in het invoerveld")
                 .arg(f.OpponentName));
    QCOMPARE(ws::PendingOutput(f.Sock), waiting);
    // The peer's move is answered at once, backlog or not.
    QVERIFY(s.peer.send(EncodePacket(MakePacket(pkNewGame)) + EncodePacket(MakePacket(pkMove, 4))));
    QVERIFY(SpinUntil([&] { return f.GameState == gsOwnTurn; }));
    f.PlacePiece(3, 1);
    QCOMPARE(f.GameState, gsOpponentTurn);
    QVERIFY(ws::PendingOutput(f.Sock) > waiting);

    std::vector<TDataPacket> got;
    QVERIFY(s.peer.receive(got, std::size_t(1 + piled + 1), 60000));
    QCOMPARE(got.size(), std::size_t(1 + piled + 1));
    QCOMPARE(got.back().Kind, pkMove);
    QCOMPARE(got.back().Column, 3);
    QVERIFY(SpinUntil([&] { return ws::PendingOutput(f.Sock) == 0; }));
    QCOMPARE(ws::HeldOutput(f.Sock), std::size_t(0));

    QTest::keyClick(f.Memo1, Qt::Key_Return);
    QCOMPARE(f.Memo1->toPlainText(), QString());
    QCOMPARE(s.newestLogLine(), QStringLiteral("Speler: ") + typed);
    got.clear();
    QVERIFY(s.peer.receive(got, 1));
    QCOMPARE(got[0].Kind, pkChat);
    QCOMPARE(got[0].Text, std::string("Speler: ben je er nog?"));
  }

  // Descriptor 0 is standard input, never a socket of the program's: with no
  // connection nothing reads it, writes it, changes its flags or closes it.
  void standardInputIsNeverTakenForTheSocket_data() {
    QTest::addColumn<Call>("call");
    QTest::addColumn<int>("result");
    const int refused = ws::SOCKET_ERROR;
    QTest::newRow("a packet with no socket") << Call([](TForm1& f) {
      SendPacket(f.Sock, TextPacket(pkChat, "hoi"));
      return 0;
    }) << 0;
    QTest::newRow("a packet to descriptor 0") << Call([](TForm1&) {
      SendPacket(0, TextPacket(pkChat, "hoi"));
      return 0;
    }) << 0;
    QTest::newRow("reading packets from descriptor 0") << Call([](TForm1&) {
      TConnection connection;
      connection.Sock = 0;
      connection.WMSocket(0, ws::FD_READ, 0);
      connection.Sock = ws::INVALID_SOCKET;
      return 0;
    }) << 0;
    QTest::newRow("a chat line typed with no connection") << Call([](TForm1& f) {
      f.Memo1->setPlainText(QStringLiteral("hoi"));
      QTest::keyClick(f.Memo1, Qt::Key_Return);
      return 0;
    }) << 0;
    QTest::newRow("disconnecting with no connection") << Call([](TForm1& f) {
      f.Disconnect1Click();
      return 0;
    }) << 0;
    QTest::newRow("notifications for descriptor 0")
        << Call([](TForm1&) {
             TConnection connection;
             return ws::WSAAsyncSelect(0, &connection, ws::WM_SOCKET, ws::FD_READ | ws::FD_CLOSE);
           })
        << refused;
    QTest::newRow("recv on descriptor 0") << Call([](TForm1&) {
      char byte;
      return ws::recv(0, &byte, 1, 0);
    }) << refused;
    QTest::newRow("closing descriptor 0") << Call([](TForm1&) { return ws::closesocket(0); }) << refused;
  }
  void standardInputIsNeverTakenForTheSocket() {
    QFETCH(Call, call);
    QFETCH(int, result);
    ModalAnswerer modal;
    auto form = MakeForm(modal);
    QCOMPARE(form->Sock, ws::INVALID_SOCKET);

    // Standard input becomes a pipe with a byte waiting in it.
    int pipeEnds[2];
    QCOMPARE(::pipe(pipeEnds), 0);
    const int savedInput = ::dup(0);
    QVERIFY(savedInput >= 0);
    QCOMPARE(::dup2(pipeEnds[0], 0), 0);
    QCOMPARE(::write(pipeEnds[1], "x", 1), ssize_t(1));
    const int flags = ::fcntl(0, F_GETFL);
    struct stat before {};
    ::fstat(0, &before);

    const int got = call(*form);
    pollfd waiting{0, POLLIN, 0};
    const bool byteStillThere = ::poll(&waiting, 1, 0) == 1;
    const int flagsAfter = ::fcntl(0, F_GETFL);
    struct stat after {};
    const int statAfter = ::fstat(0, &after);

    ::dup2(savedInput, 0);
    ::close(savedInput);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);

    QCOMPARE(got, result);
    if (result == ws::SOCKET_ERROR) QCOMPARE(ws::WSAGetLastError(), int(WSAENOTSOCK));
    QCOMPARE(statAfter, 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(flagsAfter, flags);
    QVERIFY(byteStillThere);
    QCOMPARE(ws::OpenSocketCount(), std::size_t(0));
    QCOMPARE(form->ConnState, csNotConnected);
    QCOMPARE(modal.Unexpected(), 0);
  }

  // After the peer wins, more moves into the same column find the same four
  // again; they must change nothing: one dialog, one win in the score.
  void movesAfterALossOpenNoMoreDialogs() {
    Session s;
    QVERIFY(s.open());
    auto playAgainDialogs = [&] {
      int open = 0;
      for (TForm5* d : s.form->findChildren<TForm5*>()) open += d->isVisible();
      return open;
    };
    // The dialog's own loop runs until this answer returns: the flood arrives
    // and is handled inside it, as it would while the player reads the dialog.
    int dialogsDuringFlood = -1;
    bool drained = false;
    s.modal.ThenFor<TForm5>([&](QWidget* dialog) {
      std::string flood;
      for (int i = 0; i < 200; ++i) flood += EncodePacket(MakePacket(pkMove, 1));
      drained = s.peer.send(flood) && s.drained();
      SpinUntil([] { return false; }, 100);
      dialogsDuringFlood = playAgainDialogs();
      static_cast<QDialog*>(dialog)->reject();
    });
    std::string loss = EncodePacket(TextPacket(pkName, "Winnaar")) + EncodePacket(MakePacket(pkNewGame));
    for (int i = 0; i < 4; ++i) loss += EncodePacket(MakePacket(pkMove, 1));
    // Seen from here only once the dialog has closed, by disconnecting.
    QVERIFY(s.peer.send(loss));
    QVERIFY2(SpinUntil([&] { return dialogsDuringFlood >= 0; }), "the play-again dialog did not open");
    QVERIFY(drained);
    QCOMPARE(dialogsDuringFlood, 1);
    QCOMPARE(s.modal.Seen.filter(QStringLiteral("Nogmaals spelen")).size(), 1);
    QCOMPARE(s.form->ConnState, csNotConnected);
    QCOMPARE(playAgainDialogs(), 0);
    QCOMPARE(s.modal.Unexpected(), 0);
  }

  // A win counts once, and a running game goes on after the peer's flood.
  void aWinCountsOnce() {
    Session s;
    QVERIFY(s.open());
    s.modal.ThenFor<TForm5>([&](QWidget* dialog) {
      QCOMPARE(StatusText(*s.form, 1), QStringLiteral("Speler 0 - Winnaar 1"));
      std::string flood;
      for (int i = 0; i < 200; ++i) flood += EncodePacket(MakePacket(pkMove, 1 + i % 7));
      QVERIFY(s.peer.send(flood) && s.drained());
      SpinUntil([] { return false; }, 100);
      QCOMPARE(StatusText(*s.form, 1), QStringLiteral("Speler 0 - Winnaar 1"));
      QCOMPARE(s.form->Board.at(1, 5), cellEmpty);
      QCOMPARE(s.form->Board.at(2, 1), cellEmpty);
      static_cast<QDialog*>(dialog)->accept();  // plays again
    });
    std::string loss = EncodePacket(TextPacket(pkName, "Winnaar")) + EncodePacket(MakePacket(pkNewGame));
    for (int i = 0; i < 4; ++i) loss += EncodePacket(MakePacket(pkMove, 1));
    QVERIFY(s.peer.send(loss));
    QVERIFY(SpinUntil([&] { return s.modal.Idle() && s.form->GameState == gsOwnTurn; }));
    QCOMPARE(s.form->OpponentWins, 1);
    QCOMPARE(s.modal.Unexpected(), 0);
  }

  // What a peer calls itself and says is shown as it is, on one line each,
  // and the score panel is filled in one pass.
  void namesAndLinesShownAsTheyAre_data() {
    QTest::addColumn<QString>("ownName");
    QTest::addColumn<QByteArray>("peerName");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("shownLine");
    QTest::newRow("place markers in the peer's name") << "Anna" << QByteArray("%4") << QByteArray("%1%2 %9")
                                                     << "Anna 0 - %4 0" << "%1%2 %9";
    QTest::newRow("place markers in both names") << "100%1" << QByteArray("Bob") << QByteArray("x")
                                                 << "100%1 0 - Bob 0" << "x";
    QTest::newRow("line breaks forge no notice")
        << "Anna" << QByteArray("Bob\r\n:: Bob heeft opgehouden") << QByteArray("hoi\n:: Bob heeft opgehouden")
        << QString::fromUtf8("Anna 0 - Bob\u240D\u240A:: Bob heeft opgehouden 0")
        << QString::fromUtf8("hoi\u240A:: Bob heeft opgehouden");
    QTest::newRow("nul and tab") << "Anna" << QByteArray("B\0b", 3) << QByteArray("a\tb\0c", 5)
                                 << QString::fromUtf8("Anna 0 - B\u2400b 0") << QString::fromUtf8("a\u2409b\u2400c");
    QTest::newRow("a byte the code page leaves undefined")
        << "Anna" << QByteArray("B\x81") << QByteArray("\x9D") << QString::fromUtf8("Anna 0 - B\uFFFD 0")
        << QString::fromUtf8("\uFFFD");
  }
  void namesAndLinesShownAsTheyAre() {
    QFETCH(QString, ownName);
    QFETCH(QByteArray, peerName);
    QFETCH(QByteArray, line);
    Session s(0, ownName);
    QVERIFY(s.open());
    QVERIFY(s.peer.send(EncodePacket(TextPacket(pkName, peerName.toStdString())) + EncodePacket(MakePacket(pkNewGame)) +
                        EncodePacket(TextPacket(pkChat, line.toStdString()))));
    QVERIFY(s.drained());
    QVERIFY(SpinUntil([&] { return s.form->Memo2->document()->blockCount() == 3; }));
    QTEST(StatusText(*s.form, 1), "score");
    QTEST(s.newestLogLine(), "shownLine");
    QCOMPARE(s.modal.Unexpected(), 0);
  }

  // A huge line is shown cut, at once; the log keeps the newest lines only.
  void logStaysBounded() {
    Session s;
    QVERIFY(s.open());
    QVERIFY(s.peer.send(EncodePacket(TextPacket(pkChat, std::string((1 << 20) - 64, 'L')))));
    QVERIFY(s.drained());
    QVERIFY(SpinUntil([&] { return s.newestLogLine().startsWith(QLatin1Char('L')); }));
    QCOMPARE(s.newestLogLine(), QString(MaxShownLineLength, QLatin1Char('L')) + QChar(0x2026));

    const int lines = TForm1::MaxLogLines + 500;
    std::string many;
    for (int i = 1; i <= lines; ++i) many += EncodePacket(TextPacket(pkChat, "regel " + std::to_string(i)));
    QVERIFY(s.peer.send(many));
    QVERIFY(s.drained());
    QVERIFY(SpinUntil([&] { return s.newestLogLine() == QStringLiteral("regel %1").arg(lines); }));
    const QStringList log = s.form->Memo2->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(log.size(), TForm1::MaxLogLines);
    QCOMPARE(log.last(), QStringLiteral("regel %1").arg(lines - TForm1::MaxLogLines + 1));
    checkStillUsable(s, "Lang");
  }

  // A flood of long lines: the log keeps the newest of them within its budget
  // of text, each whole and in order, the newest on top.
  void aFloodOfLongLinesKeepsTheNewestWithinTheBudget() {
    Session s;
    QVERIFY(s.open());
    constexpr int lines = 1500;
    const auto line = [](int i) { return "regel " + std::to_string(i) + ' ' + std::string(4000, char('a' + i % 26)); };
    std::string many;
    for (int i = 1; i <= lines; ++i) many += EncodePacket(TextPacket(pkChat, line(i)));
    QVERIFY(s.peer.send(many));
    QVERIFY(s.drained());
    // Each long line is laid out as it comes, in a narrow pane: it takes a while.
    QVERIFY(SpinUntil([&] { return s.newestLogLine() == QString::fromStdString(line(lines)); }, 120000));
    QTextDocument* log = s.form->Memo2->document();
    QVERIFY(qint64(log->characterCount()) * 2 <= TForm1::MaxLogBytes);
    const QStringList kept = s.form->Memo2->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(kept.size() > 1 && kept.size() < lines);
    for (int k = 0; k < kept.size(); ++k)
      QVERIFY2(kept[k] == QString::fromStdString(line(lines - k)), qPrintable(QStringLiteral("line %1").arg(k)));
    // What the budget leaves out is less than one more line.
    QVERIFY(qint64(log->characterCount() + line(lines - kept.size()).size() + 1) * 2 > TForm1::MaxLogBytes);
    checkStillUsable(s, "Vloed");
  }

  // Everything a peer sends before it leaves is shown, however much is still
  // waiting to be handled when the connection closes.
  void nothingSentBeforeLeavingIsLost() {
    Session s;
    QVERIFY(s.open());
    constexpr int lines = 3000;
    std::string many;
    for (int i = 1; i <= lines; ++i) many += EncodePacket(TextPacket(pkChat, "laatste " + std::to_string(i)));
    QVERIFY(s.peer.send(many));
    s.peer.close();
    QVERIFY(SpinUntil([&] { return s.form->ConnState == csNotConnected; }));
    // Newest first: the notice that the peer went without a word, then its last line.
    const QStringList log = s.form->Memo2->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(log.size() >= 2);
    QVERIFY2(log[0].contains(QStringLiteral("verbroken")), qPrintable(log[0]));
    QCOMPARE(log[1], QStringLiteral("laatste %1").arg(lines));
    QCOMPARE(s.form->Memo2->toPlainText().count(QStringLiteral("laatste ")), lines);
  }
};

QTEST_MAIN(TestHostilePeer)
#include "tst_hostilepeer.moc"
