// The value rules of the number edit: reading an integer from text, keeping a
// value inside its limits, stepping it, and which typed characters it takes.
// No Qt here: the fuzzers, the benchmarks and the port conversion link this.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Optional leading spaces, then either an optional sign and decimal digits in
// the 32-bit signed range, or "$" and hexadecimal digits whose value fits in
// 32 bits, taken as the bit pattern ("$FFFFFFFF" is -1). Anything else, even
// a trailing space, is no number.
std::optional<int32_t> TextToInt32(std::string_view s);

// Equal limits mean "no limits".
int32_t ClampValue(int32_t v, int32_t min, int32_t max);

// v moved by increment (saturating at the 32-bit ends), then clamped.
int32_t StepValue(int32_t v, int32_t increment, bool up, int32_t min, int32_t max);

// Whether a typed 8-bit character may reach the edit. Digits and signs are
// taken (anywhere: the text as a whole is only judged when it is read), and so
// are control characters other than Return. With the editor disabled only the
// control characters that do not edit get through.
bool AcceptsCharRule(unsigned char ch, bool editorEnabled);

// Below this height a single-line edit no longer shows its text.
int MinEditHeightFor(int fontHeight, int systemFontHeight, int borderHeight);
