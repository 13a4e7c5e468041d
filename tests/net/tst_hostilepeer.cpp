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
#include <QtTest>
#include <cstring>
#include <functional>
#include <random>
#include <string_view>

#include "net/packetstream.h"
#include "net/socketerrortext.h"
#include "net/transport.h"
#include "pair.h"

namespace {

using Call = std::function<int(TForm1&)>;

TDataPacket packet(int32_t kind, std::string text = {}, int32_t column = 0) {
  TDataPacket p;
  p.Kind = kind;
  p.Text = std::move(text);
  p.Column = column;
  return p;
}

// Runs the event loop until done() or the time is up. It does not sleep
// between rounds, so a thousand short waits stay short.
bool spinUntil(const std::function<bool()>& done, int ms = 5000) {
  QDeadlineTimer deadline(ms);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return true;
}

// A field of /proc/self/status, in KiB.
long statusKiB(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(field)) return line.mid(int(std::strlen(field))).trimmed().split(' ').first().toLong();
  return -1;
}

int openDescriptors() {
  int count = 0;
  DIR* dir = ::opendir("/proc/self/fd");
  if (!dir) return -1;
  while (const dirent* entry = ::readdir(dir))
    if (entry->d_name[0] != '.') ++count;
  ::closedir(dir);
  return count - 1;  // the listing's own descriptor
}

std::size_t unreadBytes(int fd) {
  int n = 0;
  return ::ioctl(fd, FIONREAD, &n) == 0 ? std::size_t(n) : 0;
}

// How long a transfer may go without moving a byte before the other side
// counts as stopped rather than slow.
constexpr int kStallMs = 5000;

// The far end of the connection: bytes in, bytes out, nothing else.
class RawPeer {
 public:
  explicit RawPeer(int receiveBuffer = 0) : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const int on = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // Only takes effect for the window the connection starts with when set before connecting.
    if (receiveBuffer) ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
  }
  ~RawPeer() { close(); }
  RawPeer(const RawPeer&) = delete;
  RawPeer& operator=(const RawPeer&) = delete;

  int fd() const { return fd_; }

  // The listening socket's backlog completes this without the window's help.
  bool connectTo(uint16_t port) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return ::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
  }

  // Every byte, without ever blocking the window: what the socket does not
  // take now waits while the event loop runs. A window that takes nothing
  // for kStallMs has stopped reading, and the wait ends at once, saying so.
  bool send(std::string_view bytes, int ms = 30000) {
    const std::size_t total = bytes.size();
    QDeadlineTimer deadline(ms);
    QDeadlineTimer stall(kStallMs);
    while (!bytes.empty()) {
      const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
      if (n > 0) {
        bytes.remove_prefix(std::size_t(n));
        stall.setRemainingTime(kStallMs);
      } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
        if (deadline.hasExpired() || stall.hasExpired()) {
          qWarning("the window stopped reading: %zu of %zu bytes sent, then %s", total - bytes.size(), total,
                   stall.hasExpired() ? "none taken for a while" : "the time was up");
          return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      } else {
        return false;
      }
    }
    return true;
  }

  // Reads and parses until `count` packets are in. A window that sends
  // nothing for kStallMs has stopped sending, and the wait ends at once,
  // saying so.
  bool receive(std::vector<TDataPacket>& out, std::size_t count, int ms = 5000) {
    std::size_t bytes = 0;
    QDeadlineTimer stall(kStallMs);
    spinUntil([&] {
      char chunk[64 * 1024];
      ssize_t n;
      while ((n = ::recv(fd_, chunk, sizeof chunk, MSG_DONTWAIT)) > 0) {
        stream_.feed(chunk, std::size_t(n), out);
        bytes += std::size_t(n);
        stall.setRemainingTime(kStallMs);
      }
      return out.size() >= count || stall.hasExpired();
    }, ms);
    if (out.size() >= count) return true;
    qWarning("the window stopped sending: %zu of %zu packets in (%zu bytes), then %s", out.size(), count, bytes,
             stall.hasExpired() ? "nothing for a while" : "the time was up");
    return false;
  }

  // Bytes sent that the other side has not taken yet.
  std::size_t unsent() const {
    int n = 0;
    return ::ioctl(fd_, TIOCOUTQ, &n) == 0 ? std::size_t(n) : 0;
  }

  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  // Ends with a reset instead of an orderly close.
  void reset() {
    const linger abort{1, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    close();
  }

 private:
  int fd_;
  PacketStream stream_;
};

// A window listening on a port the system picks, and a raw peer connected to it.
struct Session {
  explicit Session(int peerReceiveBuffer = 0) : peer(peerReceiveBuffer) {}

