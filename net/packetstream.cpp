#include "net/packetstream.h"

#include <array>
#include <utility>

namespace {

// For each field, the fewest bytes the fields after it can take (narrowest
// integers, empty strings, the list end). A packet that cannot fit in
// MaxPacketBytes even then is damaged as soon as that is known.
constexpr std::array<std::size_t, 8> MinBytesAfter = [] {
  constexpr std::array<std::size_t, 8> minFieldBytes = {1, 2, 2, 2, 2, 2, 2, 1};
  std::array<std::size_t, 8> after{};
  for (std::size_t f = minFieldBytes.size() - 1; f > 0; --f) after[f - 1] = after[f] + minFieldBytes[f];
  return after;
}();

}  // namespace

void PacketStream::feed(const char* data, std::size_t size, std::vector<TDataPacket>& out) {
  // While nothing is held the read is parsed in place and only its unfinished
  // tail is copied.
  if (pending_.empty()) {
    const std::string_view bytes(data, size);
    pending_.assign(bytes.substr(parse(bytes, out)));
  } else {
    pending_.append(data, size);
    pending_.erase(0, parse(pending_, out));
  }
}

void PacketStream::reset() {
  pending_.clear();
  startPacket();
}

void PacketStream::startPacket() {
  next_ = fieldListBegin;
  packet_ = {};
  packetBytes_ = 0;
}

// Returns how many bytes were consumed; the rest is an unfinished value.
std::size_t PacketStream::parse(std::string_view bytes, std::vector<TDataPacket>& out) {
  PacketReader reader(bytes);
  for (;;) {
    const std::size_t start = reader.position();
    const ReadResult result = readField(reader);
    const std::size_t valueBytes =
        result == ReadResult::Ok ? reader.position() - start : bytes.size() - start + reader.missing();
    if (result == ReadResult::Damaged || packetBytes_ + valueBytes + MinBytesAfter[next_] > MaxPacketBytes) {
      startPacket();
      return bytes.size();
    }
    if (result == ReadResult::EndOfData) return start;
    packetBytes_ += valueBytes;
    if (next_ == fieldColumn) out.push_back(std::move(packet_));
    if (next_ == fieldListEnd)
      startPacket();
    else
      next_ = static_cast<Field>(next_ + 1);
  }
}

ReadResult PacketStream::readField(PacketReader& reader) {
  std::string_view text;
  ReadResult result = ReadResult::Ok;
  switch (next_) {
    case fieldListBegin: return reader.readListBegin();
    case fieldTag:
      // No tag longer than ours can be ours: do not wait for its bytes.
      result = reader.readString(text, PacketTag.size());
      // Another program's data: nothing after it can be trusted.
      return result == ReadResult::Ok && IsForeignTagText(text) ? ReadResult::Damaged : result;
    case fieldSender: return reader.readInteger(packet_.Sender);
    case fieldKind: return reader.readInteger(packet_.Kind);
    case fieldSocket: return reader.readInteger(packet_.Socket);
    case fieldText:
      result = reader.readString(text);
      if (result == ReadResult::Ok) packet_.Text.assign(text);
      return result;
    case fieldColumn: return reader.readInteger(packet_.Column);
    case fieldListEnd: break;
  }
  return reader.readListEnd();
}
