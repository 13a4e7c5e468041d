#include "controls/chatinput.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

TChatInput::TChatInput(QWidget* parent) : QPlainTextEdit(parent) {}

int TChatInput::room() const {
  const QTextCursor cursor = textCursor();
  // The document counts the paragraph separator at its end as a character.
  const int held = document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
  return std::max(0, maxLength_ - held);
}

QString TChatInput::fitted(const QString& text) const {
  const int fits = room();
  if (text.size() <= fits) return text;
  QString cut = text.left(fits);
  if (!cut.isEmpty() && cut.back().isHighSurrogate()) cut.chop(1);
  return cut;
}

void TChatInput::insertFromMimeData(const QMimeData* source) {
  // Plain text only, as QPlainTextEdit itself takes it; asked for once.
  if (!source || !source->hasText()) return;
  const QString text = source->text();
  const QString cut = fitted(text);
  textCursor().insertText(cut);
  ensureCursorVisible();
  if (cut.size() < text.size()) emit PasteCut(cut.size());
}

void TChatInput::keyPressEvent(QKeyEvent* event) {
  // A typed character that does not fit is refused, as a full line edit does;
  // keys without text (arrows, Backspace, shortcuts such as Ctrl+V) go on.
  const QString text = event->text();
  if (!text.isEmpty() && text.front().isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) &&
      fitted(text).size() < text.size()) {
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void TChatInput::inputMethodEvent(QInputMethodEvent* event) {
  const QString commit = event->commitString();
  const QString cut = fitted(commit);
  if (cut.size() == commit.size()) return QPlainTextEdit::inputMethodEvent(event);
  QInputMethodEvent shortened(event->preeditString(), event->attributes());
  shortened.setCommitString(cut, event->replacementStart(), event->replacementLength());
  QPlainTextEdit::inputMethodEvent(&shortened);
}