  bool open() {
    ListenVia(*form, modal, QStringLiteral("0"));
    return form->ConnState == csListening && peer.connectTo(LocalPort(form->Sock)) &&
           spinUntil([this] { return form->ConnState == csConnected; });
  }

  // Everything the peer sent has been taken and read by the window.
  bool drained(int ms = 30000) {
    return spinUntil([this] { return peer.unsent() == 0 && unreadBytes(form->Sock) == 0; }, ms);
  }

  QString newestLogLine() const { return form->Memo2->toPlainText().section(QLatin1Char('\n'), 0, 0); }

  ModalAnswerer modal;
  std::unique_ptr<TForm1> form = MakeForm(modal);
  RawPeer peer;
};

// Once everything before has been read, sends a name and a chat line, which so
// come in a read of their own, and checks the window acts on them.
void checkStillUsable(Session& s, const std::string& name) {
  QVERIFY(s.drained());
  const std::string line = name + ": nog steeds hier";
  QVERIFY(s.peer.send(EncodePacket(packet(pkName, name)) + EncodePacket(packet(pkChat, line))));
  QVERIFY(spinUntil([&] { return s.newestLogLine() == QString::fromStdString(line); }));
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

    std::string bytes = EncodePacket(packet(pkName, "Druppel")) + EncodePacket(packet(pkNewGame));
    QStringList expected{QStringLiteral(":: Je bent nu verbonden met Druppel")};
    for (int i = 0; i < 200; ++i) {
      // Now and then a line long enough for the long string form, and a byte
      // that is no ASCII.
      const std::string text = "Druppel: regel " + std::to_string(i) + (i % 50 == 7 ? std::string(300, 'x') : "") + "\xE9";
      bytes += EncodePacket(packet(pkChat, text));
      expected.prepend(QString::fromLatin1(text.data(), int(text.size())));
    }
    bytes += EncodePacket(packet(pkMove, {}, 4));

    for (std::size_t at = 0; at < bytes.size(); at += std::size_t(piece)) {
      QVERIFY(s.peer.send(std::string_view(bytes).substr(at, std::size_t(piece))));
      if ((at / std::size_t(piece) + 1) % std::size_t(sendsPerLoop) == 0) QCoreApplication::processEvents();
    }
    QVERIFY(spinUntil([&] { return s.form->Board.at(4, 1) == cellOpponent; }));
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
    const std::string whole = EncodePacket(packet(pkChat));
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
    ModalAnswerer modal;
    auto form = MakeForm(modal);
    auto cycle = [&](int i) {
      ListenVia(*form, modal, QStringLiteral("0"));
      if (form->ConnState != csListening) return false;
      RawPeer peer;
      if (!peer.connectTo(LocalPort(form->Sock))) return false;
      if (i % 3 != 0) {  // else it is gone before the window accepts it
        if (!spinUntil([&] { return form->ConnState == csConnected; })) return false;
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
      return spinUntil([&] { return form->ConnState == csNotConnected; });
    };
    // The first rounds may open what Qt keeps for the rest of the run.
    for (int i = 0; i < 3; ++i) QVERIFY(cycle(i));
    QVERIFY(spinUntil([] { return true; }));
    const int descriptors = openDescriptors();
    for (int i = 0; i < 1000; ++i) QVERIFY2(cycle(i), qPrintable(QStringLiteral("round %1").arg(i)));
    QVERIFY(spinUntil([] { return true; }));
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
    QVERIFY(s.peer.send(EncodePacket(packet(pkChat, "Rauw: lees je nog?"))));
    QVERIFY(spinUntil([&] { return ticks >= 20 && s.newestLogLine() == QStringLiteral("Rauw: lees je nog?"); }));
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

  // Descriptor 0 is standard input, never a socket of the program's: with no
  // connection nothing reads it, writes it, changes its flags or closes it.
  void standardInputIsNeverTakenForTheSocket_data() {
    QTest::addColumn<Call>("call");
    QTest::addColumn<int>("result");
    const int refused = ws::SOCKET_ERROR;
    QTest::newRow("a packet with no socket") << Call([](TForm1& f) {
      SendPacket(f.Sock, packet(pkChat, "hoi"));
      return 0;
    }) << 0;
    QTest::newRow("a packet to descriptor 0") << Call([](TForm1&) {
      SendPacket(0, packet(pkChat, "hoi"));
      return 0;
    }) << 0;
    QTest::newRow("reading packets from descriptor 0") << Call([](TForm1&) {
      ReceivePackets(0);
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
        << Call([](TForm1& f) { return ws::WSAAsyncSelect(0, &f, ws::WM_SOCKET, ws::FD_READ | ws::FD_CLOSE); })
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
};

QTEST_MAIN(TestHostilePeer)
#include "tst_hostilepeer.moc"
