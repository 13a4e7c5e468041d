/*
 * Encodes a packet by appending marker-prefixed values to a string, and decodes such values one at
 * a time from a view. Both directions go through the same pair of little-endian helpers, so the
 * bytes do not depend on the host's byte order. A read checks that the bytes are there before it
 * touches them and moves pos_ only on success, so a read cut short can be repeated once more data
 * is at hand.
 */
#include "net/packet.h"

namespace {

void AppendLittleEndian(std::string& out, uint32_t value, int bytes) {
  // The cast keeps the low 8 bits of each shifted value: 300 in two bytes goes out as 0x2C 0x01.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
}

// The caller must have checked that all the bytes are inside data, and bytes may be at most 4.
// Each one passes through uint8_t because a plain char of 0x80 or above may be negative and would
// set the higher bits too.
uint32_t LittleEndianAt(std::string_view data, std::size_t pos, int bytes) {
  uint32_t value = 0;
  for (int i = 0; i < bytes; ++i)
    value |= uint32_t{static_cast<uint8_t>(data[pos + i])} << (8 * i);
  return value;
}

}  // namespace

bool IsForeignTagText(std::string_view tag) { return tag != PacketTag; }

void WriteInteger(std::string& out, int32_t value) {
  // The forms are signed, so 200 does not fit the one-byte form and goes out as vmInt16 with 0xC8
  // 0x00, while -1 is the single byte 0xFF.
  if (value >= INT8_MIN && value <= INT8_MAX) {
    out.push_back(static_cast<char>(vmInt8));
    AppendLittleEndian(out, static_cast<uint32_t>(value), 1);
  } else if (value >= INT16_MIN && value <= INT16_MAX) {
    out.push_back(static_cast<char>(vmInt16));
    AppendLittleEndian(out, static_cast<uint32_t>(value), 2);
  } else {
    out.push_back(static_cast<char>(vmInt32));
    AppendLittleEndian(out, static_cast<uint32_t>(value), 4);
  }
}

void WriteString(std::string& out, std::string_view value) {
  if (value.size() <= UINT8_MAX) {
    out.push_back(static_cast<char>(vmShortString));
    AppendLittleEndian(out, static_cast<uint32_t>(value.size()), 1);
  } else {
    out.push_back(static_cast<char>(vmLongString));
    AppendLittleEndian(out, static_cast<uint32_t>(value.size()), 4);
  }
  out.append(value);
}

// The order of the values must stay the one PacketStream::readField steps through. With zero
// numbers and an empty text this gives 22 bytes, 10 of them for the tag.
std::string EncodePacket(const TDataPacket& p) {
  std::string out;
  out.push_back(static_cast<char>(vmListBegin));
  WriteString(out, PacketTag);
  WriteInteger(out, p.Sender);
  WriteInteger(out, p.Kind);
  WriteInteger(out, p.Socket);
  WriteString(out, p.Text);
  WriteInteger(out, p.Column);
  out.push_back(static_cast<char>(vmListEnd));
  return out;
}

ReadResult PacketReader::endOfData(std::size_t valueSize) {
  // Callers come here only when the value runs past the data, so the difference is at least 1. At
  // position 10 of 12 bytes, a five-byte value lacks 3.
  missing_ = pos_ + valueSize - data_.size();
  return ReadResult::EndOfData;
}

ReadResult PacketReader::readMarker(uint8_t marker) {
  if (pos_ == data_.size()) return endOfData(1);
  if (static_cast<uint8_t>(data_[pos_]) != marker) return ReadResult::Damaged;
  ++pos_;
  return ReadResult::Ok;
}

ReadResult PacketReader::readListBegin() { return readMarker(vmListBegin); }

ReadResult PacketReader::readListEnd() { return readMarker(vmListEnd); }

ReadResult PacketReader::readInteger(int32_t& value) {
  if (pos_ == data_.size()) return endOfData(1);
  int width = 0;
  switch (static_cast<uint8_t>(data_[pos_])) {
    case vmInt8: width = 1; break;
    case vmInt16: width = 2; break;
    case vmInt32: width = 4; break;
    default: return ReadResult::Damaged;
  }
  const std::size_t size = 1 + width;
  if (data_.size() - pos_ < size) return endOfData(size);
  // Shifting the narrow value to the top and back copies its sign bit down.
  const int unused = 32 - 8 * width;
  value = static_cast<int32_t>(LittleEndianAt(data_, pos_ + 1, width) << unused) >> unused;
  pos_ += size;
  return ReadResult::Ok;
}

ReadResult PacketReader::readString(std::string_view& value, std::size_t maxLength) {
  if (pos_ == data_.size()) return endOfData(1);
  int lengthBytes = 0;
  switch (static_cast<uint8_t>(data_[pos_])) {
    case vmShortString: lengthBytes = 1; break;
    case vmLongString: lengthBytes = 4; break;
    default: return ReadResult::Damaged;
  }
  const std::size_t header = 1 + lengthBytes;
  // Until the length itself has arrived, missing() reaches only to the end of the header; a later
  // attempt learns the length and asks for the rest.
  if (data_.size() - pos_ < header) return endOfData(header);
  const uint32_t length = LittleEndianAt(data_, pos_ + 1, lengthBytes);
  // The sender's length is signed: a negative one can never be satisfied.
  if ((length & 0x80000000u) || length > maxLength) return ReadResult::Damaged;
  const std::size_t size = header + length;
  if (data_.size() - pos_ < size) return endOfData(size);
  value = data_.substr(pos_ + header, length);
  pos_ += size;
  return ReadResult::Ok;
}
