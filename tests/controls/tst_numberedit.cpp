// TNumberEdit driven the way a user drives it: keys, focus, clipboard, menu.
#include <QtTest>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

#include "controls/numberedit.h"
#include "controls/numbervalue.h"

namespace {

// Drives a number edit through setters, synthetic keys, input method, focus, clipboard and menu
// events, then compares its text, the number read from that text and the count of beeps. For a
// test with a table, QtTest runs the slot ending in _data first and then calls the slot of the
// same name once per row. Tests that depend on focus build a window, wait until it is active, set
// limits and text, and only then focus the edit and send events. The clipboard is shared by the
// whole process, so each test that uses it fills it first.
constexpr int32_t Min32 = std::numeric_limits<int32_t>::min();
constexpr int32_t Max32 = std::numeric_limits<int32_t>::max();

// The beep itself cannot be observed, so the tests count the calls.
class TCountingEdit : public TNumberEdit {
 public:
  using TNumberEdit::TNumberEdit;
  // Never reset. Each test function builds its own edit, so the count compared at the end is the
  // total for one row, as with "3x4y", which expects 2.
  int beeps = 0;

 protected:
  // Does not call the inherited Beep, so a refused key is counted but makes no sound through it.
  void Beep() override { ++beeps; }
};

// A window with the edit and a plain edit before it, to take the focus away.
struct TWindow {
  // Must stay the first member, since the initialisers below pass its address as parent. It also
  // owns both edits, so the two pointers are valid only as long as this struct lives.
  QWidget window;
  QLineEdit* other = new QLineEdit(&window);
  TCountingEdit* edit = new TCountingEdit(&window);

  // Showing and activating are only requests to the window system. A test must still wait with
  // qWaitForWindowActive before it relies on focus, or hasFocus may be false.
  TWindow() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(other);
    layout->addWidget(edit);
    // tabKeySelects counts on a single Tab going from the plain edit to the number edit.
    QWidget::setTabOrder(other, edit);
    window.show();
    window.activateWindow();
  }
};

// Kept in the table as an int, so no metatype has to be declared for it. clipboard() switches on
// the value.
enum TVia { viaControlKey, viaShiftKey, viaMethod };

}  // namespace

// The link between a test and its table is the name alone. Renaming one without the other leaves
// QFETCH with no data, which shows up at run time and not when compiling.
class TstNumberEdit : public QObject {
  Q_OBJECT

 private slots:
  void defaults();
  void properties();
  void stepping_data();
  void stepping();
  void setValue_data();
  void setValue();
  void value_data();
  void value();
  void focusOutClamps_data();
  void focusOutClamps();
  void typing_data();
  void typing();
  void foreignCharacters_data();
  void foreignCharacters();
  void returnReachesDefaultButton();
  void clipboard_data();
  void clipboard();
  void pastedValue_data();
  void pastedValue();
  void contextMenu_data();
  void contextMenu();
  void drops();
  void focusSelects_data();
  void focusSelects();
  void tabKeySelects();
  void resizeSnapsBack_data();
  void resizeSnapsBack();
};

// Both limits start at 0. Equal limits mean no limits, so this is an unrestricted edit and not one
// that can hold only 0.
void TstNumberEdit::defaults() {
  TNumberEdit edit;
  QCOMPARE(edit.text(), QStringLiteral("0"));
  QCOMPARE(edit.Value(), 0);
  QCOMPARE(edit.MinValue(), 0);
  QCOMPARE(edit.MaxValue(), 0);
  QCOMPARE(edit.Increment(), 1);
  QVERIFY(edit.EditorEnabled());
  QVERIFY(edit.AutoSelect());
  QVERIFY(!edit.isReadOnly());
}

void TstNumberEdit::properties() {
  // How the dialogs set it up: no limits, opening at 1024.
  TNumberEdit edit;
  // setProperty returns false for a name that is not a declared property, so these checks catch a
  // property that was renamed or dropped even though the C++ setters still compile.
  QVERIFY(edit.setProperty("MinValue", 0));
  QVERIFY(edit.setProperty("MaxValue", 0));
  // Set while the limits are 0 and 0, so 1024 is not clamped. Under the limits 3 to 9 set further
  // down it would be expected to become 9.
  QVERIFY(edit.setProperty("Value", 1024));
  QCOMPARE(edit.text(), QStringLiteral("1024"));
  QCOMPARE(edit.property("Value").toInt(), 1024);

  QVERIFY(edit.setProperty("MinValue", 3));
  QVERIFY(edit.setProperty("MaxValue", 9));
  QVERIFY(edit.setProperty("Increment", 2));
  QVERIFY(edit.setProperty("EditorEnabled", false));
  QVERIFY(edit.setProperty("AutoSelect", false));
  // Read back through the getters and again through the property names, so a property tied to the
  // wrong getter is noticed.
  QCOMPARE(edit.MinValue(), 3);
  QCOMPARE(edit.MaxValue(), 9);
  QCOMPARE(edit.Increment(), 2);
  QVERIFY(!edit.EditorEnabled());
  QVERIFY(!edit.AutoSelect());
  QCOMPARE(edit.property("MinValue").toInt(), 3);
  QCOMPARE(edit.property("MaxValue").toInt(), 9);
  QCOMPARE(edit.property("Increment").toInt(), 2);
  QCOMPARE(edit.property("EditorEnabled").toBool(), false);
  QCOMPARE(edit.property("AutoSelect").toBool(), false);
}

