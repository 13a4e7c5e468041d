// The one connection to the other copy: listening, connecting, accepting one
// caller, sending and receiving packets, and its end. It owns its socket, the
// addresses, its state, the listen status and the packets received but not
// yet handled, and publishes a listening game on the local network. It opens
// no box: what happened goes out as signals (a failure as the catalog key of
// its message and the socket error number), and the window shows them.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

  // Starts a connect to AddressText:PortText. A host name is looked up first,
  // off the window's thread (csConnecting meanwhile; Close cancels it).
  void Connect();
  // Listens on PortText on every address and publishes the game under
  // playerName; ListenStatus follows once the host's own name is looked up.
  void Listen(const QString& playerName);
  // Closes the socket (or drops a look-up under way) and returns to
  // csNotConnected, without a word to the peer.
  void Close();
  // One packet to the peer; nothing on no connection, never blocks.
  void Send(const TDataPacket& packet);

  // What a host name stands for: its canonical name and its addresses, in the
  // resolver's order; no addresses when the name stands for none.
  struct TLookup {
    std::string canonical;
    std::vector<sockaddr_storage> addresses;
  };
  // How a host name is looked up, for `family` (AF_INET, AF_UNSPEC): the
  // system's resolver. It runs on a thread of its own, as long as the resolver
  // takes; each connect or listen asks once. Tests may put another in its place.
  static std::function<TLookup(const std::string& host, int family)> Lookup;

  // The dotted address for a typed address or host name (IPv6 in brackets);
  // the text itself when none. Waits for the look-up: not for the window's thread.
  static QString ResolveAddress(const QString& text);

  // How long an open connection may stay silent, peer unreachable, before it
  // counts as dead: keepalive probes after KeepIdleS, then KeepCount more
  // every KeepIntervalS.
  static constexpr int KeepIdleS = 30, KeepIntervalS = 10, KeepCount = 3;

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
  // ListenStatus changed while listening (the host's name was looked up).
  void ListenStatusChanged();
  // The peer stopped answering (the keepalive probes went unanswered); the
  // connection closes right after, as when the peer closes it.
  void Lost();

 private:
  struct Inbox;
  struct Mailbox;
  bool convertPort(uint16_t& port);
  void lookUp(const std::string& host, int family, void (TConnection::*then)(const TLookup&));
  void hostFound(const TLookup& found);
  void ownNameFound(const TLookup& found);
  void startConnect(bool v6);
  void keepAlive();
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
  // Where a look-up's answer is posted; it outlives this object when a
  // look-up does, and then takes nothing in.
  std::shared_ptr<Mailbox> mailbox_;
  // Counts look-ups: only the latest one's answer counts, and none after a Close.
  uint64_t lookups_ = 0;
  QString hostName_;
};
