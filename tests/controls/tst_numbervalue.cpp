// The number edit's value rules, without any widget.
#include <QtTest>
#include <limits>
#include <optional>

#include "controls/numbervalue.h"

// Checks five value functions of the number edit against tables of inputs and expected results.
// Each test is a pair of slots: Qt Test runs the one ending in _data to fill the table, then calls
// its partner once per row, which fetches the columns and makes the comparison. The rows share no
// state, so they can be added or reordered freely. The metatype declaration lets
// std::optional<int32_t> serve as a column type, so that "not a number" is an expected value like
// any other.
Q_DECLARE_METATYPE(std::optional<int32_t>)

namespace {
constexpr int32_t Min32 = std::numeric_limits<int32_t>::min();
constexpr int32_t Max32 = std::numeric_limits<int32_t>::max();
}  // namespace

class TstNumberValue : public QObject {
  Q_OBJECT

 private slots:
  // The names tie each pair together: a _data slot whose stem differs from its test's name would
  // not feed it.
  void textToInt32_data();
  void textToInt32();
  void clampValue_data();
  void clampValue();
  void stepValue_data();
  void stepValue();
  void acceptsCharRule_data();
  void acceptsCharRule();
  void minEditHeightFor_data();
  void minEditHeightFor();
};

// The rows accept leading spaces, then either one optional sign with decimal digits or a $ with
// hex digits, and nothing after the digits. Anything else, or a value that does not fit, gives no
// value.
void TstNumberValue::textToInt32_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<std::optional<int32_t>>("expected");
  // An empty optional equals only another empty one, so a refused text cannot pass as a parsed 0.
  const std::optional<int32_t> none;

  QTest::newRow("zero") << QByteArray("0") << std::optional<int32_t>(0);
  QTest::newRow("plain") << QByteArray("1024") << std::optional<int32_t>(1024);
  QTest::newRow("leading zeros") << QByteArray("007") << std::optional<int32_t>(7);
  QTest::newRow("plus") << QByteArray("+7") << std::optional<int32_t>(7);
  QTest::newRow("minus") << QByteArray("-15") << std::optional<int32_t>(-15);
  QTest::newRow("minus zero") << QByteArray("-0") << std::optional<int32_t>(0);
  QTest::newRow("leading blanks") << QByteArray("   42") << std::optional<int32_t>(42);
  QTest::newRow("blanks then sign") << QByteArray("  -3") << std::optional<int32_t>(-3);
  QTest::newRow("max") << QByteArray("2147483647") << std::optional<int32_t>(Max32);
  // The magnitude 2147483648 is one more than Max32, so building the positive number in int32_t
  // and negating it afterwards would overflow on this row.
  QTest::newRow("min") << QByteArray("-2147483648") << std::optional<int32_t>(Min32);
  QTest::newRow("max + 1") << QByteArray("2147483648") << none;
  QTest::newRow("min - 1") << QByteArray("-2147483649") << none;
  QTest::newRow("far too long") << QByteArray("99999999999999999999999999") << none;
  // Length alone must not refuse a text: the value counts, and here it is 1.
  QTest::newRow("long zeros") << QByteArray("0000000000000000000001") << std::optional<int32_t>(1);
  QTest::newRow("hex") << QByteArray("$400") << std::optional<int32_t>(1024);
  QTest::newRow("hex lower") << QByteArray("$ff") << std::optional<int32_t>(255);
  QTest::newRow("hex mixed") << QByteArray("$aBc") << std::optional<int32_t>(0xABC);
  // Hex gives the 32 bits themselves, not a magnitude: $FFFFFFFF reads as -1 and $80000000 as
  // Min32, although 2147483648 in decimal is refused.
  QTest::newRow("hex all ones") << QByteArray("$FFFFFFFF") << std::optional<int32_t>(-1);
  QTest::newRow("hex top bit") << QByteArray("$80000000") << std::optional<int32_t>(Min32);
  QTest::newRow("hex leading zeros") << QByteArray("$000000001") << std::optional<int32_t>(1);
  QTest::newRow("hex after blanks") << QByteArray("  $10") << std::optional<int32_t>(16);
  QTest::newRow("hex 33 bits") << QByteArray("$100000000") << none;
  QTest::newRow("hex no digits") << QByteArray("$") << none;
  QTest::newRow("hex bad digit") << QByteArray("$1G") << none;
  QTest::newRow("hex with sign") << QByteArray("$-1") << none;
  QTest::newRow("sign before hex") << QByteArray("-$1") << none;
  QTest::newRow("empty") << QByteArray("") << none;
  QTest::newRow("blanks only") << QByteArray("   ") << none;
  QTest::newRow("lone plus") << QByteArray("+") << none;
  QTest::newRow("lone minus") << QByteArray("-") << none;
  QTest::newRow("two signs") << QByteArray("+-1") << none;
  QTest::newRow("sign in middle") << QByteArray("1-2") << none;
  QTest::newRow("trailing blank") << QByteArray("1 ") << none;
  QTest::newRow("blank after sign") << QByteArray("- 1") << none;
  QTest::newRow("letters") << QByteArray("abc") << none;
  QTest::newRow("trailing letter") << QByteArray("12a") << none;
  QTest::newRow("decimal point") << QByteArray("1.5") << none;
  QTest::newRow("tab is no blank") << QByteArray("\t1") << none;
  QTest::newRow("c hex prefix") << QByteArray("0x10") << none;
  // The explicit length 3 keeps the bytes after the NUL; without it the array would end at "1" and
  // parse. The literal is split because "\02" would be read as one octal escape.
  QTest::newRow("embedded nul") << QByteArray("1\0" "2", 3) << none;
}

