// Turns the bytes of successive socket reads into packets. A packet cut by a
// read boundary is kept and completed by the next read. No Qt here.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "net/packet.h"

class PacketStream {
 public:
  static constexpr std::size_t MaxPacketBytes = 1u << 20;  // a packet longer than this is damaged

  // Appends the bytes of one read and appends to `out`, in order, every packet
  // completed by them. A packet counts as complete once its five fields are in;
  // its list end may come later. Damaged data (wrong marker, foreign tag,
  // impossible length) drops what is buffered and the rest of this read; the
  // next read is parsed afresh from its first byte.
  void feed(const char* data, std::size_t size, std::vector<TDataPacket>& out);
  std::size_t buffered() const { return pending_.size(); }  // bytes held for an unfinished packet
  void reset();

 private:
  enum Field { fieldListBegin, fieldTag, fieldSender, fieldKind, fieldSocket, fieldText, fieldColumn, fieldListEnd };

  ReadResult readField(PacketReader& reader);
  std::size_t parse(std::string_view bytes, std::vector<TDataPacket>& out);
  void startPacket();

  // Only the bytes of the value being read; every finished field has been
  // consumed into packet_, so no byte is ever parsed twice.
  std::string pending_;
  Field next_ = fieldListBegin;
  TDataPacket packet_;
  std::size_t packetBytes_ = 0;  // consumed so far for the current packet
};
