/*
 * Lays child widgets out along the edges of their parent and paints the panel frame around them.
 * The alignment lives in a dynamic property on each child; SetAlign changes it and sends the
 * parent a layout request. TAlignHost turns that request, its own resizes and its children's
 * changes into Realign(), which lets AlignRect narrow the area before AlignControls shares it out.
 * FAligning keeps the resizes this causes from starting another round.
 */
#include "platform/vclalign.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <initializer_list>

namespace {
const char* const kAlignProperty = "vclAlign";
}

// QRect::right() is the last pixel, so the exclusive edge is worked out from the width: a QRect at
// 0,0 of 10 by 5 gives Right 10 and Bottom 5.
TRect ToTRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }

void SetAlign(QWidget* w, TAlign a) {
  if (GetAlign(w) == a) return;
  w->setProperty(kAlignProperty, static_cast<int>(a));
  if (QWidget* parent = w->parentWidget()) {
    // Sent, not posted: a TAlignHost parent has finished its layout when SetAlign returns, unless
    // it was already in the middle of one.
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(parent, &request);
  }
}

// A widget that was never given an alignment has no such property; the invalid variant converts to
// 0, which is alNone.
TAlign GetAlign(const QWidget* w) { return static_cast<TAlign>(w->property(kAlignProperty).toInt()); }

void AlignControls(QWidget* parent, QRect r) {
  TRect rest = ToTRect(r);
  // A copy: laying a child out runs its handlers, which may add or remove widgets.
  const QObjectList children = parent->children();
  // The order decides who gets the corners. In a 100 by 80 area, a top child 20 high gets the full
  // width of 100; a left child 30 wide then starts at y = 20 and is 60 high.
  for (TAlign a : {alTop, alBottom, alLeft, alRight, alClient}) {
    for (QObject* o : children) {
      auto* w = qobject_cast<QWidget*>(o);
      // isHidden() and not !isVisible(): children of a parent not yet shown are invisible but must
      // still be laid out.
      if (!w || w->isWindow() || w->isHidden() || GetAlign(w) != a) continue;
      // Children may use up more than there is: two top children of 20 in a height of 30 leave Top
      // at 40 and Bottom at 30, which counts as height 0.
      const int width = std::max(0, rest.Right - rest.Left);
      const int height = std::max(0, rest.Bottom - rest.Top);
      switch (a) {
        case alTop:
          w->setGeometry(rest.Left, rest.Top, width, w->height());
          // Read again after setGeometry, so that a height changed by the child's own resize
          // handler is the one taken off.
          rest.Top += w->height();
          break;
        case alBottom:
          w->setGeometry(rest.Left, rest.Bottom - w->height(), width, w->height());
          rest.Bottom -= w->height();
          break;
        case alLeft:
          w->setGeometry(rest.Left, rest.Top, w->width(), height);
          rest.Left += w->width();
          break;
        case alRight:
          w->setGeometry(rest.Right - w->width(), rest.Top, w->width(), height);
          rest.Right -= w->width();
          break;
        case alClient:
          // Nothing is taken off the rest here, so several client children lie on top of each
          // other in the same rectangle.
          w->setGeometry(rest.Left, rest.Top, width, height);
          break;
        case alNone:
          break;
      }
    }
  }
}

void PaintEdge(QPainter& canvas, const TRect& r, TEdgeKind kind, const QPalette& palette) {
  if (r.Right <= r.Left || r.Bottom <= r.Top) return;
  const QColor light = palette.color(QPalette::Light);
  const QColor dark = palette.color(QPalette::Dark);
  const QColor topLeft = kind == ekRaisedInner ? light : dark;
  const QColor bottomRight = kind == ekRaisedInner ? dark : light;
  // Bottom-right last, so that the two far corners take its colour.
  canvas.fillRect(r.Left, r.Top, 1, r.Bottom - r.Top, topLeft);
  canvas.fillRect(r.Left, r.Top, r.Right - r.Left, 1, topLeft);
  canvas.fillRect(r.Right - 1, r.Top, 1, r.Bottom - r.Top, bottomRight);
  canvas.fillRect(r.Left, r.Bottom - 1, r.Right - r.Left, 1, bottomRight);
}

TAlignHost::TAlignHost(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

void TAlignHost::Realign() {
  // Laying a child out resizes it, which comes back here through the event filter.
  if (FAligning) return;
  FAligning = true;
  QRect r = rect();
  // Narrows r in place; the children see only what it leaves.
  AlignRect(r);
  AlignControls(this, r);
  FAligning = false;
}

void TAlignHost::AlignRect(QRect&) {}

bool TAlignHost::event(QEvent* e) {
  if (e->type() == QEvent::LayoutRequest) {
    Realign();
    return true;
  }
  return QWidget::event(e);
}

void TAlignHost::childEvent(QChildEvent* e) {
  QWidget::childEvent(e);
  QObject* child = e->child();
  if (e->added() && child->isWidgetType()) {
    child->installEventFilter(this);
    // A widget under construction has no alignment yet; one moved in from
    // elsewhere may have one.
    if (GetAlign(static_cast<QWidget*>(child)) != alNone) Realign();
  } else if (e->removed()) {
    // The child may be half destroyed already, so it is not asked anything.
    Realign();
  }
}

void TAlignHost::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Realign();
}

bool TAlignHost::eventFilter(QObject* watched, QEvent* e) {
  switch (e->type()) {
    // The ToParent events tell of the child's own showing or hiding, not of the host being shown
    // or hidden around it.
    case QEvent::Resize:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
      // A child that moved to another parent still passes through here.
      if (watched->parent() == this && GetAlign(static_cast<QWidget*>(watched)) != alNone) Realign();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, e);
}

TPanel::TPanel(QWidget* parent) : TAlignHost(parent) {}

// A panel of 100 by 50 leaves its children 98 by 48, so they never cover the frame.
void TPanel::AlignRect(QRect& r) { r.adjust(1, 1, -1, -1); }

void TPanel::paintEvent(QPaintEvent*) {
  QPainter canvas(this);
  canvas.fillRect(rect(), palette().color(QPalette::Button));
  PaintEdge(canvas, ToTRect(rect()), ekRaisedInner, palette());
}
