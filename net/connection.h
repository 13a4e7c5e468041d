// The one connection to the other copy: listening, connecting, accepting one
// caller, sending and receiving packets, and its end. It owns its socket, the
// addresses, its state, the listen status and the packets received but not
// yet handled, and publishes a listening game on the local network. It opens
// no box: what happened goes out as signals (a failure as the catalog key of
// its message and the socket error number), and the window shows them.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "net/connstate.h"
#include "net/packet.h"
#include "platform/winsock.h"

class TConnection : public QObject, public ws::TSocketSink {
  Q_OBJECT

 public:
  explicit TConnection(QObject* parent = nullptr);
  // Drops the socket without a word to the peer; the publication goes with it.
  ~TConnection() override;

  TConnState State = csNotConnected;
  ws::SOCKET Sock = ws::INVALID_SOCKET;
  // While connecting: what was typed, then the address it stands for; once
  // connected: the peer's address as shown. Empty when not connected.
  QString AddressText;
  QString PortText;
  // The status line while listening: host name, address and port.
  QString ListenStatus;
  sockaddr_in SockAddr{};
  // The peer or the listening address when it is IPv6; SockAddr then keeps
  // only the family and the port.
  sockaddr_in6 SockAddr6{};

  // Starts a non-blocking connect to AddressText:PortText.
  void Connect();
  // Listens on PortText on every address and publishes the game under playerName.
  void Listen(const QString& playerName);
  // Closes the socket and returns to csNotConnected, without a word to the peer.
  void Close();
  // One packet to the peer; nothing on no connection, never blocks.
  void Send(const TDataPacket& packet);

  // The dotted address for a typed address or host name; the text itself when none.
  static QString ResolveAddress(const QString& text);

  void WMSocket(ws::SOCKET socket, int event, int error) override;

 signals:
  // State moved from `before` to State.
  void StateChanged(TConnState before);
  // One packet from the peer, in the order sent. A slot may close the
  // connection; no further packet of it arrives then.
  void PacketReceived(const TDataPacket& packet);
  // A call failed: `key` names the message in the main window's catalog
  // (":call.*" a socket call, failed with the error number `code`).
  void Failed(const QString& key, int code);

 private:
  struct Inbox;
  bool convertPort(uint16_t& port);
  void fail(const char* key, int code = 0);
  void failedCall(const char* call);
  void setState(TConnState state);
  void publish(const QString& playerName);
  void accept();
  void connected(int error);
  void storePeerAddress(const sockaddr* peer);
  void receive();
  bool handle(const std::shared_ptr<Inbox>& inbox, std::size_t limit, qint64 maxMs);
  void handleWaiting();

  std::shared_ptr<Inbox> inbox_;
};
