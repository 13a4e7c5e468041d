// Text that came from outside (a command-line argument, an input line) is
// echoed in messages as printable ASCII only, so an escape sequence or a stray
// control byte cannot move the cursor, recolour or retitle the user's terminal.
// Qt-free and header-only: the command-line tools use it too.
#pragma once

#include <string>
#include <string_view>

// Bytes outside 0x20-0x7e become \xHH, and a backslash becomes \\ so that an
// escape shown is never one that was typed.
inline std::string PrintableBytes(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string shown;
  shown.reserve(bytes.size());
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\\') {
      shown += "\\\\";
    } else if (byte >= 0x20 && byte < 0x7f) {
      shown += c;
    } else {
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 0xf];
    }
  }
  return shown;
}
