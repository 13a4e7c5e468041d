#include "net/connection.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>

#include <QElapsedTimer>
#include <QMetaObject>
#include <QPointer>
#include <algorithm>
#include <cstring>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "net/address.h"
#include "net/discovery.h"
#include "net/packetstream.h"
#include "net/portconv.h"
#include "net/transport.h"
#include "platform/wsaerrors.h"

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

// The system's resolver. Called on a look-up's own thread: the platform
// layer's wrapper keeps its error in one place for the window's thread, so the
// thread-safe call is made here directly.
TConnection::TLookup systemLookup(const std::string& host, int family) {
  TConnection::TLookup found;
  addrinfo hints{};
  hints.ai_family = family;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_CANONNAME;
  addrinfo* list = nullptr;
  if (::getaddrinfo(host.c_str(), nullptr, &hints, &list) != 0) return found;
  if (list && list->ai_canonname) found.canonical = list->ai_canonname;
  for (const addrinfo* a = list; a; a = a->ai_next) {
    if (a->ai_family != AF_INET && a->ai_family != AF_INET6) continue;
    sockaddr_storage address{};
    std::memcpy(&address, a->ai_addr, std::min<std::size_t>(a->ai_addrlen, sizeof address));
    found.addresses.push_back(address);
  }
  ::freeaddrinfo(list);
  return found;
}

// The address a connect goes to: the first IPv4 one, else the first IPv6 one,
// in the old program's order.
const sockaddr_storage* preferred(const TConnection::TLookup& found) {
  for (int family : {AF_INET, AF_INET6})
    for (const sockaddr_storage& a : found.addresses)
      if (a.ss_family == family) return &a;
  return nullptr;
}

// An IPv6 literal, brackets allowed: no look-up needed.
std::optional<in6_addr> ipv6Literal(const QString& text) {
  const std::string bare = WithoutBrackets(text.toStdString());
  in6_addr a{};
  if (bare.empty() || ::inet_pton(AF_INET6, bare.c_str(), &a) != 1) return std::nullopt;
  return a;
}

QString shown(const sockaddr* a) { return QString::fromStdString(ShownAddress(a)); }

// The errors a connection that timed out ends with. The system names the
// time-out itself, or what the last unanswered packet ran into on its way (an
// address nobody answers for any more, a network that went away): for an open
// connection each of them comes only once the probes or the unacknowledged
// data have run out of time.
bool peerSilent(int error) {
  return error == WSAETIMEDOUT || error == WSAEHOSTUNREACH || error == WSAENETUNREACH;
}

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

std::function<TConnection::TLookup(const std::string&, int)> TConnection::Lookup = systemLookup;

// A real copy says its name as soon as it is connected; a port scanner
// usually says nothing at all.
int TConnection::VisitorMs = 15000;

TConnection::TConnection(QObject* parent) : QObject(parent), inbox_(std::make_shared<Inbox>()) {
  connect(&portMapper_, &TPortMapper::Answered, this, &TConnection::mapped);
  probation_.setSingleShot(true);
  connect(&probation_, &QTimer::timeout, this, &TConnection::sendVisitorAway);
}