void TstNumberValue::textToInt32() {
  QFETCH(QByteArray, text);
  QFETCH(std::optional<int32_t>, expected);
  // Passing the size along with the pointer carries an embedded NUL through to the parser.
  QCOMPARE(TextToInt32(std::string_view(text.constData(), text.size())), expected);
}

// Equal limits switch clamping off, so 99 with 5 and 5 stays 99. With inverted limits 10 and 1,
// the value 5 is below the minimum and becomes 10; testing the maximum first would give 1.
void TstNumberValue::clampValue_data() {
  QTest::addColumn<int>("v");
  QTest::addColumn<int>("min");
  QTest::addColumn<int>("max");
  QTest::addColumn<int>("expected");
  QTest::newRow("no limits") << 99 << 0 << 0 << 99;
  QTest::newRow("equal limits are none") << 99 << 5 << 5 << 99;
  QTest::newRow("inside") << 5 << 1 << 10 << 5;
  QTest::newRow("at min") << 1 << 1 << 10 << 1;
  QTest::newRow("at max") << 10 << 1 << 10 << 10;
  QTest::newRow("below") << 0 << 1 << 10 << 1;
  QTest::newRow("above") << 50 << 1 << 10 << 10;
  QTest::newRow("negative range") << -50 << -10 << -1 << -10;
  // Inverted limits: the lower test comes first.
  QTest::newRow("inverted") << 5 << 10 << 1 << 10;
}

void TstNumberValue::clampValue() {
  QFETCH(int, v);
  QFETCH(int, min);
  QFETCH(int, max);
  QFETCH(int, expected);
  QCOMPARE(ClampValue(v, min, max), expected);
}

// A step that leaves the int32_t range stops at its end instead of wrapping, and limits, where
// set, apply to the result.
void TstNumberValue::stepValue_data() {
  QTest::addColumn<int>("v");
  QTest::addColumn<int>("increment");
  QTest::addColumn<bool>("up");
  QTest::addColumn<int>("min");
  QTest::addColumn<int>("max");
  QTest::addColumn<int>("expected");
  QTest::newRow("up") << 1024 << 1 << true << 0 << 0 << 1025;
  QTest::newRow("down") << 1024 << 1 << false << 0 << 0 << 1023;
  QTest::newRow("down below zero") << 0 << 1 << false << 0 << 0 << -1;
  QTest::newRow("bigger increment") << 10 << 5 << true << 0 << 0 << 15;
  QTest::newRow("negative increment") << 10 << -5 << true << 0 << 0 << 5;
  QTest::newRow("up at max limit") << 10 << 1 << true << 1 << 10 << 10;
  QTest::newRow("down at min limit") << 1 << 1 << false << 1 << 10 << 1;
  // One step gives -99, still below the range, so the result is the minimum 1.
  QTest::newRow("up from below limits") << -100 << 1 << true << 1 << 10 << 1;
  QTest::newRow("up at INT32_MAX") << Max32 << 1 << true << 0 << 0 << Max32;
  QTest::newRow("down at INT32_MIN") << Min32 << 1 << false << 0 << 0 << Min32;
  // 0 minus Min32 is 2147483648, one past Max32, so the result stops at Max32. Negating the
  // increment in 32 bits first would overflow.
  QTest::newRow("down by INT32_MIN") << 0 << Min32 << false << 0 << 0 << Max32;
  QTest::newRow("up by INT32_MIN") << -1 << Min32 << true << 0 << 0 << Min32;
  QTest::newRow("huge steps") << Max32 << Max32 << true << 0 << 0 << Max32;
}

