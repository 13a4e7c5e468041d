#include "platform/textcodec.h"

#include <algorithm>

namespace {

// 0x80..0x9F; 0 marks the five bytes the code page leaves undefined, which are
// shown as the control characters of the same number.
const char16_t kHigh[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

}  // namespace

namespace {

// The code page's byte for `u`, or -1 where it has none.
int codePageByte(char16_t u) {
  const bool undefinedByte = u >= 0x80 && u < 0xA0 && kHigh[u - 0x80] == 0;
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF) || undefinedByte) return u;
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] != 0 && kHigh[i] == u) return 0x80 + i;
  return -1;
}

}  // namespace

std::string ToWire(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (QChar ch : text) {
    const int b = codePageByte(ch.unicode());
    if (b < 0) return text.toUtf8().toStdString();
    out.push_back(static_cast<char>(b));
  }
  return out;
}

bool IsValidUtf8(const std::string& bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* end = p + bytes.size();
  while (p < end) {
    const unsigned char b = *p++;
    if (b < 0x80) continue;
    int more;
    char32_t c;
    if (b >= 0xC2 && b <= 0xDF) more = 1, c = b & 0x1F;
    else if (b >= 0xE0 && b <= 0xEF) more = 2, c = b & 0x0F;
    else if (b >= 0xF0 && b <= 0xF4) more = 3, c = b & 0x07;
    else return false;  // a continuation byte first, an overlong lead (C0, C1), or beyond F4
    if (end - p < more) return false;
    for (int i = 0; i < more; ++i) {
      if ((p[i] & 0xC0) != 0x80) return false;
      c = (c << 6) | (p[i] & 0x3F);
    }
    p += more;
    if ((more == 2 && c < 0x800) || (more == 3 && c < 0x10000) || c > 0x10FFFF) return false;
    if (c >= 0xD800 && c <= 0xDFFF) return false;
  }
  return true;
}

QString FromWire(const std::string& bytes) {
  const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char b) { return (b & 0x80) == 0; });
  if (!ascii && IsValidUtf8(bytes)) return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QString out;
  out.reserve(static_cast<qsizetype>(bytes.size()));
  for (unsigned char b : bytes) {
    if (b >= 0x80 && b < 0xA0 && kHigh[b - 0x80] != 0) out.append(QChar(kHigh[b - 0x80]));
    else out.append(QChar(static_cast<char16_t>(b)));
  }
  return out;
}
