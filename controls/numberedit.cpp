#include "controls/numberedit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>

#include "controls/numbervalue.h"

namespace {

bool IsKey(const QKeyEvent* event, Qt::KeyboardModifiers modifiers, Qt::Key key) {
  return event->key() == key && (event->modifiers() & ~Qt::KeypadModifier) == modifiers;
}

}  // namespace

TNumberEdit::TNumberEdit(QWidget* parent) : QLineEdit(parent) {
  setText(QStringLiteral("0"));
}

void TNumberEdit::SetEditorEnabled(bool v) {
  FEditorEnabled = v;
  // Dropping text into the edit is pasting by another road.
  setAcceptDrops(v);
}

int32_t TNumberEdit::Value() const {
  return TextToInt32(text().toStdString()).value_or(FMinValue);
}

void TNumberEdit::SetValue(int32_t v) {
  setText(QString::number(ClampValue(v, FMinValue, FMaxValue)));
}

int TNumberEdit::MinEditHeight() const {
  return MinEditHeightFor(QFontMetrics(font()).height(), QFontMetrics(QApplication::font()).height(), 1);
}

bool TNumberEdit::AcceptsChar(char ch) {
  return AcceptsCharRule(static_cast<unsigned char>(ch), FEditorEnabled);
}

void TNumberEdit::StepUp(QObject* /*sender*/) {
  Step(true);
}

void TNumberEdit::StepDown(QObject* /*sender*/) {
  Step(false);
}

void TNumberEdit::Step(bool up) {
  if (isReadOnly())
    Beep();
  else
    SetValue(StepValue(Value(), FIncrement, up, FMinValue, FMaxValue));
}

void TNumberEdit::Cut() {
  if (CanEdit()) cut();
}

void TNumberEdit::Paste() {
  if (CanEdit()) paste();
}

void TNumberEdit::Beep() {
  QApplication::beep();
}

void TNumberEdit::UpdateTextRect() {
  setTextMargins(0, 0, 0, 0);
}

bool TNumberEdit::AcceptsText(const QString& text) {
  // Only 8-bit Latin characters were ever typed into this edit, and none of
  // those above 127 is acceptable, so anything beyond 7 bits is refused.
  return std::all_of(text.begin(), text.end(), [this](QChar c) {
    return c.unicode() < 128 && AcceptsChar(static_cast<char>(c.unicode()));
  });
}

bool TNumberEdit::IsEditingKey(const QKeyEvent* event) const {
  // Keys that change the text without typing a character.
  return event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace ||
         event->matches(QKeySequence::Undo) ||
         event->matches(QKeySequence::Redo) || event->matches(QKeySequence::DeleteStartOfWord) ||
         event->matches(QKeySequence::DeleteEndOfWord) || event->matches(QKeySequence::DeleteEndOfLine) ||
         event->matches(QKeySequence::DeleteCompleteLine);
}

void TNumberEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Return is no character the edit takes, but in a dialog it belongs to the
    // default button, which the dialog presses before the edit could refuse
    // it. Ignoring it here lets QDialog do just that; refusing it with a beep
    // would be wrong, as the key is not lost.
    event->ignore();
    return;
  }
  if (event->key() == Qt::Key_Up)
    StepUp(this);
  else if (event->key() == Qt::Key_Down)
    StepDown(this);

  if (event->matches(QKeySequence::Cut) || IsKey(event, Qt::ShiftModifier, Qt::Key_Delete)) {
    Cut();
    return;
  }
  if (event->matches(QKeySequence::Paste) || IsKey(event, Qt::ShiftModifier, Qt::Key_Insert)) {
    Paste();
    return;
  }
  // Each character is judged on its own; the text as a whole only when it is
  // read as a number. With Control held (and no Alt, which with Control may
  // stand for AltGr) a key is a command that types nothing.
  const bool command =
      (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
  if ((!FEditorEnabled && IsEditingKey(event)) || (!command && !AcceptsText(event->text()))) {
    Beep();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TNumberEdit::inputMethodEvent(QInputMethodEvent* event) {
  // Composed characters (dead keys, compose sequences) obey the same rule as
  // typed ones; the composition itself still ends normally.
  if (AcceptsText(event->commitString())) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  Beep();
  QInputMethodEvent withoutCommit(event->preeditString(), event->attributes());
  QLineEdit::inputMethodEvent(&withoutCommit);
}

void TNumberEdit::focusInEvent(QFocusEvent* event) {
  // A closing context menu hands the focus back; it never left the edit.
  const bool entering =
      event->reason() != Qt::MouseFocusReason && event->reason() != Qt::PopupFocusReason;
  if (entering && !FAutoSelect) {
    // QLineEdit selects everything on Tab by itself; a neutral reason keeps it from doing so.
    QFocusEvent neutral(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&neutral);
    return;
  }
  if (entering) selectAll();
  QLineEdit::focusInEvent(event);
}

void TNumberEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // Opening the context menu is not leaving the edit.
  if (event->reason() == Qt::PopupFocusReason) return;
  const int32_t v = Value();
  if (ClampValue(v, FMinValue, FMaxValue) != v) SetValue(v);
}

void TNumberEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  // Any lower and the edit would no longer show its text.
  if (height() < MinEditHeight())
    resize(width(), MinEditHeight());
  else
    UpdateTextRect();
}

void TNumberEdit::contextMenuEvent(QContextMenuEvent* event) {
  // Qt leaves every entry that changes the text out of a read-only edit's
  // menu; that is exactly the menu an edit that may not be edited needs.
  const bool wasReadOnly = isReadOnly();
  setReadOnly(!CanEdit());
  QMenu* menu = createStandardContextMenu();
  setReadOnly(wasReadOnly);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void TNumberEdit::mouseReleaseEvent(QMouseEvent* event) {
  // On X11 the middle button pastes the selection.
  if (event->button() == Qt::MiddleButton && !CanEdit()) return;
  QLineEdit::mouseReleaseEvent(event);
}
