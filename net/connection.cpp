// The one connection: listening, connecting, names, and its end.
#include <QString>
#include <cstring>
#include <optional>

#include "app/settings.h"
#include "app/tform1.h"
#include "net/address.h"
#include "net/discovery.h"
#include "net/portconv.h"
#include "net/portdialogs.h"
#include "net/remotepeer.h"
#include "net/socketerrortext.h"
#include "net/transport.h"
#include "platform/msgbox.h"

namespace {

// The old program handed the address to the resolver through a 257-byte buffer;
// a longer text cannot name a host.
constexpr int MaxAddressLength = 256;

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

int tcpProtocol(protoent*& entry) {
  entry = ws::getprotobyname("tcp");
  // Without a protocol database the system's default for a stream socket is TCP.
  return entry ? entry->p_proto : 0;
}

}  // namespace

void TForm1::WMSocket(ws::SOCKET socket, int event, int error) {
  // The window's sink hears of its one socket only: another socket's data is
  // never read as game packets.
  if (socket == ws::INVALID_SOCKET || socket != Sock) return;
  switch (event) {
    case ws::FD_READ: ReceivePackets(socket); break;
    case ws::FD_ACCEPT: AcceptConnection(); break;
    case ws::FD_CONNECT: OnSocketConnected(error); break;
    case ws::FD_CLOSE:
      HandleWaitingPackets(socket);
      // A dialog opened by one of them may have ended the connection already.
      if (socket == Sock) CloseConnection();
      break;
    default: break;
  }
}

void TForm1::HandlePacket(TDataPacket Packet) { DeliverPacket(Packet, *this); }

void TForm1::Connect1Click() {
  if (Opponent->AtThisComputer() && !LeaveCurrentGame()) return;
  bool ok;
  {
    TForm2 dialog(this);
    // What was typed the last time, the last run's included.
    if (!Settings::Address().isEmpty()) {
      dialog.Edit1->setText(Settings::Address());
      dialog.Edit1->selectAll();  // typing replaces it
    }
    if (!Settings::Port().isEmpty()) dialog.NumberEdit1->setText(Settings::Port());
    ok = dialog.exec() == QDialog::Accepted;
    if (ok) {
      AddressText = dialog.Edit1->text();
      PortText = dialog.NumberEdit1->text();
      Settings::SetAddress(AddressText, PortText);
    }
  }
  if (ok) DoConnect();
}

void TForm1::Listen1Click() {
  if (Opponent->AtThisComputer() && !LeaveCurrentGame()) return;
  bool ok;
  {
    TForm3 dialog(this);
    if (!Settings::ListenPort().isEmpty()) dialog.NumberEdit1->setText(Settings::ListenPort());
    ok = dialog.exec() == QDialog::Accepted;
    if (ok) {
      PortText = dialog.NumberEdit1->text();
      Settings::SetListenPort(PortText);
    }
  }
  if (ok) DoListen();
}

bool TForm1::ConvertPort(uint16_t& port) {
  const std::optional<uint16_t> p = PortFromText(PortText.toStdString());
  if (!p) {
    MsgBox::StandardError(this, Text(":err.notinteger").arg(PortText));
    return false;
  }
  port = ws::htons(*p);
  return true;
}

QString TForm1::ResolveAddress(const QString& text) {
  const QByteArray t = text.toUtf8();
  const uint32_t a = ws::inet_addr(t.constData());
  if (a != INADDR_NONE) return dotted(in_addr{a});
  HostEntry = ws::gethostbyname(t.constData());
  if (HostEntry && HostEntry->h_addr_list[0]) {
    in_addr first;
    std::memcpy(&first, HostEntry->h_addr_list[0], sizeof first);
    return dotted(first);
  }
  if (const auto v6 = lookupIPv6(text)) return shown(reinterpret_cast<const sockaddr*>(&*v6));
  return text;
}

void TForm1::DoConnect() {
  if (PortText.isEmpty()) return ErrorBox(Text(":err.noport"));
  if (AddressText.isEmpty()) return ErrorBox(Text(":err.noaddress"));
  if (AddressText.size() > MaxAddressLength) return ErrorBox(Text(":err.nohost"));
  AddressText = ResolveAddress(AddressText);

  SockAddr = sockaddr_in{};
  SockAddr.sin_family = AF_INET;
  if (!ConvertPort(SockAddr.sin_port)) return;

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
    HostEntry = ws::gethostbyname(address.constData());
    if (!HostEntry || !HostEntry->h_addr_list[0]) return ErrorBox(Text(":err.nohost"));
    std::memcpy(&SockAddr.sin_addr, HostEntry->h_addr_list[0], sizeof SockAddr.sin_addr);
  }

  Sock = ws::socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM, tcpProtocol(ProtocolEntry));
  if (Sock == ws::INVALID_SOCKET) return ReportSocketError(Text(":call.connectsocket"));

  // A failed attempt reports the call, then gives its socket back.
  auto abandon = [this](const char* call) {
    ReportSocketError(Text(call));
    ws::closesocket(Sock);
    Sock = ws::INVALID_SOCKET;
  };
  if (ws::WSAAsyncSelect(Sock, this, ws::WM_SOCKET, ws::FD_READ | ws::FD_CONNECT | ws::FD_CLOSE) != 0)
    return abandon(":call.connectselect");
  const int started = v6 ? ws::connect(Sock, reinterpret_cast<const sockaddr*>(&SockAddr6), sizeof SockAddr6)
                         : ws::connect(Sock, &SockAddr, sizeof SockAddr);
  if (started != 0 && ws::WSAGetLastError() != WSAEWOULDBLOCK) return abandon(":call.connect");
  ConnState = csConnecting;
  UpdateStatus();
}

