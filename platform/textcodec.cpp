/*
 * Converts between QString and Windows-1252 bytes, one UTF-16 unit at a time, with kHigh serving
 * both directions. Any byte string put through FromWire and then ToWire comes back unchanged.
 */
#include "platform/textcodec.h"

namespace {

// 0x80..0x9F; 0 marks the five bytes the code page leaves undefined, which are
// shown as the control characters of the same number.
const char16_t kHigh[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

}  // namespace

std::string ToWire(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (QChar ch : text) {
    const char16_t u = ch.unicode();
    // U+0081 goes out as byte 0x81, but U+0080 becomes "?", because byte 0x80 already means the
    // euro sign.
    const bool undefinedByte = u >= 0x80 && u < 0xA0 && kHigh[u - 0x80] == 0;
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF) || undefinedByte) {
      out.push_back(static_cast<char>(u));
      continue;
    }
    char b = '?';
    for (int i = 0; i < 32; ++i)
      if (kHigh[i] != 0 && kHigh[i] == u) b = static_cast<char>(0x80 + i);
    out.push_back(b);
  }
  return out;
}

QString FromWire(const std::string& bytes) {
  QString out;
  out.reserve(static_cast<qsizetype>(bytes.size()));
  for (unsigned char b : bytes) {
    if (b >= 0x80 && b < 0xA0 && kHigh[b - 0x80] != 0) out.append(QChar(kHigh[b - 0x80]));
    else out.append(QChar(static_cast<char16_t>(b)));
  }
  return out;
}
