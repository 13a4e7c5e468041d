#include "net/transport.h"

void SendPacket(ws::SOCKET sock, TDataPacket packet) {
  packet.Sender = 0;
  packet.Socket = 0;
  const std::string bytes = EncodePacket(packet);
  ws::SendAll(sock, bytes.data(), bytes.size());
}
