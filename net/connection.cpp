#include "net/connection.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QPointer>
#include <cstring>
#include <deque>
#include <optional>
#include <vector>

#include "net/address.h"
#include "net/discovery.h"
#include "net/packetstream.h"
#include "net/portconv.h"
#include "net/transport.h"
#include "platform/wsaerrors.h"
#include "text/captions.h"

namespace {

// The old program handed the address to the resolver through a 257-byte buffer;
// a longer text cannot name a host.
constexpr int MaxAddressLength = 256;

// A flood of packets must never keep the window from its other work: one pass
// reads a bounded number of bytes and handles a bounded number of packets, and
// whatever is left waits for the next pass, which the event loop runs after
// what else is due.
constexpr std::size_t MaxBytesPerRead = 256 * 1024;
constexpr std::size_t MaxPacketsPerPass = 256;
// ... or this much time, whichever comes first: some packets cost more than others.
constexpr qint64 MaxPassMs = 20;
// Parsed packets waiting to be handled; beyond this the socket's bytes stay in
// the kernel, which slows the sender instead of growing our memory.
constexpr std::size_t MaxWaitingPackets = 4096;

QString dotted(in_addr a) { return QString::fromStdString(ws::inet_ntoa(a)); }

// The first IPv6 address of a literal (brackets allowed) or of a name that has
// IPv6 addresses only; IPv4 had its turn before, in the old program's order.
std::optional<sockaddr_in6> lookupIPv6(const QString& text) {
  const std::string host = WithoutBrackets(text.toStdString());
  if (host.empty()) return std::nullopt;
  addrinfo hints{};
  hints.ai_family = AF_INET6;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  if (ws::getaddrinfo(host.c_str(), nullptr, &hints, &list) != 0) return std::nullopt;
  std::optional<sockaddr_in6> first;
  for (const addrinfo* a = list; a && !first; a = a->ai_next)
    if (a->ai_family == AF_INET6 && a->ai_addrlen >= sizeof(sockaddr_in6))
      first = *reinterpret_cast<const sockaddr_in6*>(a->ai_addr);
  ws::freeaddrinfo(list);
  return first;
}

QString shown(const sockaddr* a) { return QString::fromStdString(ShownAddress(a)); }

int tcpProtocol() {
  const protoent* entry = ws::getprotobyname("tcp");
  // Without a protocol database the system's default for a stream socket is TCP.
  return entry ? entry->p_proto : 0;
}

}  // namespace

// What the connection has received: the unfinished bytes and the packets
// parsed but not yet handled, in the order they came. Shared so that a pass
// keeps its inbox while a slot of one packet closes the connection under it;
// a new connection gets a new one.
struct TConnection::Inbox {
  PacketStream stream;
  std::deque<TDataPacket> waiting;
  bool passQueued = false;
};

TConnection::TConnection(QObject* parent) : QObject(parent), inbox_(std::make_shared<Inbox>()) {}

TConnection::~TConnection() {
  // The publication goes with its owner (TDiscovery watches it).
  if (Sock != ws::INVALID_SOCKET) {
    ws::WSAAsyncSelect(Sock, this, ws::WM_SOCKET, 0);
    ws::closesocket(Sock);
    Sock = ws::INVALID_SOCKET;
  }
}

void TConnection::WMSocket(ws::SOCKET socket, int event, int error) {
  // The connection hears of its one socket only: another socket's data is
  // never read as game packets.
  if (socket == ws::INVALID_SOCKET || socket != Sock) return;
  switch (event) {
    case ws::FD_READ: receive(); break;
    case ws::FD_ACCEPT: accept(); break;
    case ws::FD_CONNECT: connected(error); break;
    case ws::FD_CLOSE: {
      const QPointer<TConnection> alive(this);
      handleWaiting();
      // A slot of one of them may have ended the connection already.
      if (alive && socket == Sock) Close();
      break;
    }
    default: break;
  }
}

void TConnection::setState(TConnState state) {
  const TConnState before = State;
  State = state;
  emit StateChanged(before);
}

void TConnection::fail(const char* key, int code) { emit Failed(QString::fromLatin1(key), code); }

void TConnection::failedCall(const char* call) { fail(call, ws::WSAGetLastError()); }

bool TConnection::convertPort(uint16_t& port) {
  const std::optional<uint16_t> p = PortFromText(PortText.toStdString());
  if (!p) {
    fail(":err.notinteger");
    return false;
  }
  port = ws::htons(*p);
  return true;
}

QString TConnection::ResolveAddress(const QString& text) {
  const QByteArray t = text.toUtf8();
  const uint32_t a = ws::inet_addr(t.constData());
  if (a != INADDR_NONE) return dotted(in_addr{a});
  const hostent* host = ws::gethostbyname(t.constData());
  if (host && host->h_addr_list[0]) {
    in_addr first;
    std::memcpy(&first, host->h_addr_list[0], sizeof first);
    return dotted(first);
  }
  if (const auto v6 = lookupIPv6(text)) return shown(reinterpret_cast<const sockaddr*>(&*v6));
  return text;
}

