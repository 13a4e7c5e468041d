/*
 * Implements a paint box that hands painting and presses to its owner's callbacks, and a status
 * bar that draws its own row of panels, with two helpers for placing a window and choosing its
 * font. The status bar's setters change the stored panels or painters and schedule a repaint, and
 * paintEvent then walks the panels from left to right. Elision, tooltips and text drawing share
 * one measure of a panel's inside, so a tooltip appears just where the drawn text was cut.
 */
#include "platform/vclwidgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleOption>
#include <QToolTip>

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
  // The owner paints every pixel; nothing needs erasing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::paintEvent(QPaintEvent*) {
  if (!OnPaint) return;
  QPainter painter(this);
  // The painter lives on this stack frame, so the pointer is cleared again right after the
  // callback and Canvas() gives null outside a paint.
  canvas_ = &painter;
  OnPaint();
  canvas_ = nullptr;
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
  if (OnMouseDown) {
    const QPoint p = event->position().toPoint();
    OnMouseDown(event->button(), event->modifiers(), p.x(), p.y());
  }
}

// A double-click is a second press as far as the board is concerned.
void TPaintBox::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

namespace {

// The status bar as a screen reader reads it: its panels' texts, in order.
class TStatusBarAccessible : public QAccessibleWidget {
 public:
  explicit TStatusBarAccessible(TStatusBar* bar) : QAccessibleWidget(bar, QAccessible::StatusBar), bar_(bar) {}
  QString text(QAccessible::Text t) const override {
    // Only the name is built from the panels; other kinds of text keep Qt's answer.
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    QStringList texts;
    for (const TStatusPanel& panel : bar_->Panels)
      if (!panel.Text.isEmpty()) texts << panel.Text;
    return texts.join(QStringLiteral("; "));
  }

 private:
  TStatusBar* bar_;
};

QAccessibleInterface* statusBarFactory(const QString&, QObject* object) {
  if (auto* bar = qobject_cast<TStatusBar*>(object)) return new TStatusBarAccessible(bar);
  return nullptr;
}

}  // namespace

TStatusBar::TStatusBar(QWidget* parent) : QStatusBar(parent) {
  // The static initialiser runs once, so the factory is installed a single time however many bars
  // are made.
  static const bool accessible = (QAccessible::installFactory(statusBarFactory), true);
  (void)accessible;
  setSizeGripEnabled(false);
  setFixedHeight(19);
}

void TStatusBar::SetPanelText(std::size_t index, const QString& text) {
  // Setting the same text again stops here, which spares a repaint and keeps a screen reader from
  // repeating the line.
  if (index >= Panels.size() || Panels[index].Text == text) return;
  Panels[index].Text = text;
  // A screen reader hears every new line: the bar's accessible name is its text.
  if (QAccessible::isActive()) {
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
  update();
}

void TStatusBar::SetPanelWidth(std::size_t index, int width) {
  if (index >= Panels.size() || Panels[index].Width == width) return;
  Panels[index].Width = width;
  update();
}

void TStatusBar::SetPanelPainter(std::size_t index, TPanelPainter paint) {
  // A painter may be set before its panel exists; the slots skipped over hold empty functions,
  // which paintEvent treats as plain text.
  if (painters_.size() <= index) painters_.resize(index + 1);
  painters_[index] = std::move(paint);
  update();
}

// Must match the box and inside that paintEvent computes. With widths 100 and 80 and a height of
// 19, panel 1 starts at x 100 and its inside is 73 by 17 pixels at (103, 2).
QRect TStatusBar::panelInside(std::size_t index) const {
  int x = 0;
  for (std::size_t i = 0; i < index && i < Panels.size(); ++i) x += Panels[i].Width;
  const int width = index < Panels.size() ? Panels[index].Width : 0;
  return QRect(x, 2, width - 2, height() - 2).adjusted(3, 0, -2, 0);
}

QString TStatusBar::ShownText(std::size_t index) const {
  if (index >= Panels.size()) return QString();
  return fontMetrics().elidedText(Panels[index].Text, Qt::ElideRight, panelInside(index).width());
}

bool TStatusBar::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QStatusBar::event(event);
  const QPoint at = static_cast<QHelpEvent*>(event)->pos();
  for (std::size_t i = 0; i < Panels.size(); ++i) {
    const bool painted = i < painters_.size() && painters_[i];
    if (!painted && panelInside(i).contains(at) && ShownText(i) != Panels[i].Text) {
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), Panels[i].Text, this, panelInside(i));
      return true;
    }
  }
  // No cut text under the pointer: an old tip goes away, and the ignored event may pass on to the
  // parent.
  QToolTip::hideText();
  event->ignore();
  return true;
}

void TStatusBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  int x = 0;
  for (std::size_t i = 0; i < Panels.size(); ++i) {
    const TStatusPanel& panel = Panels[i];
    const QRect box(x, 2, panel.Width - 2, height() - 2);
    // A sunken frame, as the old panels had.
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(box.topLeft(), box.topRight());
    p.drawLine(box.topLeft(), box.bottomLeft());
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(box.bottomLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomRight());
    p.setPen(palette().color(QPalette::WindowText));
    const QRect inside = box.adjusted(3, 0, -2, 0);
    if (i < painters_.size() && painters_[i]) {
      // Clipping keeps a painter off the frame, and the restore keeps its pen or font from
      // reaching the next panel.
      p.save();
      p.setClipRect(inside);
      painters_[i](p, inside);
      p.restore();
    } else {
      p.drawText(inside, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, ShownText(i));
    }
    x += panel.Width;
  }
}

void CentreOnScreen(QWidget* window) {
  QRect frame(QPoint(), window->size());
  frame.moveCenter(window->screen()->availableGeometry().center());
  window->move(frame.topLeft());
}

QFont FormFont() {
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  QFont font(QStringLiteral("MS Sans Serif"));
  // Eight points at 96 dots per inch is 10.67 pixels, rounded to 11; a pixel size stays the same
  // whatever the screen's resolution setting.
  font.setPixelSize(11);
  return font;
}