TConnection::~TConnection() {
  // The publication goes with its owner (TDiscovery watches it); the mapping
  // with the mapper.
  if (reserve_ != ws::INVALID_SOCKET) {
    ws::WSAAsyncSelect(reserve_, this, ws::WM_SOCKET, 0);
    ws::closesocket(reserve_);
  }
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
      // A visitor that leaves before its first packet ends nothing.
      if (OnProbation()) return sendVisitorAway();
      const QPointer<TConnection> alive(this);
      handleWaiting();
      // A slot of one of them may have ended the connection already.
      if (!alive || socket != Sock) break;
      // The keepalive probes or the sent data went unanswered: the cable is
      // out or the peer's machine is gone. Otherwise it ends as when the peer
      // closes.
      if (peerSilent(error) && State == csConnected) {
        emit Lost();
        if (!alive || socket != Sock) break;
      }
      Close();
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

void TConnection::fail(TConnectionError::TWhat what, int code) { emit Failed(TConnectionError{what, code}); }

void TConnection::failedCall(TConnectionError::TWhat call) { fail(call, ws::WSAGetLastError()); }

bool TConnection::convertPort(uint16_t& port) {
  const std::optional<uint16_t> p = PortFromText(PortText.toStdString());
  if (!p) {
    fail(TConnectionError::PortNotANumber);
    return false;
  }
  port = ws::htons(*p);
  return true;
}

QString TConnection::ResolveAddress(const QString& text) {
  const QByteArray t = text.toUtf8();
  const uint32_t a = ws::inet_addr(t.constData());
  if (a != INADDR_NONE) return dotted(in_addr{a});
  const TLookup found = Lookup(WithoutBrackets(t.toStdString()), AF_UNSPEC);
  if (const sockaddr_storage* first = preferred(found)) return shown(reinterpret_cast<const sockaddr*>(first));
  return text;
}

void TConnection::lookUp(const std::string& host, int family, void (TConnection::*then)(const TLookup&)) {
  // The resolver is copied here, so that the thread touches nothing of this
  // object's or of the program's statics: it may outlive both when the
  // resolver hangs. `this` is only called back on the window's thread.
  lookup_.Start([lookup = Lookup, host, family, this, then](const TBackgroundJob::TJob& job) {
    TLookup found = lookup(host, family);
    job.Post([this, then, found = std::move(found)] { (this->*then)(found); });
  });
}

void TConnection::Connect() {
  if (PortText.isEmpty()) return fail(TConnectionError::NoPort);
  if (AddressText.isEmpty()) return fail(TConnectionError::NoAddress);
  if (AddressText.size() > MaxAddressLength) return fail(TConnectionError::NoHost);

  SockAddr = sockaddr_in{};
  SockAddr.sin_family = AF_INET;
  if (!convertPort(SockAddr.sin_port)) return;

  // An address as typed needs no look-up.
  const QByteArray address = AddressText.toUtf8();
  const uint32_t a = ws::inet_addr(address.constData());
  if (a != INADDR_NONE) {
    SockAddr.sin_addr.s_addr = a;
    AddressText = dotted(in_addr{a});
    return startConnect(false);
  }
  if (const auto six = ipv6Literal(AddressText)) {
    SockAddr6 = sockaddr_in6{};
    SockAddr6.sin6_family = AF_INET6;
    SockAddr6.sin6_addr = *six;
    SockAddr6.sin6_port = SockAddr.sin_port;
    SockAddr.sin_family = AF_INET6;
    AddressText = shown(reinterpret_cast<const sockaddr*>(&SockAddr6));
    return startConnect(true);
  }
  // A name: looked up once, off the window's thread; the attempt is under way
  // meanwhile and can be called off.
  setState(csConnecting);
  lookUp(WithoutBrackets(address.toStdString()), AF_UNSPEC, &TConnection::hostFound);
}

void TConnection::hostFound(const TLookup& found) {
  if (State != csConnecting || Sock != ws::INVALID_SOCKET) return;
  const sockaddr_storage* first = preferred(found);
  if (!first) {
    fail(TConnectionError::NoHost);
    return Close();
  }
  const uint16_t port = SockAddr.sin_port;
  AddressText = shown(reinterpret_cast<const sockaddr*>(first));
  if (first->ss_family == AF_INET) {
    std::memcpy(&SockAddr, first, sizeof SockAddr);
    SockAddr.sin_port = port;
    return startConnect(false);
  }
  std::memcpy(&SockAddr6, first, sizeof SockAddr6);
  SockAddr6.sin6_port = port;
  SockAddr.sin_family = AF_INET6;
  startConnect(true);
}

void TConnection::startConnect(bool v6) {
  Sock = ws::socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM, tcpProtocol());
  // A failed attempt reports the call; one under way for a name goes back.
  auto giveUp = [this] {
    if (State == csConnecting) Close();
  };
  if (Sock == ws::INVALID_SOCKET) {
    failedCall(TConnectionError::ConnectSocket);
    return giveUp();
  }
  inbox_ = std::make_shared<Inbox>();
  keepAlive();

  // A failed attempt reports the call, then gives its socket back.
  auto abandon = [this, giveUp](TConnectionError::TWhat call) {
    failedCall(call);
    ws::closesocket(Sock);
    Sock = ws::INVALID_SOCKET;
    giveUp();
  };
  if (ws::WSAAsyncSelect(Sock, this, ws::WM_SOCKET, ws::FD_READ | ws::FD_CONNECT | ws::FD_CLOSE) != 0)
    return abandon(TConnectionError::ConnectSelect);
  const int started = v6 ? ws::connect(Sock, reinterpret_cast<const sockaddr*>(&SockAddr6), sizeof SockAddr6)
                         : ws::connect(Sock, &SockAddr, sizeof SockAddr);
  if (started != 0 && ws::WSAGetLastError() != WSAEWOULDBLOCK) return abandon(TConnectionError::Connect);
  if (State != csConnecting) setState(csConnecting);
}

