#include "net/transport.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QPointer>
#include <deque>
#include <memory>
#include <vector>

#include "app/tform1.h"
#include "net/packetstream.h"

namespace {

// A flood of packets must never keep the window from its other work: one pass
// reads a bounded number of bytes and handles a bounded number of packets, and
// whatever is left waits for the next pass, which the event loop runs after
// what else is due.
constexpr std::size_t MaxBytesPerRead = 256 * 1024;
constexpr std::size_t MaxPacketsPerPass = 256;
// ... or this much time, whichever comes first: some packets cost more than others.
constexpr qint64 MaxPassMs = 20;
// Parsed packets waiting to be handled; beyond this the socket's bytes stay in
// the kernel, which slows the sender instead of growing our memory.
constexpr std::size_t MaxWaitingPackets = 4096;

// What one connection has received: the unfinished bytes and the packets
// parsed but not yet handled, in the order they came.
struct Inbox {
  PacketStream stream;
  std::deque<TDataPacket> waiting;
  bool passQueued = false;
};

// Shared so that a pass keeps its inbox while a dialog opened by one packet
// closes the connection under it.
std::shared_ptr<Inbox> inboxOf(ws::SOCKET sock) {
  std::shared_ptr<void>& slot = ws::Attachment(sock);
  if (!slot) slot = std::make_shared<Inbox>();
  return std::static_pointer_cast<Inbox>(slot);
}

bool stillOurs(ws::SOCKET sock, const std::shared_ptr<Inbox>& inbox) {
  return ws::Attachment(sock) == std::static_pointer_cast<void>(inbox);
}

void read(ws::SOCKET sock, Inbox& inbox) {
  // On the heap: this runs again inside every dialog that a packet opens.
  std::vector<TDataPacket> parsed;
  std::vector<char> chunk(64 * 1024);
  std::size_t total = 0;
  while (total < MaxBytesPerRead) {
    const int n = ws::recv(sock, chunk.data(), static_cast<int>(chunk.size()), 0);
    if (n <= 0) break;
    total += static_cast<std::size_t>(n);
    inbox.stream.feed(chunk.data(), static_cast<std::size_t>(n), parsed);
  }
  for (TDataPacket& p : parsed) inbox.waiting.push_back(std::move(p));
}

}  // namespace

void SendPacket(ws::SOCKET sock, TDataPacket packet) {
  packet.Sender = 0;
  packet.Socket = 0;
  const std::string bytes = EncodePacket(packet);
  ws::SendAll(sock, bytes.data(), bytes.size());
}

namespace {

// Hands waiting packets to the window, at most `limit` of them and, when
// maxMs is not negative, for about that long; false when the window or the
// connection went away meanwhile.
bool handle(ws::SOCKET sock, const QPointer<TForm1>& window, const std::shared_ptr<Inbox>& inbox,
            std::size_t limit, qint64 maxMs) {
  QElapsedTimer clock;
  clock.start();
  for (std::size_t handled = 0; handled < limit && !inbox->waiting.empty(); ++handled) {
    if (maxMs >= 0 && clock.elapsed() >= maxMs) break;
    TDataPacket packet = std::move(inbox->waiting.front());
    inbox->waiting.pop_front();
    packet.Socket = sock;
    window->HandlePacket(packet);
    // A dialog opened by the packet may have closed the connection or the window.
    if (!window || !stillOurs(sock, inbox)) return false;
  }
  return true;
}

}  // namespace

void ReceivePackets(ws::SOCKET sock) {
  QPointer<TForm1> window = dynamic_cast<TForm1*>(ws::SinkOf(sock));
  if (!window) return;
  const std::shared_ptr<Inbox> inbox = inboxOf(sock);
  if (inbox->waiting.size() < MaxWaitingPackets) read(sock, *inbox);
  if (!handle(sock, window, inbox, MaxPacketsPerPass, MaxPassMs)) return;
  if (inbox->waiting.empty() || inbox->passQueued) return;
  // The bytes may all be read already, so no notification would come for the
  // rest: ask for one more pass once the event loop has done its other work.
  inbox->passQueued = true;
  QMetaObject::invokeMethod(
      window.data(),
      [sock, weak = std::weak_ptr<Inbox>(inbox)] {
        const std::shared_ptr<Inbox> in = weak.lock();
        if (!in || !stillOurs(sock, in)) return;
        in->passQueued = false;
        ReceivePackets(sock);
      },
      Qt::QueuedConnection);
}

void HandleWaitingPackets(ws::SOCKET sock) {
  QPointer<TForm1> window = dynamic_cast<TForm1*>(ws::SinkOf(sock));
  if (window && ws::Attachment(sock)) handle(sock, window, inboxOf(sock), MaxWaitingPackets, -1);
}

bool TForm1::IsForeignTag(const std::string& tag) const { return IsForeignTagText(tag); }
