/*
 * Reads 32-bit integers from text, steps and limits them, and decides which characters and what
 * height an edit gets. TextToInt32 picks the hexadecimal or decimal reader by a leading '$', and
 * either reader gives nullopt rather than a partial number. StepValue ends in ClampValue, so both
 * share one limit rule. Nothing here keeps state between calls.
 */
#include "controls/numbervalue.h"

#include <algorithm>
#include <limits>

namespace {

std::optional<uint32_t> HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

std::optional<int32_t> HexToInt32(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  uint32_t value = 0;
  for (char c : digits) {
    auto d = HexDigitValue(c);
    // Tested before the shift, which would drop the top four bits: for "100000000" value is
    // 0x10000000 at the last digit, so it is refused, while extra leading zeros pass.
    if (!d || value > (std::numeric_limits<uint32_t>::max() >> 4)) return std::nullopt;
    value = (value << 4) | *d;
  }
  return static_cast<int32_t>(value);
}

std::optional<int32_t> DecimalToInt32(std::string_view s) {
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return std::nullopt;
  // The magnitude of INT32_MIN is one more than INT32_MAX.
  const int64_t limit = negative ? -int64_t{std::numeric_limits<int32_t>::min()}
                                 : int64_t{std::numeric_limits<int32_t>::max()};
  int64_t magnitude = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    // Stopping as soon as the limit is passed keeps magnitude far from overflow.
    if (magnitude > limit) return std::nullopt;
  }
  return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace

std::optional<int32_t> TextToInt32(std::string_view s) {
  // With no non-space character the search gives npos, which min cuts to the size; the emptied
  // text then fails in DecimalToInt32.
  s.remove_prefix(std::min(s.find_first_not_of(' '), s.size()));
  if (!s.empty() && s.front() == '$') return HexToInt32(s.substr(1));
  return DecimalToInt32(s);
}

int32_t ClampValue(int32_t v, int32_t min, int32_t max) {
  if (min == max) return v;
  if (v < min) return min;
  if (v > max) return max;
  return v;
}

int32_t StepValue(int32_t v, int32_t increment, bool up, int32_t min, int32_t max) {
  // Widened first, as 2147483647 + 1 would overflow in 32 bits.
  const int64_t moved = up ? int64_t{v} + increment : int64_t{v} - increment;
  const int64_t saturated = std::clamp<int64_t>(moved, std::numeric_limits<int32_t>::min(),
                                                std::numeric_limits<int32_t>::max());
  return ClampValue(static_cast<int32_t>(saturated), min, max);
}

bool AcceptsCharRule(unsigned char ch, bool editorEnabled) {
  constexpr unsigned char backspace = 8;
  constexpr unsigned char carriageReturn = 13;
  const bool acceptable = ch == '+' || ch == '-' || (ch >= '0' && ch <= '9') ||
                          (ch < 32 && ch != carriageReturn);
  if (!acceptable) return false;
  return editorEnabled || (ch < 32 && ch != backspace);
}

int MinEditHeightFor(int fontHeight, int systemFontHeight, int borderHeight) {
  // Heights 16 and 12 with border 1 give 16 + 3 + 4 + 2 = 25.
  return fontHeight + std::min(systemFontHeight, fontHeight) / 4 + 4 * borderHeight + 2;
}