// Each expected text follows one rule: read the number, or take MinValue if there is none, add or
// subtract the increment, then clamp to the limits or, without limits, to the int32_t range.
void TstNumberEdit::stepping_data() {
  QTest::addColumn<int>("min");
  QTest::addColumn<int>("max");
  QTest::addColumn<int>("increment");
  QTest::addColumn<bool>("editorEnabled");
  QTest::addColumn<bool>("readOnly");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<bool>("autoRepeat");
  QTest::addColumn<QString>("expected");
  QTest::addColumn<int>("beeps");

  // Plain ints, because the key and modifiers columns are declared as int.
  const int up = Qt::Key_Up, down = Qt::Key_Down, none = Qt::NoModifier;
  QTest::newRow("up") << 0 << 0 << 1 << true << false << "1024" << up << none << false << "1025" << 0;
  QTest::newRow("down") << 0 << 0 << 1 << true << false << "1024" << down << none << false << "1023" << 0;
  // Empty text counts as no number, so the step starts at MinValue, here 0, and gives 1 or -1.
  QTest::newRow("empty up") << 0 << 0 << 1 << true << false << "" << up << none << false << "1" << 0;
  QTest::newRow("empty down") << 0 << 0 << 1 << true << false << "" << down << none << false << "-1" << 0;
  QTest::newRow("no number starts at MinValue")
      << 3 << 9 << 1 << true << false << "abc" << up << none << false << "4" << 0;
  // $400 is 4 * 256 = 1024. The result 1025 is written in decimal, so a step does not keep the hex
  // notation.
  QTest::newRow("hex text") << 0 << 0 << 1 << true << false << "$400" << up << none << false << "1025" << 0;
  QTest::newRow("increment") << 0 << 0 << 5 << true << false << "10" << down << none << false << "5" << 0;
  // Stepping against a limit leaves the text alone and is silent, unlike a step on a read-only
  // edit.
  QTest::newRow("at max limit") << 1 << 10 << 1 << true << false << "10" << up << none << false << "10" << 0;
  QTest::newRow("at min limit") << 1 << 10 << 1 << true << false << "1" << down << none << false << "1" << 0;
  // 50 - 1 = 49 is still above the maximum, so a single step lands on 10 and not on 49.
  QTest::newRow("above limits steps down inside")
      << 1 << 10 << 1 << true << false << "50" << down << none << false << "10" << 0;
  // Even without limits the result must stop at the end of the int32_t range instead of wrapping
  // round to the other sign.
  QTest::newRow("at INT32_MAX") << 0 << 0 << 1 << true << false << "2147483647" << up << none << false
                                << "2147483647" << 0;
  QTest::newRow("at INT32_MIN") << 0 << 0 << 1 << true << false << "-2147483648" << down << none << false
                                << "-2147483648" << 0;
  // -5 - 2147483647 = -2147483652, which is 4 below the smallest int32_t. The sum therefore has to
  // be made in a wider type or checked before it is stored.
  QTest::newRow("huge increment") << 0 << 0 << Max32 << true << false << "-5" << down << none << false
                                  << "-2147483648" << 0;
  QTest::newRow("modifiers ignored") << 0 << 0 << 1 << true << false << "7" << up
                                     << int(Qt::ShiftModifier | Qt::ControlModifier) << false << "8" << 0;
  QTest::newRow("auto-repeat") << 0 << 0 << 1 << true << false << "7" << up << none << true << "8" << 0;
  // Disabling the editor stops typing but not the arrow keys. Only read-only blocks stepping, and
  // then each attempt beeps once.
  QTest::newRow("editor disabled") << 0 << 0 << 1 << false << false << "7" << up << none << false << "8"
                                   << 0;
  QTest::newRow("read-only up") << 0 << 0 << 1 << true << true << "7" << up << none << false << "7" << 1;
  QTest::newRow("read-only down") << 0 << 0 << 1 << true << true << "7" << down << none << false << "7"
                                  << 1;
}