void TConnection::Connect() {
  if (PortText.isEmpty()) return fail(":err.noport");
  if (AddressText.isEmpty()) return fail(":err.noaddress");
  if (AddressText.size() > MaxAddressLength) return fail(":err.nohost");
  AddressText = ResolveAddress(AddressText);

  SockAddr = sockaddr_in{};
  SockAddr.sin_family = AF_INET;
  if (!convertPort(SockAddr.sin_port)) return;

  const QByteArray address = AddressText.toUtf8();
  const uint32_t a = ws::inet_addr(address.constData());
  std::optional<sockaddr_in6> v6;
  if (a != INADDR_NONE) {
    SockAddr.sin_addr.s_addr = a;
  } else if (AddressText.startsWith(QLatin1Char('[')) && (v6 = lookupIPv6(AddressText))) {
    SockAddr6 = *v6;
    SockAddr6.sin6_port = SockAddr.sin_port;
    SockAddr.sin_family = AF_INET6;
  } else {
    const hostent* host = ws::gethostbyname(address.constData());
    if (!host || !host->h_addr_list[0]) return fail(":err.nohost");
    std::memcpy(&SockAddr.sin_addr, host->h_addr_list[0], sizeof SockAddr.sin_addr);
  }

  Sock = ws::socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM, tcpProtocol());
  if (Sock == ws::INVALID_SOCKET) return failedCall(":call.connectsocket");
  inbox_ = std::make_shared<Inbox>();

  // A failed attempt reports the call, then gives its socket back.
  auto abandon = [this](const char* call) {
    failedCall(call);
    ws::closesocket(Sock);
    Sock = ws::INVALID_SOCKET;
  };
  if (ws::WSAAsyncSelect(Sock, this, ws::WM_SOCKET, ws::FD_READ | ws::FD_CONNECT | ws::FD_CLOSE) != 0)
    return abandon(":call.connectselect");
  const int started = v6 ? ws::connect(Sock, reinterpret_cast<const sockaddr*>(&SockAddr6), sizeof SockAddr6)
                         : ws::connect(Sock, &SockAddr, sizeof SockAddr);
  if (started != 0 && ws::WSAGetLastError() != WSAEWOULDBLOCK) return abandon(":call.connect");
  setState(csConnecting);
}

void TConnection::Listen(const QString& playerName) {
  if (PortText.isEmpty()) return fail(":err.noport");
  SockAddr = sockaddr_in{};
  SockAddr.sin_family = AF_INET;
  SockAddr.sin_addr.s_addr = INADDR_ANY;
  if (!convertPort(SockAddr.sin_port)) return;

  // One socket takes callers of both families where the system has IPv6;
  // elsewhere it is the IPv4 socket it always was.
  const int protocol = tcpProtocol();
  bool dual = false;
  Sock = ws::socket(AF_INET6, SOCK_STREAM, protocol);
  if (Sock != ws::INVALID_SOCKET) {
    const int off = 0;
    dual = ws::setsockopt(Sock, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off) == 0;
    if (!dual) ws::closesocket(Sock);
  }
  if (!dual) Sock = ws::socket(AF_INET, SOCK_STREAM, protocol);
  if (Sock == ws::INVALID_SOCKET) return failedCall(":call.listensocket");
  inbox_ = std::make_shared<Inbox>();
  SockAddr6 = sockaddr_in6{};
  SockAddr6.sin6_family = AF_INET6;
  SockAddr6.sin6_addr = in6addr_any;
  SockAddr6.sin6_port = SockAddr.sin_port;

  auto release = [this] {
    ws::closesocket(Sock);
    Sock = ws::INVALID_SOCKET;
  };
  const int bound = dual ? ws::bind(Sock, reinterpret_cast<const sockaddr*>(&SockAddr6), sizeof SockAddr6)
                         : ws::bind(Sock, &SockAddr, sizeof SockAddr);
  if (bound != 0) {
    if (ws::WSAGetLastError() == WSAEADDRINUSE) {
      release();
      return fail(":err.portinuse");
    }
    failedCall(":call.bind");
    return release();
  }
  if (ws::listen(Sock, 5) != 0) {
    failedCall(":call.listen");
    return release();
  }
  if (ws::WSAAsyncSelect(Sock, this, ws::WM_SOCKET, ws::FD_READ | ws::FD_ACCEPT | ws::FD_CLOSE) != 0) {
    failedCall(":call.listenselect");
    return release();
  }

  ListenStatus.clear();
  char host[1024] = {};
  if (ws::gethostname(host, sizeof host - 1) == 0) {
    if (const hostent* entry = ws::gethostbyname(host)) {
      QString first;
      if (entry->h_addr_list[0]) {
        in_addr a;
        std::memcpy(&a, entry->h_addr_list[0], sizeof a);
        first = dotted(a);
      }
      ListenStatus = Caption("TForm1", ":status.listening").arg(QString::fromLocal8Bit(entry->h_name), first, PortText);
    }
  }
  setState(csListening);
  publish(playerName);
}

