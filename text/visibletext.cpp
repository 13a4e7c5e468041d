#include "text/visibletext.h"

namespace {

bool directionControl(char16_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

QString VisibleLine(const QString& text, int maxLength) {
  const bool cut = text.size() > maxLength;
  QString out = cut ? text.left(maxLength) : text;
  for (QChar& ch : out) {
    const char16_t c = ch.unicode();
    if (c < 0x20) ch = QChar(char16_t(0x2400 + c));  // the Control Pictures block: ␀ … ␟
    else if (c == 0x7F) ch = QChar(char16_t(0x2421));  // ␡
    else if ((c >= 0x80 && c <= 0x9F) || directionControl(c) || c == 0x2028 || c == 0x2029) ch = QChar(char16_t(0xFFFD));
  }
  // A surrogate pair split by the cut would show as garbage.
  if (cut && !out.isEmpty() && out.back().isHighSurrogate()) out.chop(1);
  if (cut) out += QChar(char16_t(0x2026));
  return out;
}