// The edit is never shown: sendEvent delivers the key straight to it, so neither focus nor an
// active window is needed.
void TstNumberEdit::stepping() {
  QFETCH(int, min);
  QFETCH(int, max);
  QFETCH(int, increment);
  QFETCH(bool, editorEnabled);
  QFETCH(bool, readOnly);
  QFETCH(QString, text);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(bool, autoRepeat);
  QFETCH(QString, expected);
  QFETCH(int, beeps);

  TCountingEdit edit;
  edit.SetMinValue(min);
  edit.SetMaxValue(max);
  edit.SetIncrement(increment);
  edit.SetEditorEnabled(editorEnabled);
  edit.setReadOnly(readOnly);
  // Set after the limits and not clamped by them, which lets a row start from 50 with limits 1 to
  // 10. It also works on a read-only edit.
  edit.setText(text);
  // Built by hand because the last argument marks the press as an auto-repeat, which
  // QTest::keyClick has no parameter for.
  QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(), autoRepeat);
  QApplication::sendEvent(&edit, &press);
  QCOMPARE(edit.text(), expected);
  QCOMPARE(edit.beeps, beeps);
}

void TstNumberEdit::setValue_data() {
  QTest::addColumn<int>("min");
  QTest::addColumn<int>("max");
  QTest::addColumn<int>("value");
  QTest::addColumn<QString>("expected");
  QTest::newRow("above limits") << 0 << 10 << 99 << "10";
  QTest::newRow("below limits") << 5 << 10 << -3 << "5";
  // Limits of 5 and 5 do not pin the value to 5. Equal limits switch clamping off, so 99 stays.
  QTest::newRow("equal limits are none") << 5 << 5 << 99 << "99";
  QTest::newRow("negative") << 0 << 0 << -42 << "-42";
  QTest::newRow("INT32_MIN") << 0 << 0 << Min32 << "-2147483648";
  QTest::newRow("INT32_MAX") << 0 << 0 << Max32 << "2147483647";
}

void TstNumberEdit::setValue() {
  QFETCH(int, min);
  QFETCH(int, max);
  QFETCH(int, value);
  QFETCH(QString, expected);
  TNumberEdit edit;
  // The limits go in before the value, as SetValue is expected to clamp against those in force
  // when it is called.
  edit.SetMinValue(min);
  edit.SetMaxValue(max);
  edit.SetValue(value);
  QCOMPARE(edit.text(), expected);
}

void TstNumberEdit::value_data() {
  QTest::addColumn<int>("min");
  QTest::addColumn<int>("max");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("expected");
  QTest::newRow("number") << 0 << 0 << "1024" << 1024;
  QTest::newRow("hex") << 0 << 0 << "$400" << 1024;
  QTest::newRow("leading blank") << 0 << 0 << " 12" << 12;
  // Reading does not clamp: Value() reports 50 although the maximum is 10. Pulling the text back
  // inside the limits is left to stepping and to losing the focus.
  QTest::newRow("outside limits, read as is") << 1 << 10 << "50" << 50;
  QTest::newRow("letters give MinValue") << 3 << 9 << "abc" << 3;
  QTest::newRow("lone sign gives MinValue") << 1 << 10 << "-" << 1;
  // A blank is accepted before the number but not after it. The equal limits 7 and 7 switch off
  // clamping, yet MinValue still serves as the fallback.
  QTest::newRow("trailing blank gives MinValue") << 7 << 7 << "12 " << 7;
  // One more than the largest int32_t. It counts as no number at all, so the result is -4, neither
  // wrapped nor cut to the maximum.
  QTest::newRow("too big gives MinValue") << -4 << 0 << "2147483648" << -4;
  QTest::newRow("non-Latin gives MinValue") << 2 << 5 << QString::fromUtf8("١٢") << 2;
}

void TstNumberEdit::value() {
  QFETCH(int, min);
  QFETCH(int, max);
  QFETCH(QString, text);
  QFETCH(int, expected);
  TNumberEdit edit;
  edit.SetMinValue(min);
  edit.SetMaxValue(max);
  edit.setText(text);
  QCOMPARE(edit.Value(), expected);
  // Asking for the value must not rewrite the text, even when the text could not be read.
  QCOMPARE(edit.text(), text);
}

