// The chat input: a plain text edit that holds at most a given number of
// characters. What is pasted, dropped or typed beyond that never enters the
// document: laying out a huge text is itself what holds the window up, so the
// text is cut before it is inserted, never after.
#pragma once

#include <QPlainTextEdit>
#include <algorithm>

class TChatInput : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TChatInput(QWidget* parent = nullptr);

  // At most this many characters (UTF-16 units, as QString counts them).
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int length) { maxLength_ = std::max(0, length); }

 signals:
  // A paste or a drop was cut: `kept` of its characters went in.
  void PasteCut(int kept);

 protected:
  void insertFromMimeData(const QMimeData* source) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  // How many characters may still go in where the selection is.
  int room() const;
  // `text` cut to the room there is, never inside a surrogate pair.
  QString fitted(const QString& text) const;

  int maxLength_ = 1 << 30;
};
