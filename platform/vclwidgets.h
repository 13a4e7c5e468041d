// Two plain controls of the old form library that Qt has no exact match for:
// a paint box whose owner paints it and takes its presses, and a status bar of
// fixed-width panels.
#pragma once

#include <QStatusBar>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QPainter;

class TPaintBox : public QWidget {
  Q_OBJECT
 public:
  explicit TPaintBox(QWidget* parent = nullptr);

  std::function<void()> OnPaint;
  std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)> OnMouseDown;

  // The canvas, valid only while OnPaint runs.
  QPainter* Canvas() const { return canvas_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QPainter* canvas_ = nullptr;
};

struct TStatusPanel {
  QString Text;
  int Width = 0;
};

class TStatusBar : public QStatusBar {
  Q_OBJECT
 public:
  explicit TStatusBar(QWidget* parent = nullptr);

  std::vector<TStatusPanel> Panels;
  void SetPanelText(std::size_t index, const QString& text);
  void SetPanelWidth(std::size_t index, int width);
  // Paints a panel's inside in place of its text; the text stays what a
  // screen reader reads. An empty painter gives the text back.
  using TPanelPainter = std::function<void(QPainter& painter, const QRect& inside)>;
  void SetPanelPainter(std::size_t index, TPanelPainter paint);
  // What a panel shows of its text: all of it, or as much as its width takes
  // with "…" at the end (a narrow window, a longer language); the whole text
  // is then the panel's tooltip.
  QString ShownText(std::size_t index) const;

 protected:
  void paintEvent(QPaintEvent*) override;
  bool event(QEvent* event) override;

 private:
  std::vector<TPanelPainter> painters_;
  QRect panelInside(std::size_t index) const;
};

class QFont;
// Places a window in the middle of its screen (the old forms' poScreenCenter),
// not over its owner.
void CentreOnScreen(QWidget* window);

// The windows' design font, "MS Sans Serif" at 8 points, with a free sans font
// standing in where it is not installed.
QFont FormFont();