void TstNumberEdit::focusOutClamps_data() {
  QTest::addColumn<int>("min");
  QTest::addColumn<int>("max");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("expected");
  QTest::addColumn<int>("value");
  QTest::newRow("above limits") << 1 << 10 << "50" << "10" << 10;
  QTest::newRow("below limits") << 1 << 10 << "0" << "1" << 1;
  // "+07" reads as 7, which is inside 1 to 10, so the text is kept as typed and not tidied to "7".
  QTest::newRow("inside limits untouched") << 1 << 10 << "+07" << "+07" << 7;
  QTest::newRow("lone minus untouched") << 1 << 10 << "-" << "-" << 1;
  // The number does not fit an int32_t, so it counts as unreadable and not as above the maximum.
  // The text stays, and Value() falls back to 1.
  QTest::newRow("overflowing text untouched") << 1 << 10 << "99999999999" << "99999999999" << 1;
  // Made only of characters that may be typed, yet not a number, so Value() gives MinValue, here
  // 0.
  QTest::newRow("no limits") << 0 << 0 << "-+5" << "-+5" << 0;
  QTest::newRow("equal limits") << 5 << 5 << "50" << "50" << 50;
}

void TstNumberEdit::focusOutClamps() {
  QFETCH(int, min);
  QFETCH(int, max);
  QFETCH(QString, typed);
  QFETCH(QString, expected);
  QFETCH(int, value);

  TWindow w;
  QVERIFY(QTest::qWaitForWindowActive(&w.window));
  w.edit->SetMinValue(min);
  w.edit->SetMaxValue(max);
  w.edit->setFocus(Qt::OtherFocusReason);
  QVERIFY(w.edit->hasFocus());
  // A new edit holds "0". Clearing it makes the comparison with the typed text hold whether or not
  // the focus selected that text.
  w.edit->clear();
  QTest::keyClicks(w.edit, typed);
  // No clamping happens during typing: "50" must still stand here with a maximum of 10, and
  // becomes "10" once the focus moves to the other edit.
  QCOMPARE(w.edit->text(), typed);
  w.other->setFocus(Qt::TabFocusReason);
  QVERIFY(!w.edit->hasFocus());
  QCOMPARE(w.edit->text(), expected);
  QCOMPARE(w.edit->Value(), value);
  QCOMPARE(w.edit->beeps, 0);
}