void TConnection::keepAlive() {
  // A dead link (cable out, the peer's machine gone) sends no FIN and no RST:
  // only probes notice it. The probes are TCP's own; no game byte changes.
  const int on = 1;
  ws::setsockopt(Sock, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
  ws::setsockopt(Sock, IPPROTO_TCP, TCP_KEEPIDLE, &KeepIdleS, sizeof KeepIdleS);
  ws::setsockopt(Sock, IPPROTO_TCP, TCP_KEEPINTVL, &KeepIntervalS, sizeof KeepIntervalS);
  ws::setsockopt(Sock, IPPROTO_TCP, TCP_KEEPCNT, &KeepCount, sizeof KeepCount);
  // The probes wait for an idle link; a move or a chat line the peer never
  // acknowledges needs its own limit. With keepalive on, the system also ends
  // an unanswered probe sequence at this limit, which the probes above reach.
  ws::setsockopt(Sock, IPPROTO_TCP, TCP_USER_TIMEOUT, &UnacknowledgedMs, sizeof UnacknowledgedMs);
}

void TConnection::Listen(const QString& playerName) {
  if (PortText.isEmpty()) return fail(TConnectionError::NoPort);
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
  if (Sock == ws::INVALID_SOCKET) return failedCall(TConnectionError::ListenSocket);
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
      return fail(TConnectionError::PortInUse);
    }
    failedCall(TConnectionError::Bind);
    return release();
  }
  if (ws::listen(Sock, 5) != 0) {
    failedCall(TConnectionError::Listen);
    return release();
  }
  if (ws::WSAAsyncSelect(Sock, this, ws::WM_SOCKET, ws::FD_READ | ws::FD_ACCEPT | ws::FD_CLOSE) != 0) {
    failedCall(TConnectionError::ListenSelect);
    return release();
  }

  // The status names the host's official name and first address, which may
  // take DNS: it fills in once known, and stays empty if never.
  ListenAddress = TListenAddress{};
  playerName_ = playerName;
  setState(csListening);
  publish(playerName);
  if (State == csListening) portMapper_.Start(ListeningPort());
  char host[1024] = {};
  if (State != csListening || ws::gethostname(host, sizeof host - 1) != 0) return;
  hostName_ = QString::fromLocal8Bit(host);
  lookUp(host, AF_INET, &TConnection::ownNameFound);
}

void TConnection::ownNameFound(const TLookup& found) {
  if (State != csListening || (found.canonical.empty() && found.addresses.empty())) return;
  // A host name that gives only loopback names no address a friend can use:
  // an interface's address is shown instead.
  std::vector<in_addr> addresses;
  for (const sockaddr_storage& a : found.addresses)
    if (a.ss_family == AF_INET) addresses.push_back(reinterpret_cast<const sockaddr_in*>(&a)->sin_addr);
  QString first;
  if (const auto shown = ReachableAddress(addresses, InterfaceAddresses())) first = dotted(*shown);
  const QString name = found.canonical.empty() ? hostName_ : QString::fromLocal8Bit(found.canonical.c_str());
  ListenAddress.Host = name;
  ListenAddress.Address = first;
  ListenAddress.Port = PortText;
  emit ListenAddressChanged();
}

void TConnection::mapped(const TPortMapReport& report) {
  if (State != csListening && !OnProbation()) return;
  ListenAddress.ExternalAddress.clear();
  ListenAddress.ExternalPort.clear();
  if (report.Mapping) {
    ListenAddress.ExternalAddress = QString::fromStdString(report.Mapping->ExternalAddress);
    ListenAddress.ExternalPort = QString::number(report.Mapping->ExternalPort);
  }
  emit PortMapped(report);
  if (State == csListening) emit ListenAddressChanged();
}

