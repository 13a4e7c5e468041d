// The packet record two copies exchange and its byte encoding: a list of
// marker-prefixed values opened by the tag "VKIN1000". No Qt here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

enum : int32_t { pkMove = 0, pkQuit = 1, pkNewGame = 2, pkChat = 3, pkName = 4 };

struct TDataPacket {
  int32_t Sender = 0;
  int32_t Kind = 0;
  int32_t Socket = 0;
  std::string Text;  // 8-bit bytes, never converted on the wire
  int32_t Column = 0;

  bool operator==(const TDataPacket&) const = default;
};

inline constexpr std::string_view PacketTag = "VKIN1000";

// Value markers.
enum : uint8_t {
  vmListEnd = 0x00,
  vmListBegin = 0x01,
  vmInt8 = 0x02,
  vmInt16 = 0x03,
  vmInt32 = 0x04,
  vmShortString = 0x06,
  vmLongString = 0x0C,
};

// True unless tag is exactly "VKIN1000" (length and every byte, case counts).
bool IsForeignTagText(std::string_view tag);

// Writing never fails: integers take their narrowest form, strings of up to 255
// bytes the short form.
void WriteInteger(std::string& out, int32_t value);
void WriteString(std::string& out, std::string_view value);
// The whole packet as it goes on the wire.
std::string EncodePacket(const TDataPacket& p);

// EndOfData: the data stops inside the value, so more bytes may complete it.
// Damaged: no further bytes can make it valid (wrong marker, impossible length).
enum class ReadResult { Ok, EndOfData, Damaged };

// Reads values one after another from bytes it does not own. A failed read
// consumes nothing and changes no output argument.
class PacketReader {
 public:
  explicit PacketReader(std::string_view data) : data_(data) {}

  ReadResult readListBegin();
  ReadResult readListEnd();
  // Any of the three integer forms, sign-extended.
  ReadResult readInteger(int32_t& value);
  // Either string form; value views into the reader's data. A length above
  // maxLength is damage as soon as it is known, before its bytes arrive.
  ReadResult readString(std::string_view& value, std::size_t maxLength = SIZE_MAX);

  std::size_t position() const { return pos_; }
  // After EndOfData: the fewest further bytes that could complete the value.
  std::size_t missing() const { return missing_; }

 private:
  ReadResult readMarker(uint8_t marker);
  ReadResult endOfData(std::size_t valueSize);

  std::string_view data_;
  std::size_t pos_ = 0;
  std::size_t missing_ = 0;
};
