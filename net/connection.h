// The one connection to the other copy: listening, connecting, accepting one
// caller, sending and receiving packets, and its end. It owns its socket, the
// addresses, its state, the listen status and the packets received but not
// yet handled, and publishes a listening game on the local network. It opens
// no box and words nothing: what happened goes out as signals with plain data
// (a failure as what failed and the socket error number, the listening
// address as host, address and port), and the window puts them into words.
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
#include "net/portmapper.h"
#include "platform/backgroundjob.h"
#include "platform/winsock.h"

// What went wrong with a listen, a connect or a close.
struct TConnectionError {
  enum TWhat {
    // Refused before any socket was asked for, or by the peer's address.
    NoPort,          // no port given
    NoAddress,       // no address given
    NoHost,          // no host by that name (or a text too long to be one)
    PortNotANumber,  // the port text is no number in range
    PortInUse,       // another program listens on that port
    AcceptFailed,    // a caller could not be taken
    // A socket call failed, with the error number in Code.
    ConnectSocket,
    ConnectSelect,
    Connect,
    ListenSocket,
    Bind,
    Listen,
    ListenSelect,
    CloseSocket,
  };
  TWhat What;
  int Code = 0;  // the socket error number; 0 where no call failed
  bool IsSocketCall() const { return What >= ConnectSocket; }
};

// Where a listening connection can be reached: the host's official name, its
// first address a friend can use (empty when none) and the port as typed.
// Empty until the host's own name has been looked up. Beside it, once the
// router has opened the port, the address and port the world sees.
struct TListenAddress {
  QString Host;
  QString Address;
  QString Port;
  QString ExternalAddress;
  QString ExternalPort;
  bool Known() const { return !Host.isEmpty(); }
  bool ExternalKnown() const { return !ExternalAddress.isEmpty(); }
};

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
  // While listening: where callers reach it, once the host's name is known.
  TListenAddress ListenAddress;
  sockaddr_in SockAddr{};
  // The peer or the listening address when it is IPv6; SockAddr then keeps
  // only the family and the port.
  sockaddr_in6 SockAddr6{};

  // Starts a connect to AddressText:PortText. A host name is looked up first,
  // off the window's thread (csConnecting meanwhile; Close cancels it).
  void Connect();
  // Listens on PortText on every address, publishes the game under
  // playerName and asks the router to open the port; ListenAddress follows
  // once the host's own name is looked up, and again once the router answers.
  void Listen(const QString& playerName);
  // Closes the socket (or drops a look-up under way) and returns to
  // csNotConnected, without a word to the peer.
  void Close();
  // One packet to the peer; nothing on no connection, never blocks.
  void Send(const TDataPacket& packet);
  // More than MaxWaitingOutput bytes wait for a peer that does not read: what
  // can wait (a chat line) should, rather than pile up here.
  bool Backlogged() const;
  static constexpr std::size_t MaxWaitingOutput = 256 * 1024;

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
  // Keepalive sleeps while sent data waits for its acknowledgement, and the
  // system's retransmissions would go on for a quarter of an hour: data
  // unacknowledged this long ends the connection as the probes do.
  static constexpr int UnacknowledgedMs = (KeepIdleS + KeepIntervalS * KeepCount) * 1000;

  // While the router keeps the port open to the world, a caller is a visitor
  // until its first packet: one that closes, sends what is no packet or
  // nothing for this long is sent away and the game listens again, on the
  // same port with the same mapping.
  static int VisitorMs;
  // Whether a caller is held as a visitor until its first packet; then the
  // listening socket waits, set aside, meanwhile.
  bool OnProbation() const { return reserve_ != ws::INVALID_SOCKET; }
  // The port the listening socket is bound to (the one the system gave for
  // 0); 0 when not listening.
  uint16_t ListeningPort() const;

  void WMSocket(ws::SOCKET socket, int event, int error) override;

 signals:
  // State moved from `before` to State.
  void StateChanged(TConnState before);
  // One packet from the peer, in the order sent. A slot may close the
  // connection; no further packet of it arrives then.
  void PacketReceived(const TDataPacket& packet);
  // A call failed, or was refused before it was made.
  void Failed(const TConnectionError& error);
  // ListenAddress changed while listening (the host's name was looked up).
  void ListenAddressChanged();
  // The peer stopped answering (the keepalive probes or the sent data went
  // unanswered); the connection closes right after, as when the peer closes it.
  void Lost();
  // The router answered while listening: the mapping made, or why none.
  void PortMapped(const TPortMapReport& report);
  // A caller that was no game was sent away; listening goes on (State is
  // csListening again).
  void VisitorSentAway();

 private:
  struct Inbox;
  bool convertPort(uint16_t& port);
  void lookUp(const std::string& host, int family, void (TConnection::*then)(const TLookup&));
  void hostFound(const TLookup& found);
  void ownNameFound(const TLookup& found);
  void startConnect(bool v6);
  void keepAlive();
  void fail(TConnectionError::TWhat what, int code = 0);
  void failedCall(TConnectionError::TWhat call);
  void setState(TConnState state);
  void publish(const QString& playerName);
  void accept();
  void connected(int error);
  void storePeerAddress(const sockaddr* peer);
  void receive();
  bool handle(const std::shared_ptr<Inbox>& inbox, std::size_t limit, qint64 maxMs);
  void handleWaiting();
  void mapped(const TPortMapReport& report);
  void sendVisitorAway();
  void endProbation();

  std::shared_ptr<Inbox> inbox_;
  // The host-name look-up: only the latest one's answer counts, and none after
  // a Close. A resolver that never answers keeps its thread, never the window.
  TBackgroundJob lookup_{this, TBackgroundJob::TOnCancel::Detach};
  QString hostName_;
  // The router's port mapping while listening, and while a visitor is on probation.
  TPortMapper portMapper_;
  // The listening socket, set aside while a caller is on probation.
  ws::SOCKET reserve_ = ws::INVALID_SOCKET;
  QTimer probation_;
  QString playerName_;
};
