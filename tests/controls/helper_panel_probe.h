// What the floating panel tests share: a panel that shows its rectangles and
// records what it lays out and paints, a window with a board and a pane, and
// mouse input sent straight to a widget.
#pragma once

#include "controls/floatingpanel.h"
#include "platform/screencursor.h"
#include "platform/vclalign.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(TRect)
Q_DECLARE_METATYPE(TAlign)

inline char* toString(const TRect& r) {
  return QTest::toString(QString("(%1, %2, %3, %4)").arg(r.Left).arg(r.Top).arg(r.Right).arg(r.Bottom));
}

class TProbePanel : public TFloatingPanel {
 public:
  using TFloatingPanel::TFloatingPanel;
  using TFloatingPanel::FBarRect;
  using TFloatingPanel::FBarScreenRect;
  using TFloatingPanel::FBevelRect;
  using TFloatingPanel::FCloseRect;
  using TFloatingPanel::FDragRect;
  using TFloatingPanel::FHandleRect;
  using TFloatingPanel::FSizeRect;

  struct TEdge {
    TRect R;
    TEdgeKind Kind;
  };
  QList<TEdge> Edges;
  int Layouts = 0;
  int Paints = 0;

  // The edges of one full paint, in the order they are drawn.
  QList<TEdge> PaintedEdges() {
    Edges.clear();
    grab();
    return Edges;
  }

 protected:
  void AlignRect(QRect& r) override {
    ++Layouts;
    TFloatingPanel::AlignRect(r);
  }
  void DrawEdge(QPainter& Canvas, const TRect& R, TEdgeKind Kind) override {
    Edges.push_back({R, Kind});
    TFloatingPanel::DrawEdge(Canvas, R, Kind);
  }
  void paintEvent(QPaintEvent* e) override {
    ++Paints;
    TFloatingPanel::paintEvent(e);
  }
};

inline void SendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
  QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

inline void Press(QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
  SendMouse(w, QEvent::MouseButtonPress, pos, button, button);
}

inline void Move(QWidget* w, QPoint pos, Qt::MouseButtons held = Qt::LeftButton) {
  SendMouse(w, QEvent::MouseMove, pos, Qt::NoButton, held);
}

inline void Release(QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
  SendMouse(w, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

// The main window's arrangement: a 565 by 355 client area with the board panel
// filling it beside a pane that is 165 pixels across on the given edge.
struct TPanelScene {
  std::unique_ptr<TAlignHost> Host = std::make_unique<TAlignHost>();
  TPanel* Board = new TPanel(Host.get());
  TProbePanel* Pane = new TProbePanel(Host.get());
  QStringList Log;

  explicit TPanelScene(TAlign align = alRight) {
    Host->setGeometry(100, 100, 565, 355);
    SetAlign(Board, alClient);
    Pane->resize(165, 165);
    Pane->SetResizeBar(true);
    Pane->SetBevel(false);
    SetAlign(Pane, align);
    // Each event is logged with what the pane must already be when it fires.
    Pane->OnFloat = [this](TFloatingPanel* sender) { Note("Float", sender, Pane->Floating()); };
    Pane->OnDefloat = [this](TFloatingPanel* sender) { Note("Defloat", sender, !Pane->Floating()); };
    Pane->OnShow = [this](TFloatingPanel* sender) { Note("Show", sender, !Pane->isHidden()); };
    Pane->OnHide = [this](TFloatingPanel* sender) {
      // Hidden itself, or left visible in the window the user closed.
      Note("Hide", sender, Pane->isHidden() != Pane->Floating());
    };
    Pane->OnSplit = [this](TFloatingPanel* sender) { Note("Split", sender, !Screen::CurrentCursor()); };
    Host->show();
    if (!QTest::qWaitForWindowExposed(Host.get())) qWarning("the scene's window was not exposed");
  }

  // A wrong sender or state shows as a question mark after the event's name.
  void Note(const QString& event, TFloatingPanel* sender, bool stateAsExpected) {
    Log << (sender == Pane && stateAsExpected ? event : event + "?");
  }

  // No operation may leave anything behind once it has ended.
  static bool Settled() {
    for (QWidget* w : QApplication::allWidgets())
      if (w->objectName() == "sizeOutline" || w->objectName() == "dragFrame") return false;
    return QWidget::mouseGrabber() == nullptr && QGuiApplication::overrideCursor() == nullptr;
  }
};