// The beeps column is the total for the whole key sequence, not for its last key.
void TstNumberEdit::typing_data() {
  QTest::addColumn<bool>("editorEnabled");
  QTest::addColumn<bool>("readOnly");
  QTest::addColumn<QTestEventList>("keys");
  QTest::addColumn<QString>("expected");
  QTest::addColumn<int>("beeps");

  // Every row starts from the text "12" with the caret at its end.
  auto clicks = [](const QString& s) {
    QTestEventList list;
    list.addKeyClicks(s);
    return list;
  };
  // For keys that are not plain text, such as Home or Delete, and for keys held with a modifier.
  auto keys = [](std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> ks) {
    QTestEventList list;
    for (const auto& [key, modifiers] : ks) list.addKeyClick(key, modifiers);
    return list;
  };
  const Qt::KeyboardModifiers none = Qt::NoModifier;

  QTest::newRow("digits") << true << false << clicks("34") << "1234" << 0;
  // Typing is filtered character by character, not by whether the result is a number, so "12+-" is
  // allowed to stand.
  QTest::newRow("signs at the end") << true << false << clicks("+-") << "12+-" << 0;
  QTest::newRow("sign at the start") << true << false
                                     << keys({{Qt::Key_Home, none}, {Qt::Key_Minus, none}}) << "-12" << 0;
  QTest::newRow("letter") << true << false << clicks("a") << "12" << 1;
  QTest::newRow("capital") << true << false << clicks("E") << "12" << 1;
  QTest::newRow("space") << true << false << clicks(" ") << "12" << 1;
  QTest::newRow("full stop") << true << false << clicks(".") << "12" << 1;
  QTest::newRow("comma") << true << false << clicks(",") << "12" << 1;
  // A dollar cannot be typed, although Value() understands "$400". Hex text gets in by setText or
  // by pasting.
  QTest::newRow("dollar") << true << false << clicks("$") << "12" << 1;
  // The digits go in and each letter is dropped with its own beep: 12, 123, beep, 1234, beep.
  QTest::newRow("letters between digits") << true << false << clicks("3x4y") << "1234" << 2;
  QTest::newRow("backspace") << true << false << keys({{Qt::Key_Backspace, none}}) << "1" << 0;
  QTest::newRow("delete") << true << false << keys({{Qt::Key_Home, none}, {Qt::Key_Delete, none}})
                          << "2" << 0;
  QTest::newRow("return") << true << false << keys({{Qt::Key_Return, none}}) << "12" << 0;
  QTest::newRow("keypad enter") << true << false << keys({{Qt::Key_Enter, Qt::KeypadModifier}}) << "12"
                                << 0;
  QTest::newRow("escape") << true << false << keys({{Qt::Key_Escape, none}}) << "12" << 0;
  // A combination with Control is not taken for a typed letter, so it neither inserts anything nor
  // beeps.
  QTest::newRow("control and a letter") << true << false << keys({{Qt::Key_B, Qt::ControlModifier}})
                                        << "12" << 0;
  QTest::newRow("select all then digit")
      << true << false << keys({{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_5, none}}) << "5" << 0;

  QTest::newRow("disabled: digit") << false << false << clicks("3") << "12" << 1;
  QTest::newRow("disabled: signs") << false << false << clicks("+-") << "12" << 2;
  QTest::newRow("disabled: letter") << false << false << clicks("a") << "12" << 1;
  QTest::newRow("disabled: backspace") << false << false << keys({{Qt::Key_Backspace, none}}) << "12"
                                       << 1;
  // Home moves the caret silently even in a disabled editor, so the one beep belongs to Delete.
  QTest::newRow("disabled: delete") << false << false
                                    << keys({{Qt::Key_Home, none}, {Qt::Key_Delete, none}}) << "12" << 1;
  // typing() fills the edit with setText, which leaves nothing to undo. The beep shows that the
  // key itself is refused.
  QTest::newRow("disabled: undo") << false << false << keys({{Qt::Key_Z, Qt::ControlModifier}}) << "12"
                                  << 1;
  QTest::newRow("disabled: delete word")
      << false << false << keys({{Qt::Key_Backspace, Qt::ControlModifier}}) << "12" << 1;
  QTest::newRow("disabled: caret keys") << false << false
                                        << keys({{Qt::Key_Left, none}, {Qt::Key_Home, none}}) << "12" << 0;
  QTest::newRow("disabled: select all") << false << false << keys({{Qt::Key_A, Qt::ControlModifier}})
                                        << "12" << 0;
  QTest::newRow("disabled: return") << false << false << keys({{Qt::Key_Return, none}}) << "12" << 0;

  // On a read-only edit a digit passes the character filter and is then ignored silently, while a
  // letter still beeps. A disabled editor beeps for both.
  QTest::newRow("read-only: digit") << true << true << clicks("3") << "12" << 0;
  QTest::newRow("read-only: letter") << true << true << clicks("a") << "12" << 1;
}

void TstNumberEdit::typing() {
  QFETCH(bool, editorEnabled);
  QFETCH(bool, readOnly);
  QFETCH(QTestEventList, keys);
  QFETCH(QString, expected);
  QFETCH(int, beeps);

  TWindow w;
  QVERIFY(QTest::qWaitForWindowActive(&w.window));
  w.edit->setText(QStringLiteral("12"));
  w.edit->SetEditorEnabled(editorEnabled);
  w.edit->setReadOnly(readOnly);
  w.edit->setFocus(Qt::MouseFocusReason);
  // Puts the caret at the end and drops any selection. With "12" selected, typing "34" would give
  // "34" instead of "1234".
  w.edit->end(false);
  keys.simulate(w.edit);
  QCOMPARE(w.edit->text(), expected);
  QCOMPARE(w.edit->beeps, beeps);
}

void TstNumberEdit::foreignCharacters_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("viaInputMethod");
  QTest::addColumn<QString>("expected");
  QTest::addColumn<int>("beeps");
  QTest::newRow("key: e acute") << QString::fromUtf8("é") << false << "12" << 1;
  QTest::newRow("key: non-breaking space") << QString::fromUtf8("\u00a0") << false << "12" << 1;
  QTest::newRow("key: Arabic digit") << QString::fromUtf8("٣") << false << "12" << 1;
  QTest::newRow("key: CJK") << QString::fromUtf8("中") << false << "12" << 1;
  // One key event can carry several characters. They are judged together: "34" goes in whole,
  // while "3a" is refused whole with one beep, so its 3 does not get in either.
  QTest::newRow("key: two digits at once") << "34" << false << "1234" << 0;
  QTest::newRow("key: digit and letter at once") << "3a" << false << "12" << 1;
  QTest::newRow("composed digit") << "3" << true << "123" << 0;
  QTest::newRow("composed e acute") << QString::fromUtf8("é") << true << "12" << 1;
  QTest::newRow("composed letter") << "a" << true << "12" << 1;
}

