#include "platform/winsock.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QPointer>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <map>

#include "platform/wsaerrors.h"

namespace ws {
namespace {

int lastError = 0;
// Like the Windows library, start-up is counted: only the last clean-up ends it.
int starts = 0;
bool failNextStartup = false;

// One socket the program owns, with what Windows would have remembered for it.
struct Record {
  TSocketSink* sink = nullptr;
  long events = 0;
  bool listening = false;
  bool connecting = false;
  bool closeReported = false;
  // Like Windows, a read or accept notification is not repeated until the
  // program has called recv or accept: no notification storm, no busy loop.
  bool readArmed = true;
  QPointer<QSocketNotifier> reader;
  QPointer<QSocketNotifier> writer;
  std::string outbox;
  std::size_t outboxSent = 0;  // bytes at the front of outbox already on the wire
  // The error a send met, which the system hands out only once: the close
  // notification still has to say why the connection ended.
  int sendError = 0;
};

std::map<SOCKET, Record>& sockets() {
  static std::map<SOCKET, Record> table;
  return table;
}

Record* find(SOCKET s) {
  auto it = sockets().find(s);
  return it == sockets().end() ? nullptr : &it->second;
}

int fromErrno(int e) {
  switch (e) {
    case EINTR: return WSAEINTR;
    case EBADF: return WSAEBADF;
    case EACCES: return WSAEACCES;
    case EFAULT: return WSAEFAULT;
    case EINVAL: return WSAEINVAL;
    case EMFILE: case ENFILE: return WSAEMFILE;
    case EWOULDBLOCK: return WSAEWOULDBLOCK;
    case EINPROGRESS: return WSAEINPROGRESS;
    case EALREADY: return WSAEALREADY;
    case ENOTSOCK: return WSAENOTSOCK;
    case EDESTADDRREQ: return WSAEDESTADDRREQ;
    case EMSGSIZE: return WSAEMSGSIZE;
    case EPROTOTYPE: return WSAEPROTOTYPE;
    case ENOPROTOOPT: return WSAENOPROTOOPT;
    case EPROTONOSUPPORT: return WSAEPROTONOSUPPORT;
    case ESOCKTNOSUPPORT: return WSAESOCKTNOSUPPORT;
    case EOPNOTSUPP: return WSAEOPNOTSUPP;
    case EPFNOSUPPORT: return WSAEPFNOSUPPORT;
    case EAFNOSUPPORT: return WSAEAFNOSUPPORT;
    case EADDRINUSE: return WSAEADDRINUSE;
    case EADDRNOTAVAIL: return WSAEADDRNOTAVAIL;
    case ENETDOWN: return WSAENETDOWN;
    case ENETUNREACH: return WSAENETUNREACH;
    case ENETRESET: return WSAENETRESET;
    case ECONNABORTED: return WSAECONNABORTED;
    case ECONNRESET: return WSAECONNRESET;
    case ENOBUFS: return WSAENOBUFS;
    case EISCONN: return WSAEISCONN;
    case ENOTCONN: return WSAENOTCONN;
    case ESHUTDOWN: case EPIPE: return WSAESHUTDOWN;
    case ETOOMANYREFS: return WSAETOOMANYREFS;
    case ETIMEDOUT: return WSAETIMEDOUT;
    case ECONNREFUSED: return WSAECONNREFUSED;
    case ELOOP: return WSAELOOP;
    case ENAMETOOLONG: return WSAENAMETOOLONG;
    case EHOSTDOWN: return WSAEHOSTDOWN;
    case EHOSTUNREACH: return WSAEHOSTUNREACH;
    case ENOTEMPTY: return WSAENOTEMPTY;
    case EUSERS: return WSAEUSERS;
    case EDQUOT: return WSAEDQUOT;
    case ESTALE: return WSAESTALE;
    case EREMOTE: return WSAEREMOTE;
    default: return e;
  }
}

int fail(int code) {
  lastError = code;
  return SOCKET_ERROR;
}

int failErrno() { return fail(fromErrno(errno)); }

// The call is only made on descriptors the program opened through this layer.
Record* owned(SOCKET s) {
  Record* r = find(s);
  if (!r) lastError = WSAENOTSOCK;
  return r;
}

void dropNotifier(QPointer<QSocketNotifier>& n) {
  if (!n) return;
  n->setEnabled(false);
  // It may be the very notifier whose signal is being handled.
  n->deleteLater();
  n = nullptr;
}

void updateNotifiers(SOCKET s, Record& r);

void deliver(SOCKET s, int event, int error) {
  Record* r = find(s);
  if (r && r->sink && (r->events & event)) r->sink->WMSocket(s, event, error);
}

void flushOutbox(SOCKET s, Record& r) {
  while (r.outboxSent < r.outbox.size()) {
    ssize_t n = ::send(s, r.outbox.data() + r.outboxSent, r.outbox.size() - r.outboxSent, MSG_NOSIGNAL);
    if (n > 0) {
      r.outboxSent += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) break;
    // The connection has failed; the read side will report its close.
    if (n < 0) r.sendError = fromErrno(errno);
    r.outboxSent = r.outbox.size();
  }
  // Moving the unsent rest to the front only now and then keeps a large
  // backlog linear.
  if (r.outboxSent == r.outbox.size()) {
    // A backlog of megabytes would otherwise keep its memory for good.
    std::string().swap(r.outbox);
    r.outboxSent = 0;
  } else if (r.outboxSent > r.outbox.size() / 2) {
    r.outbox.erase(0, r.outboxSent);
    r.outboxSent = 0;
  }
}

void onWritable(SOCKET s) {
  Record* r = find(s);
  if (!r) return;
  if (r->connecting) {
    r->connecting = false;
    int err = 0;
    socklen_t len = sizeof err;
    ::getsockopt(s, SOL_SOCKET, SO_ERROR, &err, &len);
    if (err != 0) r->closeReported = true;  // a failed connect never becomes readable for us
    updateNotifiers(s, *r);
    deliver(s, FD_CONNECT, err ? fromErrno(err) : 0);
    return;
  }
  flushOutbox(s, *r);
  updateNotifiers(s, *r);
}

void onReadable(SOCKET s) {
  Record* r = find(s);
  if (!r) return;
  if (r->listening) {
    r->readArmed = false;
    updateNotifiers(s, *r);
    deliver(s, FD_ACCEPT, 0);
    return;
  }
  int waiting = 0;
  if (::ioctl(s, FIONREAD, &waiting) == 0 && waiting > 0) {
    r->readArmed = false;
    updateNotifiers(s, *r);
    deliver(s, FD_READ, 0);
    return;
  }
  char probe;
  ssize_t n = ::recv(s, &probe, 1, MSG_PEEK | MSG_DONTWAIT);
  if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
  if (n > 0) {  // data raced in after the count
    r->readArmed = false;
    updateNotifiers(s, *r);
    deliver(s, FD_READ, 0);
    return;
  }
  // End of stream or a broken connection: reported once, like Windows does.
  // A send that failed first has taken the socket's error with it.
  int error = n == 0 ? r->sendError : fromErrno(errno);
  r->closeReported = true;
  updateNotifiers(s, *r);
  deliver(s, FD_CLOSE, error);
}

void updateNotifiers(SOCKET s, Record& r) {
  const bool wantRead = r.sink && !r.connecting && !r.closeReported && r.readArmed &&
                        (r.events & (FD_READ | FD_ACCEPT | FD_CLOSE));
  const bool wantWrite = (r.connecting && r.sink && (r.events & FD_CONNECT)) || r.outboxSent < r.outbox.size();
  if (wantRead && !r.reader) {
    r.reader = new QSocketNotifier(s, QSocketNotifier::Read);
    QObject::connect(r.reader.data(), &QSocketNotifier::activated, [s] { onReadable(s); });
  }
  if (r.reader) r.reader->setEnabled(wantRead);
  if (wantWrite && !r.writer) {
    r.writer = new QSocketNotifier(s, QSocketNotifier::Write);
    QObject::connect(r.writer.data(), &QSocketNotifier::activated, [s] { onWritable(s); });
  }
  if (r.writer) r.writer->setEnabled(wantWrite);
}

void rearmRead(SOCKET s) {
  if (Record* r = find(s); r && !r->readArmed) {
    r->readArmed = true;
    updateNotifiers(s, *r);
  }
}

Record& adopt(SOCKET s) {
  Record& r = sockets()[s];
  r = Record{};
  return r;
}

}  // namespace

int WSAStartup(uint16_t version, WSAData* data) {
  if (failNextStartup) {
    failNextStartup = false;
    return WSASYSNOTREADY;
  }
  ++starts;
  if (data) {
    data->wVersion = version;
    data->wHighVersion = version;
    std::strncpy(data->szDescription, "POSIX sockets", sizeof data->szDescription - 1);
  }
  return 0;
}

int WSACleanup() {
  if (starts == 0) return fail(WSANOTINITIALISED);
  if (--starts == 0)
    while (!sockets().empty()) closesocket(sockets().begin()->first);
  return 0;
}

int WSAGetLastError() { return lastError; }

// Every packet goes out in one call; holding a small one back until the last
// is acknowledged (Nagle) only delays a move that follows a chat line.
void sendAtOnce(SOCKET s) {
  const int on = 1;
  ::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

SOCKET socket(int af, int type, int protocol) {
  if (starts == 0) return fail(WSANOTINITIALISED);
  SOCKET s = ::socket(af, type | SOCK_CLOEXEC, protocol);
  if (s < 0) return failErrno();
  if (type == SOCK_STREAM) sendAtOnce(s);
  adopt(s);
  return s;
}

int bind(SOCKET s, const sockaddr* addr, int len) {
  if (!owned(s)) return SOCKET_ERROR;
  // Windows lets a port whose last connection is still winding down be bound
  // again; Linux needs this for that, and still refuses a second listener.
  const int on = 1;
  ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  return ::bind(s, addr, static_cast<socklen_t>(len)) == 0 ? 0 : failErrno();
}

int listen(SOCKET s, int backlog) {
  Record* r = owned(s);
  if (!r) return SOCKET_ERROR;
  if (::listen(s, backlog) != 0) return failErrno();
  r->listening = true;
  updateNotifiers(s, *r);
  return 0;
}

SOCKET accept(SOCKET s, sockaddr* addr, int* len) {
  Record* r = owned(s);
  if (!r) return INVALID_SOCKET;
  socklen_t l = len ? static_cast<socklen_t>(*len) : 0;
  SOCKET c = ::accept4(s, addr, addr ? &l : nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
  const int err = errno;
  rearmRead(s);
  if (c < 0) return fail(fromErrno(err));
  if (len) *len = static_cast<int>(l);
  sendAtOnce(c);
  // The accepted socket inherits the listening socket's registration at once,
  // so nothing the peer sends right away goes unnoticed.
  TSocketSink* sink = r->sink;
  long events = r->events;
  Record& n = adopt(c);
  n.sink = sink;
  n.events = events;
  updateNotifiers(c, n);
  return c;
}

int connect(SOCKET s, const sockaddr* addr, int len) {
  Record* r = owned(s);
  if (!r) return SOCKET_ERROR;
  if (::connect(s, addr, static_cast<socklen_t>(len)) == 0) {
    // Windows still reports the completion as a notification.
    r->connecting = r->sink != nullptr;
    updateNotifiers(s, *r);
    return 0;
  }
  const int err = errno;
  if (err == EINPROGRESS) {
    r->connecting = true;
    updateNotifiers(s, *r);
    return fail(WSAEWOULDBLOCK);
  }
  return fail(fromErrno(err));
}

int getsockname(SOCKET s, sockaddr* addr, int* len) {
  if (!owned(s)) return SOCKET_ERROR;
  socklen_t l = len ? static_cast<socklen_t>(*len) : 0;
  if (::getsockname(s, addr, &l) != 0) return failErrno();
  if (len) *len = static_cast<int>(l);
  return 0;
}

int setsockopt(SOCKET s, int level, int name, const void* value, int len) {
  if (!owned(s)) return SOCKET_ERROR;
  return ::setsockopt(s, level, name, value, static_cast<socklen_t>(len)) == 0 ? 0 : failErrno();
}

int closesocket(SOCKET s) {
  Record* r = owned(s);
  if (!r) return SOCKET_ERROR;
  // A last attempt at what is still queued: close() keeps what the kernel has.
  flushOutbox(s, *r);
  dropNotifier(r->reader);
  dropNotifier(r->writer);
  sockets().erase(s);
  return ::close(s) == 0 ? 0 : failErrno();
}

int send(SOCKET s, const char* buf, int len, int flags) {
  if (!owned(s)) return SOCKET_ERROR;
  ssize_t n = ::send(s, buf, static_cast<size_t>(len), flags | MSG_NOSIGNAL);
  return n < 0 ? failErrno() : static_cast<int>(n);
}

int recv(SOCKET s, char* buf, int len, int flags) {
  if (!owned(s)) return SOCKET_ERROR;
  ssize_t n = ::recv(s, buf, static_cast<size_t>(len), flags);
  const int err = errno;
  rearmRead(s);
  return n < 0 ? fail(fromErrno(err)) : static_cast<int>(n);
}

int WSAAsyncSelect(SOCKET s, TSocketSink* sink, unsigned, long events) {
  Record* r = owned(s);
  if (!r) return SOCKET_ERROR;
  const int flags = ::fcntl(s, F_GETFL);
  if (flags < 0 || ::fcntl(s, F_SETFL, flags | O_NONBLOCK) < 0) return failErrno();
  r->sink = events ? sink : nullptr;
  r->events = events;
  updateNotifiers(s, *r);
  return 0;
}

int gethostname(char* name, int len) {
  return ::gethostname(name, static_cast<size_t>(len)) == 0 ? 0 : failErrno();
}

servent* getservbyname(const char* name, const char* proto) {
  servent* s = ::getservbyname(name, proto);
  if (!s) lastError = WSANO_DATA;
  return s;
}

protoent* getprotobyname(const char* name) {
  protoent* p = ::getprotobyname(name);
  if (!p) lastError = WSANO_DATA;
  return p;
}

uint32_t inet_addr(const char* text) { return ::inet_addr(text); }

std::string inet_ntoa(in_addr addr) { return ::inet_ntoa(addr); }

uint16_t htons(uint16_t v) { return ::htons(v); }

bool SendAll(SOCKET s, const char* data, std::size_t size) {
  Record* r = find(s);
  if (!r) return false;
  if (PendingOutput(s) == 0) {
    while (size > 0) {
      ssize_t n = ::send(s, data, size, MSG_NOSIGNAL);
      if (n > 0) {
        data += n;
        size -= static_cast<size_t>(n);
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == ENOTCONN)) {
        break;  // not writable yet (or the connect is still under way): queue it
      } else {
        r->sendError = fromErrno(errno);
        return false;
      }
    }
  }
  if (size > 0) {
    r->outbox.append(data, size);
    updateNotifiers(s, *r);
  }
  return true;
}

std::size_t PendingOutput(SOCKET s) {
  Record* r = find(s);
  return r ? r->outbox.size() - r->outboxSent : 0;
}

std::size_t HeldOutput(SOCKET s) {
  Record* r = find(s);
  if (!r) return 0;
  // An empty string's own room (the short string kept inside it) is no memory held.
  const std::size_t inside = std::string().capacity();
  return r->outbox.capacity() > inside ? r->outbox.capacity() : 0;
}

std::size_t OpenSocketCount() { return sockets().size(); }

void FailNextStartup() { failNextStartup = true; }

}  // namespace ws
