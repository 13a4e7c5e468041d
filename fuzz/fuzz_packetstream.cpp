// libFuzzer harness for PacketStream: the input is cut into reads whose sizes
// come from the input itself, and every delivered packet must survive being
// written and read again unchanged.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "net/packetstream.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

void checkRoundTrip(const TDataPacket& p) {
  const std::string wire = EncodePacket(p);
  PacketStream again;
  std::vector<TDataPacket> out;
  again.feed(wire.data(), wire.size(), out);
  check(out.size() == 1 && out[0] == p && again.buffered() == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // FuzzedDataProvider takes integers from the end and bytes from the front,
  // so the stream's bytes stay in order at the front of the input.
  FuzzedDataProvider input(data, size);
  PacketStream stream;
  std::vector<TDataPacket> out;
  while (input.remaining_bytes() > 0) {
    const std::size_t length = input.ConsumeIntegralInRange<std::size_t>(0, input.remaining_bytes());
    const std::vector<char> read = input.ConsumeBytes<char>(length);
    out.clear();
    stream.feed(read.data(), read.size(), out);
    check(stream.buffered() <= PacketStream::MaxPacketBytes + read.size());
    for (const TDataPacket& p : out) checkRoundTrip(p);
  }
  return 0;
}