void TstNumberEdit::foreignCharacters() {
  QFETCH(QString, text);
  QFETCH(bool, viaInputMethod);
  QFETCH(QString, expected);
  QFETCH(int, beeps);

  TWindow w;
  QVERIFY(QTest::qWaitForWindowActive(&w.window));
  w.edit->setText(QStringLiteral("12"));
  w.edit->setFocus(Qt::MouseFocusReason);
  w.edit->end(false);
  // Composed text arrives as a commit string and not as a key press, so a filter on key presses
  // alone would let the letters of these rows through.
  if (viaInputMethod) {
    QInputMethodEvent compose;
    compose.setCommitString(text);
    QApplication::sendEvent(w.edit, &compose);
  } else {
    // Key_unknown leaves the text as the only thing to judge by. A click is a press and a release,
    // and the expected single beep means the release must not be counted as well.
    QTest::sendKeyEvent(QTest::Click, w.edit, Qt::Key_unknown, text, Qt::NoModifier);
  }
  QCOMPARE(w.edit->text(), expected);
  QCOMPARE(w.edit->beeps, beeps);
}

// The edit has to let Return and Enter through to its parent: the dialog clicks the default button
// only if the key event reaches it.
void TstNumberEdit::returnReachesDefaultButton() {
  QDialog dialog;
  auto* edit = new TCountingEdit(&dialog);
  auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(edit);
  layout->addWidget(ok);
  ok->setDefault(true);
  edit->SetValue(1024);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  edit->setFocus();
  QSignalSpy clicked(ok, &QPushButton::clicked);

  QTest::keyClick(edit, Qt::Key_Return);
  QCOMPARE(clicked.count(), 1);
  // The spy's count keeps growing, so the second key must bring it to 2. QDialog accepts Enter
  // together with the keypad modifier, as a real keypad sends it.
  QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
  QCOMPARE(clicked.count(), 2);
  QCOMPARE(edit->text(), QStringLiteral("1024"));
  QCOMPARE(edit->beeps, 0);
}

void TstNumberEdit::clipboard_data() {
  QTest::addColumn<bool>("cut");
  QTest::addColumn<int>("via");
  QTest::addColumn<bool>("editorEnabled");
  QTest::addColumn<bool>("readOnly");

  const std::pair<const char*, TVia> vias[] = {
      {"control key", viaControlKey}, {"shift key", viaShiftKey}, {"method", viaMethod}};
  // Gives 2 * 3 * 3 = 18 rows: cut and paste, each by three routes, each in three states of the
  // edit.
  for (bool cut : {true, false}) {
    for (const auto& [viaName, via] : vias) {
      const QByteArray name = QByteArray(cut ? "cut" : "paste") + " by " + viaName;
      QTest::newRow(name + ", editable") << cut << int(via) << true << false;
      QTest::newRow(name + ", editor disabled") << cut << int(via) << false << false;
      QTest::newRow(name + ", read-only") << cut << int(via) << true << true;
    }
  }
}

void TstNumberEdit::clipboard() {
  QFETCH(bool, cut);
  QFETCH(int, via);
  QFETCH(bool, editorEnabled);
  QFETCH(bool, readOnly);

  TWindow w;
  QVERIFY(QTest::qWaitForWindowActive(&w.window));
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Not a number on purpose. After a refused cut it shows that the clipboard was left alone, and
  // after a paste it shows that pasted text is not filtered as typed text is.
  clipboard->setText(QStringLiteral("abc"));
  w.edit->setText(QStringLiteral("1234"));
  w.edit->SetEditorEnabled(editorEnabled);
  w.edit->setReadOnly(readOnly);
  w.edit->setFocus(Qt::OtherFocusReason);
  // With everything selected a cut empties the edit and a paste replaces "1234" instead of adding
  // to it.
  w.edit->selectAll();

  switch (via) {
    case viaControlKey:
      QTest::keyClick(w.edit, cut ? Qt::Key_X : Qt::Key_V, Qt::ControlModifier);
      break;
    case viaShiftKey:
      // The older shortcuts: Shift+Delete cuts and Shift+Insert pastes.
      QTest::keyClick(w.edit, cut ? Qt::Key_Delete : Qt::Key_Insert, Qt::ShiftModifier);
      break;
    case viaMethod:
      if (cut)
        w.edit->Cut();
      else
        w.edit->Paste();
      break;
  }

  const bool allowed = editorEnabled && !readOnly;
  // A refused cut must fail as a whole. Copying to the clipboard without removing the text would
  // already change "abc" to "1234".
  if (!allowed) {
    QCOMPARE(w.edit->text(), QStringLiteral("1234"));
    QCOMPARE(clipboard->text(), QStringLiteral("abc"));
  } else if (cut) {
    QCOMPARE(w.edit->text(), QString());
    QCOMPARE(clipboard->text(), QStringLiteral("1234"));
  } else {
    QCOMPARE(w.edit->text(), QStringLiteral("abc"));
  }
  // Refused cuts and pastes are silent by every route, while a refused digit or undo in a disabled
  // editor beeps.
  QCOMPARE(w.edit->beeps, 0);
}

