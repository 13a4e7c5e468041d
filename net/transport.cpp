#include "net/transport.h"

#include <memory>
#include <vector>

#include "app/tform1.h"
#include "net/packetstream.h"

namespace {

// One read takes at most this much, so a peer that floods the connection
// cannot keep the window from its other work; the rest raises the next read.
constexpr std::size_t MaxBytesPerRead = 1u << 20;

PacketStream& streamOf(ws::SOCKET sock) {
  std::shared_ptr<void>& slot = ws::Attachment(sock);
  if (!slot) slot = std::make_shared<PacketStream>();
  return *static_cast<PacketStream*>(slot.get());
}

}  // namespace

void SendPacket(ws::SOCKET sock, TDataPacket packet) {
  packet.Sender = 0;
  packet.Socket = 0;
  const std::string bytes = EncodePacket(packet);
  ws::SendAll(sock, bytes.data(), bytes.size());
}

void ReceivePackets(ws::SOCKET sock) {
  auto* window = dynamic_cast<TForm1*>(ws::SinkOf(sock));
  if (!window) return;

  // The packets of this read are this call's own: a dialog opened while one is
  // handled lets nested reads handle theirs, and this one goes on afterwards.
  std::vector<TDataPacket> packets;
  {
    PacketStream& stream = streamOf(sock);
    char chunk[64 * 1024];
    std::size_t total = 0;
    while (total < MaxBytesPerRead) {
      const int n = ws::recv(sock, chunk, sizeof chunk, 0);
      if (n <= 0) break;
      total += static_cast<std::size_t>(n);
      stream.feed(chunk, static_cast<std::size_t>(n), packets);
    }
  }
  for (TDataPacket& packet : packets) {
    packet.Socket = sock;
    window->HandlePacket(packet);
  }
}

bool TForm1::IsForeignTag(const std::string& tag) const { return IsForeignTagText(tag); }