uint16_t TConnection::ListeningPort() const {
  const ws::SOCKET listening = OnProbation() ? reserve_ : State == csListening ? Sock : ws::INVALID_SOCKET;
  if (listening == ws::INVALID_SOCKET) return 0;
  // The port the system gave, when the player let it choose (0).
  sockaddr_storage local{};
  int len = sizeof local;
  if (ws::getsockname(listening, reinterpret_cast<sockaddr*>(&local), &len) != 0) return 0;
  // Both families keep the port in the same place.
  return ntohs(reinterpret_cast<const sockaddr_in*>(&local)->sin_port);
}

void TConnection::publish(const QString& playerName) {
  if (State != csListening) return;
  if (const uint16_t port = ListeningPort()) TDiscovery::Instance().Publish(this, playerName, port);
}

void TConnection::accept() {
  sockaddr_storage peer{};
  int len = sizeof peer;
  const ws::SOCKET s = ws::accept(Sock, reinterpret_cast<sockaddr*>(&peer), &len);
  if (s == ws::INVALID_SOCKET) return fail(TConnectionError::AcceptFailed);
  TDiscovery::Instance().Withdraw(this);
  storePeerAddress(reinterpret_cast<const sockaddr*>(&peer));
  ws::WSAAsyncSelect(Sock, this, ws::WM_SOCKET, 0);
  if (portMapper_.Active()) {
    // The port is open to the world: the caller may be a scanner. The
    // listening socket waits aside until the caller's first packet.
    reserve_ = Sock;
    probation_.start(VisitorMs);
  } else if (Sock != ws::INVALID_SOCKET && ws::closesocket(Sock) != 0) {
    failedCall(TConnectionError::CloseSocket);
  }
  Sock = s;
  inbox_ = std::make_shared<Inbox>();
  keepAlive();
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
    fail(TConnectionError::Connect, error);
    return Close();
  }
  setState(csConnected);
}

void TConnection::sendVisitorAway() {
  if (!OnProbation()) return;
  probation_.stop();
  ws::WSAAsyncSelect(Sock, this, ws::WM_SOCKET, 0);
  ws::closesocket(Sock);
  Sock = std::exchange(reserve_, ws::INVALID_SOCKET);
  inbox_ = std::make_shared<Inbox>();
  AddressText.clear();
  if (ws::WSAAsyncSelect(Sock, this, ws::WM_SOCKET, ws::FD_READ | ws::FD_ACCEPT | ws::FD_CLOSE) != 0) {
    failedCall(TConnectionError::ListenSelect);
    return Close();
  }
  emit VisitorSentAway();
  setState(csListening);
  publish(playerName_);
}

void TConnection::endProbation() {
  if (!OnProbation()) return;
  probation_.stop();
  ws::closesocket(std::exchange(reserve_, ws::INVALID_SOCKET));
  portMapper_.Stop();
}

void TConnection::Close() {
  // A look-up under way is called off: its answer is dropped.
  lookup_.Cancel();
  probation_.stop();
  if (reserve_ != ws::INVALID_SOCKET) ws::closesocket(std::exchange(reserve_, ws::INVALID_SOCKET));
  portMapper_.Stop();
  TDiscovery::Instance().Withdraw(this);
  ws::WSAAsyncSelect(Sock, this, ws::WM_SOCKET, 0);
  if (Sock != ws::INVALID_SOCKET && ws::closesocket(Sock) != 0) failedCall(TConnectionError::CloseSocket);
  AddressText.clear();
  PortText.clear();
  Sock = ws::INVALID_SOCKET;
  // A pass still under way sees the new inbox and stops.
  inbox_ = std::make_shared<Inbox>();
  setState(csNotConnected);
}

void TConnection::Send(const TDataPacket& packet) { SendPacket(Sock, packet); }

bool TConnection::Backlogged() const { return ws::PendingOutput(Sock) > MaxWaitingOutput; }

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
    if (OnProbation()) {
      // A first packet makes the caller a player; bytes the parser threw
      // away whole make it a visitor.
      if (!parsed.empty()) endProbation();
      else if (total > 0 && inbox->stream.buffered() == 0) return sendVisitorAway();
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