void TstNumberEdit::pastedValue_data() {
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<int>("value");
  QTest::newRow("letters, unfiltered") << "abc" << 3;
  QTest::newRow("hex") << "$400" << 1024;
  // The blank after the 5 makes the text unreadable, so the value is MinValue, 3, and not 5.
  QTest::newRow("blanks around") << " 5 " << 3;
}

void TstNumberEdit::pastedValue() {
  QFETCH(QString, pasted);
  QFETCH(int, value);
  TCountingEdit edit;
  edit.SetMinValue(3);
  edit.SetMaxValue(3000);
  QGuiApplication::clipboard()->setText(pasted);
  // Selects the initial "0" so that the paste replaces it. Otherwise the text would be a mix of
  // "0" and the pasted characters.
  edit.selectAll();
  edit.Paste();
  QCOMPARE(edit.text(), pasted);
  QCOMPARE(edit.Value(), value);
  QCOMPARE(edit.beeps, 0);
}

void TstNumberEdit::contextMenu_data() {
  QTest::addColumn<bool>("editorEnabled");
  QTest::addColumn<bool>("readOnly");
  QTest::addColumn<QStringList>("enabled");
  // Nothing to undo yet, so Undo and Redo stay disabled even when editable.
  const QStringList all{"Cut", "Copy", "Paste", "Delete", "Select All"};
  // The entries that do not change the text. The lists are compared in order, so they must follow
  // the order of the menu.
  const QStringList harmless{"Copy", "Select All"};
  QTest::newRow("editable") << true << false << all;
  QTest::newRow("editor disabled") << false << false << harmless;
  QTest::newRow("read-only") << true << true << harmless;
}

void TstNumberEdit::contextMenu() {
  QFETCH(bool, editorEnabled);
  QFETCH(bool, readOnly);
  QFETCH(QStringList, enabled);

  TWindow w;
  QVERIFY(QTest::qWaitForWindowActive(&w.window));
  // Paste is enabled only when the clipboard has text to offer.
  QGuiApplication::clipboard()->setText(QStringLiteral("5"));
  w.edit->setText(QStringLiteral("1234"));
  w.edit->SetEditorEnabled(editorEnabled);
  w.edit->setReadOnly(readOnly);
  w.edit->setFocus(Qt::OtherFocusReason);
  // Cut, Copy and Delete need a selection, and Select All is enabled only while some text is still
  // unselected, so exactly half of "1234" is selected.
  w.edit->setSelection(0, 2);

  QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5), w.edit->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(w.edit, &request);
  // Works only if the menu opens without blocking: sendEvent has to return while the menu is still
  // up, or the test would hang there.
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu);
  QStringList found;
  // An entry's text may hold a mnemonic mark and, after a tab, its shortcut. "Cu&t", a tab and
  // "Ctrl+X" is reduced to "Cut".
  for (QAction* action : menu->actions()) {
    // Qt 6.4 names its entries by their (here untranslated) text only.
    if (action->isEnabled() && !action->isSeparator())
      found << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
  }
  // Closed before the comparison, because a failing QCOMPARE returns at once and would leave the
  // popup open for the tests that follow.
  menu->close();
  QCOMPARE(found, enabled);
  // The menu came and went without the edit losing its text or selection.
  QCOMPARE(w.edit->text(), QStringLiteral("1234"));
  QCOMPARE(w.edit->selectedText(), QStringLiteral("12"));
}

// Dropped text would be another way round a disabled editor, so acceptDrops must follow
// EditorEnabled in both directions.
void TstNumberEdit::drops() {
  TNumberEdit edit;
  QVERIFY(edit.acceptDrops());
  edit.SetEditorEnabled(false);
  QVERIFY(!edit.acceptDrops());
  edit.SetEditorEnabled(true);
  QVERIFY(edit.acceptDrops());
}