void TConnection::publish(const QString& playerName) {
  if (State != csListening) return;
  // The port the system gave, when the player let it choose (0).
  sockaddr_storage local{};
  int len = sizeof local;
  if (ws::getsockname(Sock, reinterpret_cast<sockaddr*>(&local), &len) != 0) return;
  // Both families keep the port in the same place.
  const uint16_t port = ntohs(reinterpret_cast<const sockaddr_in*>(&local)->sin_port);
  TDiscovery::Instance().Publish(this, playerName, port);
}

void TConnection::accept() {
  sockaddr_storage peer{};
  int len = sizeof peer;
  const ws::SOCKET s = ws::accept(Sock, reinterpret_cast<sockaddr*>(&peer), &len);
  if (s == ws::INVALID_SOCKET) return fail(":err.accept");
  TDiscovery::Instance().Withdraw(this);
  storePeerAddress(reinterpret_cast<const sockaddr*>(&peer));
  ws::WSAAsyncSelect(Sock, this, ws::WM_SOCKET, 0);
  if (Sock != ws::INVALID_SOCKET && ws::closesocket(Sock) != 0) failedCall(":call.close");
  Sock = s;
  inbox_ = std::make_shared<Inbox>();
  AddressText = shown(reinterpret_cast<const sockaddr*>(&peer));
  setState(csConnected);
}

void TConnection::storePeerAddress(const sockaddr* peer) {
  if (peer->sa_family == AF_INET) {
    std::memcpy(&SockAddr, peer, sizeof SockAddr);
    return;
  }
  std::memcpy(&SockAddr6, peer, sizeof SockAddr6);
  if (const auto v4 = MappedIPv4(SockAddr6)) {
    SockAddr = *v4;
  } else {
    SockAddr = sockaddr_in{};
    SockAddr.sin_family = AF_INET6;
    SockAddr.sin_port = SockAddr6.sin6_port;
  }
}

void TConnection::connected(int error) {
  if (error != 0) {
    // The attempt failed (refused, unreachable, timed out): say so, and go back.
    fail(":call.connect", error);
    return Close();
  }
  setState(csConnected);
}

void TConnection::Close() {
  TDiscovery::Instance().Withdraw(this);
  ws::WSAAsyncSelect(Sock, this, ws::WM_SOCKET, 0);
  if (Sock != ws::INVALID_SOCKET && ws::closesocket(Sock) != 0) failedCall(":call.close");
  AddressText.clear();
  PortText.clear();
  Sock = ws::INVALID_SOCKET;
  // A pass still under way sees the new inbox and stops.
  inbox_ = std::make_shared<Inbox>();
  setState(csNotConnected);
}

void TConnection::Send(const TDataPacket& packet) { SendPacket(Sock, packet); }

void TConnection::receive() {
  const std::shared_ptr<Inbox> inbox = inbox_;
  if (inbox->waiting.size() < MaxWaitingPackets) {
    // On the heap: this runs again inside every dialog that a packet opens.
    std::vector<TDataPacket> parsed;
    std::vector<char> chunk(64 * 1024);
    std::size_t total = 0;
    while (total < MaxBytesPerRead) {
      const int n = ws::recv(Sock, chunk.data(), static_cast<int>(chunk.size()), 0);
      if (n <= 0) break;
      total += static_cast<std::size_t>(n);
      inbox->stream.feed(chunk.data(), static_cast<std::size_t>(n), parsed);
    }
    for (TDataPacket& p : parsed) inbox->waiting.push_back(std::move(p));
  }
  if (!handle(inbox, MaxPacketsPerPass, MaxPassMs)) return;
  if (inbox->waiting.empty() || inbox->passQueued) return;
  // The bytes may all be read already, so no notification would come for the
  // rest: ask for one more pass once the event loop has done its other work.
  inbox->passQueued = true;
  QMetaObject::invokeMethod(
      this,
      [this, weak = std::weak_ptr<Inbox>(inbox)] {
        const std::shared_ptr<Inbox> in = weak.lock();
        if (!in || in != inbox_) return;
        in->passQueued = false;
        receive();
      },
      Qt::QueuedConnection);
}

// Hands waiting packets on, at most `limit` of them and, when maxMs is not
// negative, for about that long; false when the connection or this object
// went away meanwhile.
bool TConnection::handle(const std::shared_ptr<Inbox>& inbox, std::size_t limit, qint64 maxMs) {
  const QPointer<TConnection> alive(this);
  QElapsedTimer clock;
  clock.start();
  for (std::size_t handled = 0; handled < limit && !inbox->waiting.empty(); ++handled) {
    if (maxMs >= 0 && clock.elapsed() >= maxMs) break;
    TDataPacket packet = std::move(inbox->waiting.front());
    inbox->waiting.pop_front();
    packet.Socket = Sock;
    emit PacketReceived(packet);
    // A dialog opened by the packet may have closed the connection or its owner.
    if (!alive || inbox != inbox_) return false;
  }
  return true;
}

void TConnection::handleWaiting() {
  // A copy: a slot that closes the connection replaces inbox_ under the pass.
  const std::shared_ptr<Inbox> inbox = inbox_;
  handle(inbox, MaxWaitingPackets, -1);
}
