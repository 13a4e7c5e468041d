// Games on the local network: a listening copy publishes its game as a DNS-SD
// service, and the connect dialog lists the games that others publish. It goes
// through the system's DNS-SD daemon (Avahi), from a thread of its own: every
// call here only posts to that thread and returns at once, so a daemon that is
// stopped or hangs never holds up the window. Without the daemon the list
// stays empty and everything else is as before.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// The service type and the TXT record a game is published with.
inline constexpr const char* GameServiceType = "_vierkolom._tcp";
inline constexpr const char* GameProtocolKey = "proto";

struct TFoundGame {
  QString key;      // the service's identity on the network: name and domain
  QString name;     // the instance name as published (show it as plain text only)
  QString host;     // the host name it is published under
  QString address;  // what goes in the connect dialog's address field
  uint16_t port = 0;
};

class TDiscovery : public QObject {
  Q_OBJECT
 public:
  // The one of the process, made on first use; it starts looking at once and
  // goes with the application object (which withdraws every publication).
  static TDiscovery& Instance();
  ~TDiscovery() override;

  // Publishes owner's listening game under the player's name (renamed by the
  // daemon's rules when the name is taken) until Withdraw or owner's end.
  void Publish(QObject* owner, const QString& playerName, uint16_t port);
  void Withdraw(QObject* owner);
  // The name owner's game is on the network under now; empty when it is not
  // (yet), and at once after Withdraw.
  QString PublishedName(const QObject* owner) const;

  // The games seen now, in the order they appeared.
  std::vector<TFoundGame> Games() const;
  // Why no games can be seen (no daemon, no bus), in words for the log; empty
  // while discovery works or is still starting.
  QString Unavailable() const;

 signals:
  void GameFound(const TFoundGame& game);  // new, or found at another address
  void GameGone(const QString& key);
  void PublishedAs(QObject* owner, const QString& name);
  // Unavailable() says something new.
  void AvailabilityChanged();

 private:
  TDiscovery();
  struct Impl;
  std::unique_ptr<Impl> d;
};

// The instance name for a player's name: DNS-SD's 63-byte limit, cut at a
// character's border, and a name for the nameless.
QString ServiceNameFor(const QString& playerName);
