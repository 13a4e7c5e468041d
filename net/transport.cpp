#include "net/transport.h"

#include "net/packetstream.h"

namespace {

// A packet longer than a receiver of ours takes would be dropped there as
// damaged, with whatever else came in the same read (a move after a huge
// chat line, say). Its text is cut to fit instead; a packet that fits goes
// out exactly as encoded.
void fitForReceiver(TDataPacket& packet) {
  TDataPacket empty = packet;
  empty.Text.clear();
  // A text that needs cutting is long: its length takes four bytes more
  // than the empty text's one.
  const std::size_t frame = EncodePacket(empty).size() + 3;
  if (frame + packet.Text.size() > PacketStream::MaxPacketBytes)
    packet.Text.resize(PacketStream::MaxPacketBytes - frame);
}

}  // namespace

void SendPacket(ws::SOCKET sock, TDataPacket packet) {
  packet.Sender = 0;
  packet.Socket = 0;
  fitForReceiver(packet);
  const std::string bytes = EncodePacket(packet);
  ws::SendAll(sock, bytes.data(), bytes.size());
}
