// A single-line edit for a whole number: only digits and signs can be typed,
// the up and down arrow keys step the value, and a value outside the limits is
// pulled back inside when the focus leaves.
#pragma once

#include <QLineEdit>
#include <cstdint>

class TNumberEdit : public QLineEdit {
  Q_OBJECT
  Q_PROPERTY(int MinValue READ MinValue WRITE SetMinValue)
  Q_PROPERTY(int MaxValue READ MaxValue WRITE SetMaxValue)
  Q_PROPERTY(int Increment READ Increment WRITE SetIncrement)
  Q_PROPERTY(bool EditorEnabled READ EditorEnabled WRITE SetEditorEnabled)
  Q_PROPERTY(int Value READ Value WRITE SetValue)
  Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE SetAutoSelect)

 public:
  explicit TNumberEdit(QWidget* parent = nullptr);

  // MinValue == MaxValue means the value has no limits.
  int32_t MinValue() const { return FMinValue; }
  void SetMinValue(int32_t v) { FMinValue = v; }
  int32_t MaxValue() const { return FMaxValue; }
  void SetMaxValue(int32_t v) { FMaxValue = v; }
  int32_t Increment() const { return FIncrement; }
  void SetIncrement(int32_t v) { FIncrement = v; }
  // Off: the text can only be changed by stepping.
  bool EditorEnabled() const { return FEditorEnabled; }
  void SetEditorEnabled(bool v);
  // The text as a number, MinValue when it is none.
  int32_t Value() const;
  void SetValue(int32_t v);
  // Select the whole text when the focus arrives other than by a mouse click.
  bool AutoSelect() const { return FAutoSelect; }
  void SetAutoSelect(bool v) { FAutoSelect = v; }

  int MinEditHeight() const;

  virtual bool AcceptsChar(char ch);
  virtual void StepUp(QObject* sender);
  virtual void StepDown(QObject* sender);

 public slots:
  // QLineEdit::cut and paste cannot be overridden; these honour the editor's state.
  void Cut();
  void Paste();

 protected:
  virtual void Beep();
  void UpdateTextRect();

  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool CanEdit() const { return FEditorEnabled && !isReadOnly(); }
  void Step(bool up);
  bool AcceptsText(const QString& text);
  bool IsEditingKey(const QKeyEvent* event) const;

  int32_t FMinValue = 0;
  int32_t FMaxValue = 0;
  int32_t FIncrement = 1;
  bool FEditorEnabled = true;
  bool FAutoSelect = true;
};