void TstNumberEdit::focusSelects_data() {
  QTest::addColumn<int>("reason");
  QTest::addColumn<bool>("autoSelect");
  QTest::addColumn<bool>("selected");
  const std::pair<const char*, Qt::FocusReason> entering[] = {
      {"tab", Qt::TabFocusReason},
      {"backtab", Qt::BacktabFocusReason},
      {"shortcut", Qt::ShortcutFocusReason},
      {"window activated", Qt::ActiveWindowFocusReason},
      {"other", Qt::OtherFocusReason}};
  for (const auto& [name, reason] : entering) {
    QTest::newRow(name) << int(reason) << true << true;
    QTest::newRow(QByteArray(name) + ", no AutoSelect") << int(reason) << false << false;
  }
  // A mouse click sets the caret itself, and a closing menu must give back the selection it found,
  // so neither reason selects everything even with AutoSelect on.
  QTest::newRow("mouse") << int(Qt::MouseFocusReason) << true << false;
  QTest::newRow("menu closed") << int(Qt::PopupFocusReason) << true << false;
}

void TstNumberEdit::focusSelects() {
  QFETCH(int, reason);
  QFETCH(bool, autoSelect);
  QFETCH(bool, selected);

  TWindow w;
  QVERIFY(QTest::qWaitForWindowActive(&w.window));
  // The edit must not have the focus yet, since setFocus on a widget that already has it sends no
  // focus event and the reason would go untested.
  w.other->setFocus(Qt::OtherFocusReason);
  w.edit->SetAutoSelect(autoSelect);
  w.edit->setText(QStringLiteral("1024"));
  // Leaves a caret and no selection, so any selection found below was made by gaining the focus.
  w.edit->setCursorPosition(1);
  w.edit->setFocus(Qt::FocusReason(reason));
  QVERIFY(w.edit->hasFocus());
  QCOMPARE(w.edit->selectedText(), selected ? QStringLiteral("1024") : QString());
}

void TstNumberEdit::tabKeySelects() {
  TWindow w;
  QVERIFY(QTest::qWaitForWindowActive(&w.window));
  w.edit->setText(QStringLiteral("1024"));
  w.other->setFocus(Qt::OtherFocusReason);
  // Here the focus travels by a real key and the tab order, so the reason comes from Qt and not
  // from the test as in focusSelects.
  QTest::keyClick(w.other, Qt::Key_Tab);
  QVERIFY(w.edit->hasFocus());
  QCOMPARE(w.edit->selectedText(), QStringLiteral("1024"));

  // A click puts the caret where it lands instead.
  w.other->setFocus(Qt::OtherFocusReason);
  // Two pixels from the right edge, at half height, so the click falls inside the edit.
  QTest::mouseClick(w.edit, Qt::LeftButton, Qt::NoModifier, QPoint(w.edit->width() - 2, w.edit->height() / 2));
  QVERIFY(w.edit->hasFocus());
  QVERIFY(!w.edit->hasSelectedText());
}

void TstNumberEdit::resizeSnapsBack_data() {
  QTest::addColumn<bool>("shown");
  QTest::addColumn<int>("below");  // how far below MinEditHeight, negative is above
  QTest::addColumn<bool>("snaps");
  // A visible edit hears of the resize at once and a hidden one only when shown, so both orders
  // are tried with the same four heights.
  for (bool shown : {false, true}) {
    const QByteArray state = shown ? "shown, " : "hidden, ";
    QTest::newRow(state + "far too low") << shown << 15 << true;
    QTest::newRow(state + "one too low") << shown << 1 << true;
    QTest::newRow(state + "exactly") << shown << 0 << false;
    QTest::newRow(state + "taller") << shown << -20 << false;
  }
}

void TstNumberEdit::resizeSnapsBack() {
  QFETCH(bool, shown);
  QFETCH(int, below);
  QFETCH(bool, snaps);

  // A top-level edit, so that no layout has a say in its height.
  TNumberEdit edit;
  // resize() never goes below a widget's minimum size. With that at 0, the height can only be
  // corrected by the edit itself.
  edit.setMinimumSize(0, 0);
  if (shown) {
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
  }
  const int min = edit.MinEditHeight();
  // Keeps the requested height at 1 or more, so that the far too low row asks for a real size.
  QVERIFY(min > below);
  // If the minimum were 22, the rows would ask for 7, 21, 22 and 42 and expect 22, 22, 22 and 42.
  edit.resize(80, min - below);
  if (!shown) {
    // A hidden widget hears of its size when it is shown.
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
  }
  // Only the height may snap back. The width has to stay as requested.
  QCOMPARE(edit.width(), 80);
  QCOMPARE(edit.height(), snaps ? min : min - below);
}

// Supplies a main() that creates the application object before any test runs, which widgets and
// the clipboard need.
QTEST_MAIN(TstNumberEdit)
#include "tst_numberedit.moc"