void TstNumberValue::stepValue() {
  QFETCH(int, v);
  QFETCH(int, increment);
  QFETCH(bool, up);
  QFETCH(int, min);
  QFETCH(int, max);
  QFETCH(int, expected);
  QCOMPARE(StepValue(v, increment, up, min, max), expected);
}

// Each character has two expected answers, for an enabled and a disabled edit. Digits, signs and
// backspace pass only when enabled, return never, and the other control characters sampled pass in
// both states.
void TstNumberValue::acceptsCharRule_data() {
  QTest::addColumn<int>("ch");
  QTest::addColumn<bool>("enabled");
  QTest::addColumn<bool>("disabled");
  QTest::newRow("0") << int('0') << true << false;
  QTest::newRow("9") << int('9') << true << false;
  QTest::newRow("+") << int('+') << true << false;
  QTest::newRow("-") << int('-') << true << false;
  QTest::newRow("backspace") << 8 << true << false;
  QTest::newRow("return") << 13 << false << false;
  QTest::newRow("nul") << 0 << true << true;
  QTest::newRow("ctrl+c") << 3 << true << true;
  QTest::newRow("escape") << 27 << true << true;
  QTest::newRow("31") << 31 << true << true;
  QTest::newRow("space") << int(' ') << false << false;
  QTest::newRow("full stop") << int('.') << false << false;
  QTest::newRow("comma") << int(',') << false << false;
  QTest::newRow("$") << int('$') << false << false;
  QTest::newRow("a") << int('a') << false << false;
  QTest::newRow("Z") << int('Z') << false << false;
  // The slash and the colon are the ASCII neighbours of 0 and 9, so these two rows catch a digit
  // range that is one too wide.
  QTest::newRow("/ below 0") << int('/') << false << false;
  QTest::newRow(": above 9") << int(':') << false << false;
  QTest::newRow("delete char") << 127 << false << false;
  QTest::newRow("128") << 128 << false << false;
  // As a signed char 0xE9 would be -23 and could pass for a control character in a "below 32"
  // test.
  QTest::newRow("e acute") << 0xE9 << false << false;
  QTest::newRow("255") << 255 << false << false;
}

void TstNumberValue::acceptsCharRule() {
  QFETCH(int, ch);
  QFETCH(bool, enabled);
  QFETCH(bool, disabled);
  QCOMPARE(AcceptsCharRule(static_cast<unsigned char>(ch), true), enabled);
  QCOMPARE(AcceptsCharRule(static_cast<unsigned char>(ch), false), disabled);
}

// The rows agree with font + min(font, system) / 4 + 4 * border + 2 in whole numbers: 13, 16 and 1
// give 13 + 3 + 4 + 2 = 22.
void TstNumberValue::minEditHeightFor_data() {
  QTest::addColumn<int>("font");
  QTest::addColumn<int>("system");
  QTest::addColumn<int>("border");
  QTest::addColumn<int>("expected");
  QTest::newRow("system font larger") << 13 << 16 << 1 << 22;
  QTest::newRow("system font smaller") << 16 << 13 << 1 << 16 + 3 + 4 + 2;
  QTest::newRow("equal") << 16 << 16 << 1 << 16 + 4 + 4 + 2;
  QTest::newRow("thicker border") << 13 << 16 << 2 << 13 + 3 + 8 + 2;
}

void TstNumberValue::minEditHeightFor() {
  QFETCH(int, font);
  QFETCH(int, system);
  QFETCH(int, border);
  QFETCH(int, expected);
  QCOMPARE(MinEditHeightFor(font, system, border), expected);
}

// No application object is created, which suffices because the tests only pass plain values to
// functions.
QTEST_APPLESS_MAIN(TstNumberValue)
#include "tst_numbervalue.moc"
