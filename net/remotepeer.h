// The opponent as the other copy of the program, over the window's socket:
// each message is one packet, in the bytes the other copy expects.
#pragma once

#include "game/opponent.h"
#include "net/packet.h"
#include "platform/winsock.h"

class TRemotePeer : public TOpponent {
 public:
  // Sends on whatever socket `sock` holds at the time; nothing on "no socket".
  explicit TRemotePeer(const ws::SOCKET& sock) : sock_(sock) {}

  void SendMove(int column) override;
  void SendNewGame() override;
  void SendQuit() override;
  void SendChat(const QString& line) override;
  void SendName(const QString& name) override;

 private:
  void send(int32_t kind, int32_t column = 0, std::string text = {});
  const ws::SOCKET& sock_;
};

// Turns one received packet into what the opponent did. Kinds we do not know
// are ignored, so a newer peer does not upset us.
void DeliverPacket(const TDataPacket& packet, TOpponentEvents& events);
