// The opponent as the other copy of the program, over the connection: each
// message is one packet, in the bytes the other copy expects, and each packet
// received becomes one event of the session.
#pragma once

#include <QMetaObject>

#include "game/opponent.h"
#include "net/packet.h"

class TConnection;

class TRemotePeer : public TOpponent {
 public:
  // Sends over whatever `connection` holds at the time (nothing on none) and
  // hands what it receives to `events`, as long as this object lives.
  TRemotePeer(TConnection& connection, TOpponentEvents& events);
  ~TRemotePeer() override;

  void SendMove(int column) override;
  void SendNewGame() override;
  void SendQuit() override;
  void SendChat(const QString& line) override;
  void SendName(const QString& name) override;

 private:
  void send(int32_t kind, int32_t column = 0, std::string text = {});
  TConnection& connection_;
  QMetaObject::Connection received_;
};

// Turns one received packet into what the opponent did. Kinds we do not know
// are ignored, so a newer peer does not upset us.
void DeliverPacket(const TDataPacket& packet, TOpponentEvents& events);