void TForm1::DoListen() {
  if (PortText.isEmpty()) return ErrorBox(Text(":err.noport"));
  SockAddr = sockaddr_in{};
  SockAddr.sin_family = AF_INET;
  SockAddr.sin_addr.s_addr = INADDR_ANY;
  if (!ConvertPort(SockAddr.sin_port)) return;

  // One socket takes callers of both families where the system has IPv6;
  // elsewhere it is the IPv4 socket it always was.
  const int protocol = tcpProtocol(ProtocolEntry);
  bool dual = false;
  Sock = ws::socket(AF_INET6, SOCK_STREAM, protocol);
  if (Sock != ws::INVALID_SOCKET) {
    const int off = 0;
    dual = ws::setsockopt(Sock, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off) == 0;
    if (!dual) ws::closesocket(Sock);
  }
  if (!dual) Sock = ws::socket(AF_INET, SOCK_STREAM, protocol);
  if (Sock == ws::INVALID_SOCKET) return ReportSocketError(Text(":call.listensocket"));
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
      return MsgBox::Plain(this, Text(":err.portinuse"));
    }
    ReportSocketError(Text(":call.bind"));
    return release();
  }
  if (ws::listen(Sock, 5) != 0) {
    ReportSocketError(Text(":call.listen"));
    return release();
  }
  if (ws::WSAAsyncSelect(Sock, this, ws::WM_SOCKET, ws::FD_READ | ws::FD_ACCEPT | ws::FD_CLOSE) != 0) {
    ReportSocketError(Text(":call.listenselect"));
    return release();
  }

  ListenStatus.clear();
  char host[1024] = {};
  if (ws::gethostname(host, sizeof host - 1) == 0) {
    HostEntry = ws::gethostbyname(host);
    if (HostEntry) {
      QString first;
      if (HostEntry->h_addr_list[0]) {
        in_addr a;
        std::memcpy(&a, HostEntry->h_addr_list[0], sizeof a);
        first = dotted(a);
      }
      ListenStatus = Text(":status.listening").arg(QString::fromLocal8Bit(HostEntry->h_name), first, PortText);
    }
  }
  ConnState = csListening;
  UpdateStatus();
  PublishGame();
}

void TForm1::PublishGame() {
  // The port the system gave, when the player let it choose (0).
  sockaddr_storage local{};
  int len = sizeof local;
  if (ws::getsockname(Sock, reinterpret_cast<sockaddr*>(&local), &len) != 0) return;
  // Both families keep the port in the same place.
  const uint16_t port = ntohs(reinterpret_cast<const sockaddr_in*>(&local)->sin_port);
  TDiscovery::Instance().Publish(this, PlayerName, port);
}

void TForm1::AcceptConnection() {
  sockaddr_storage peer{};
  int len = sizeof peer;
  const ws::SOCKET s = ws::accept(Sock, reinterpret_cast<sockaddr*>(&peer), &len);
  if (s == ws::INVALID_SOCKET) return ErrorBox(Text(":err.accept"));
  TDiscovery::Instance().Withdraw(this);
  StorePeerAddress(reinterpret_cast<const sockaddr*>(&peer));
  ws::WSAAsyncSelect(Sock, this, ws::WM_SOCKET, 0);
  if (Sock != ws::INVALID_SOCKET && ws::closesocket(Sock) != 0)
    ReportSocketError(Text(":call.close"));
  Sock = s;
  AddressText = shown(reinterpret_cast<const sockaddr*>(&peer));
  SendName();
  ConnState = csConnected;
  UpdateStatus();
}

void TForm1::StorePeerAddress(const sockaddr* peer) {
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

void TForm1::OnSocketConnected(int error) {
  if (error != 0) {
    // The attempt failed (refused, unreachable, timed out): say so, and go back.
    ws::WSASetLastError(error);
    ReportSocketError(Text(":call.connect"));
    return CloseConnection();
  }
  SendName();
  ConnState = csConnected;
  UpdateStatus();
  StartNewGame();
}

void TForm1::SendName() { Opponent->SendName(PlayerName); }

void TForm1::Disconnect1Click() {
  // From the play-again dialog of a game at this computer: that game ends.
  if (Opponent->AtThisComputer()) return EndLocalGame();
  Opponent->SendQuit();
  CloseConnection();
}

void TForm1::StopListening1Click() { CloseConnection(); }

void TForm1::CloseConnection() {
  TDiscovery::Instance().Withdraw(this);
  ws::WSAAsyncSelect(Sock, this, ws::WM_SOCKET, 0);
  if (Sock != ws::INVALID_SOCKET && ws::closesocket(Sock) != 0)
    ReportSocketError(Text(":call.close"));
  AddressText.clear();
  PortText.clear();
  Sock = ws::INVALID_SOCKET;
  ConnState = csNotConnected;
  Match.End();
  UpdateStatus();
}

QString TForm1::SocketErrorText(int32_t code) const { return QString::fromStdString(::SocketErrorText(code)); }

void TForm1::ReportSocketError(const QString& context) {
  const int code = ws::WSAGetLastError();
  MsgBox::SocketError(this, QString::fromStdString(SocketErrorMessage(code, context.toStdString())));
}
