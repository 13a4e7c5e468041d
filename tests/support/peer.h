// A peer with no program behind it, and the small things tests of the
// connection share: packets to send, waits that spin the event loop, and what
// a window shows in its status bar and chat log.
#pragma once

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPlainTextEdit>
#include <cerrno>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/tform1.h"
#include "net/packet.h"
#include "net/packetstream.h"
#include "platform/vclwidgets.h"

inline TDataPacket MakePacket(int32_t kind, int32_t column = 0, std::string text = {}) {
  TDataPacket p;
  p.Kind = kind;
  p.Column = column;
  p.Text = std::move(text);
  return p;
}

inline TDataPacket TextPacket(int32_t kind, std::string text) { return MakePacket(kind, 0, std::move(text)); }

// The text of one of the window's status panels.
inline QString StatusText(TForm1& f, int panel = 0) { return f.StatusBar1->Panels[static_cast<size_t>(panel)].Text; }

// The chat log's newest line: the top one.
inline QString NewestLogLine(TForm1& f) { return f.Memo2->toPlainText().section(QLatin1Char('\n'), 0, 0); }

// The port a socket is bound to.
inline uint16_t LocalPort(int s) {
  sockaddr_in a{};
  socklen_t len = sizeof a;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
  return ntohs(a.sin_port);
}

// Runs the event loop until done() or the time is up. It does not sleep
// between rounds, so a thousand short waits stay short.
inline bool SpinUntil(const std::function<bool()>& done, int ms = 5000) {
  QDeadlineTimer deadline(ms);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return true;
}

inline std::size_t UnreadBytes(int fd) {
  int n = 0;
  return ::ioctl(fd, FIONREAD, &n) == 0 ? std::size_t(n) : 0;
}

// The far end of the connection: bytes in, bytes out, nothing else.
class RawPeer {
 public:
  // How long a transfer may go without moving a byte before the other side
  // counts as stopped rather than slow.
  static constexpr int StallMs = 5000;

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

  // Binds to a port the system picks, on every address; listening when asked.
  uint16_t bindAny(bool listen) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    if (listen) ::listen(fd_, 1);
    return LocalPort(fd_);
  }

  // The listening socket's backlog completes this without the window's help.
  bool connectTo(uint16_t port) { return connectError(port) == 0; }

  // Connects to 127.0.0.1:port; 0, or the errno of the failure.
  int connectError(uint16_t port) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return ::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0 ? 0 : errno;
  }

  // Every byte, without ever blocking the window: what the socket does not
  // take now waits while the event loop runs. A window that takes nothing
  // for StallMs has stopped reading, and the wait ends at once, saying so.
  bool send(std::string_view bytes, int ms = 30000) {
    const std::size_t total = bytes.size();
    QDeadlineTimer deadline(ms);
    QDeadlineTimer stall(StallMs);
    while (!bytes.empty()) {
      const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
      if (n > 0) {
        bytes.remove_prefix(std::size_t(n));
        stall.setRemainingTime(StallMs);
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
  // nothing for StallMs has stopped sending, and the wait ends at once,
  // saying so.
  bool receive(std::vector<TDataPacket>& out, std::size_t count, int ms = 5000) {
    std::size_t bytes = 0;
    QDeadlineTimer stall(StallMs);
    std::vector<char> chunk(64 * 1024);
    SpinUntil([&] {
      ssize_t n;
      while ((n = ::recv(fd_, chunk.data(), chunk.size(), MSG_DONTWAIT)) > 0) {
        stream_.feed(chunk.data(), std::size_t(n), out);
        bytes += std::size_t(n);
        stall.setRemainingTime(StallMs);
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

