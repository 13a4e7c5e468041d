#include "controls/floatingpanel.h"

#include "platform/screencursor.h"

#include <QCloseEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWindow>

#include <cmath>

// Dotted rings drawn above everything else and never in the way of the mouse.
// They stand in for the outline the old platform inverted straight onto the
// screen, which Qt cannot do.
class TOutline : public QWidget {
 public:
  // Inside host (a window) when one is given, which keeps the outline within
  // that window; otherwise as a frame window of its own that may go anywhere
  // on the screen.
  TOutline(QWidget* host, int rings)
      : QWidget(host, host ? Qt::Widget
                           : Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                 Qt::WindowTransparentForInput),
        FRings(rings) {
    setObjectName(host ? "sizeOutline" : "dragFrame");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    if (host) {
      setGeometry(host->rect());
      raise();
      show();
    }
  }

  // Moves the outline to a rectangle in screen coordinates.
  void Place(const TRect& screenRect) {
    const QRect r = ToQRect(screenRect);
    if (isWindow()) {
      setGeometry(r);
      FRect = rect();
      setMask(QRegion(FRect) - QRegion(FRect.adjusted(FRings, FRings, -FRings, -FRings)));
      show();
    } else {
      FRect = QRect(parentWidget()->mapFromGlobal(r.topLeft()), r.size());
    }
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter canvas(this);
    for (int i = 0; i < FRings; ++i) {
      // QPainter strokes a rectangle one pixel wider and higher than it is.
      const QRect ring = FRect.adjusted(i, i, -i - 1, -i - 1);
      canvas.setPen(QPen(Qt::white, 0));
      canvas.drawRect(ring);
      canvas.setPen(QPen(Qt::black, 0, Qt::DotLine));
      canvas.drawRect(ring);
    }
  }

 private:
  QRect FRect;
  const int FRings;
};

// The stay-on-top tool window a floating panel lives in, the panel its only
// child filling it.
class TFloatWindow : public TAlignHost {
 public:
  // Owned by the parent the panel floated from: if that parent goes, it takes
  // the window and the panel in it along, as it would have taken the docked panel.
  TFloatWindow(TFloatingPanel* panel, QWidget* owner)
      : TAlignHost(owner, Qt::Tool | Qt::WindowStaysOnTopHint), FPanel(panel) {}

  ~TFloatWindow() override { FPanel->FFloatWindow = nullptr; }

  // Qt sizes a window's client area and knows its frame only where the platform
  // reports it for a window that is not mapped yet. The frame found here is
  // remembered, so that OuterSize gives back the same size after float and dock.
  void SetOuterSize(QSize outer) {
    winId();
    FFrame = (frameGeometry().size() - size()).expandedTo(QSize(0, 0));
    resize(outer - FFrame);
    // Qt gives a hidden window's new size to the platform only when it is
    // shown; until then xcb may report the size the window was made with,
    // and that report would shrink the window back.
    windowHandle()->resize(size());
  }

  QSize OuterSize() const { return size() + FFrame; }

 protected:
  void closeEvent(QCloseEvent* e) override {
    FPanel->FloatWindowClose();
    TAlignHost::closeEvent(e);
  }

 private:
  TFloatingPanel* const FPanel;
  QSize FFrame;
};

namespace {

// The right and bottom edges count, so a zone catches one column and one row
// more than it paints. The empty rectangle stands for no zone at all.
bool PointInZone(TPoint P, const TRect& Z) {
  return Z != TRect{} && Z.Left <= P.X && P.X <= Z.Right && Z.Top <= P.Y && P.Y <= Z.Bottom;
}

// n / 2 to the nearest integer, an exact half to the even neighbour.
int HalfRounded(int n) { return static_cast<int>(std::nearbyint(n / 2.0)); }

TPoint ToTPoint(QPoint p) { return {p.x(), p.y()}; }

TRect MovedTo(QPoint topLeft, int width, int height) {
  return {topLeft.x(), topLeft.y(), topLeft.x() + width, topLeft.y() + height};
}

}  // namespace

TFloatingPanel::TFloatingPanel(QWidget* parent) : TAlignHost(parent) {
  resize(185, 41);
  setMouseTracking(true);
}

TFloatingPanel::~TFloatingPanel() {
  if (FSizing || FDragging) {
    releaseMouse();
    delete FOutline;
  }
  if (FSizing || underMouse()) Screen::SetCursor(Screen::crDefault);
  if (FFloatWindow) {
    // Out of the window first, or the window would delete the panel a second time.
    setParent(nullptr);
    delete FFloatWindow;
  }
}

void TFloatingPanel::SetBarName(const QString& value) {
  if (value == FBarName) return;
  FBarName = value;
  if (FFloatWindow) FFloatWindow->setWindowTitle(FBarName);
}

void TFloatingPanel::SetHandleType(THandleType value) {
  if (value == FHandleType) return;
  FHandleType = value;
  Changed();
}

void TFloatingPanel::SetHandleOrientation(THandleOrientation value) {
  if (value == FHandleOrientation) return;
  FHandleOrientation = value;
  Changed();
}

void TFloatingPanel::SetCloseButton(bool value) {
  if (value == FCloseButton) return;
  FCloseButton = value;
  FClosePressed = false;
  Changed();
}

void TFloatingPanel::SetResizeBar(bool value) {
  if (value == FResizeBar) return;
  FResizeBar = value;
  Changed();
}

void TFloatingPanel::SetBarWidth(int value) {
  if (value == FBarWidth) return;
  FBarWidth = value;
  Changed();
}

void TFloatingPanel::SetBevel(bool value) {
  if (value == FBevel) return;
  FBevel = value;
  Changed();
}

void TFloatingPanel::Changed() {
  Realign();
  update();
}

void TFloatingPanel::Fire(const TNotifyEvent& event) {
  if (event) event(this);
}

int TFloatingPanel::HandleThickness() const {
  if (FCloseButton) return 12;
  switch (FHandleType) {
    case htNone: return 0;
    case htSingle: return 4;
    case htDouble: return 8;
    case htBig: return 5;
    case htDoubleBig: return 10;
  }
  return 0;
}

int TFloatingPanel::GripSize() const {
  switch (FHandleType) {
    case htNone: return 0;
    case htSingle: return 3;
    case htBig: return 4;
    case htDouble: return 7;
    case htDoubleBig: return 9;
  }
  return 0;
}

bool TFloatingPanel::HandleAlongWidth() const {
  return FHandleOrientation == hoTop || FHandleOrientation == hoBottom;
}

bool TFloatingPanel::BarSizesWidth() const {
  const TAlign align = GetAlign(this);
  return align == alLeft || align == alRight;
}

void TFloatingPanel::AlignRect(QRect& r) {
  const int W = width();
  const int H = height();
  TRect R = ToTRect(r);
  if (FBevel) R = {1, 1, W - 1, H - 1};
  FBevelRect = {0, 0, W, H};
  // A floating panel has neither handle nor bar; their rectangles keep their values.
  if (!FFloating) {
    const int T = HandleThickness();
    switch (FHandleOrientation) {
      case hoTop:
        R.Top += T;
        FHandleRect = {2, 2, W - 2, T + 2};
        break;
      case hoLeft:
        R.Left += T;
        FHandleRect = {2, 2, T + 2, H - 2};
        break;
      case hoBottom:
        R.Bottom -= T;
        FHandleRect = {2, H - T - 2, W - 2, H - 2};
        break;
      case hoRight:
        R.Right -= T;
        FHandleRect = {W - T - 2, 2, W - 2, H - 2};
        break;
    }
    if (T == 0) FHandleRect = {};

    if (FResizeBar) {
      const int BW = FBarWidth;
      const bool hasHandle = FHandleType != htNone || FCloseButton;
      const bool alongWidth = HandleAlongWidth();
      switch (GetAlign(this)) {
        case alTop:
          FBarRect = {0, H - BW, W, H};
          R.Bottom -= BW;
          FBevelRect.Bottom -= BW;
          if (hasHandle && !alongWidth) FHandleRect.Bottom -= BW;
          if (hasHandle && FHandleOrientation == hoBottom) {
            FHandleRect.Top -= BW;
            FHandleRect.Bottom -= BW;
          }
          break;
        case alBottom:
          FBarRect = {0, 0, W, BW};
          R.Top += BW;
          FBevelRect.Top += BW;
          if (hasHandle && !alongWidth) FHandleRect.Top += BW;
          if (hasHandle && FHandleOrientation == hoTop) {
            FHandleRect.Top += BW;
            FHandleRect.Bottom += BW;
          }
          break;
        case alLeft:
          FBarRect = {W - BW, 0, W, H};
          R.Right -= BW;
          FBevelRect.Right -= BW;
          if (hasHandle && alongWidth) FHandleRect.Right -= BW;
          if (hasHandle && FHandleOrientation == hoRight) {
            FHandleRect.Left -= BW;
            FHandleRect.Right -= BW;
          }
          break;
        case alRight:
          FBarRect = {0, 0, BW, H};
          R.Left += BW;
          FBevelRect.Left += BW;
          if (hasHandle && alongWidth) FHandleRect.Left += BW;
          if (hasHandle && FHandleOrientation == hoLeft) {
            FHandleRect.Left += BW;
            FHandleRect.Right += BW;
          }
          break;
        case alNone:
        case alClient:
          break;
      }
    }
  }
  // What a plain panel keeps for its frame, though the frame is never drawn.
  r = ToQRect({R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1});
}

void TFloatingPanel::DrawEdge(QPainter& Canvas, const TRect& R, TEdgeKind Kind) {
  PaintEdge(Canvas, R, Kind, palette());
}

void TFloatingPanel::DrawRaisedEdge(QPainter& Canvas, const TRect& R) { DrawEdge(Canvas, R, ekRaisedInner); }

void TFloatingPanel::paintEvent(QPaintEvent*) {
  QPainter canvas(this);
  canvas.fillRect(rect(), palette().color(QPalette::Button));
  if (FResizeBar && !FFloating) DrawRaisedEdge(canvas, FBarRect);
  if (FBevel) DrawRaisedEdge(canvas, FBevelRect);
  if (!FFloating) DrawHandle(canvas, FHandleRect);
}

void TFloatingPanel::DrawHandle(QPainter& Canvas, const TRect& A) {
  if (!FCloseButton) {
    DrawGrips(Canvas, A);
  } else if (HandleAlongWidth()) {
    DrawGrips(Canvas, {A.Left, A.Top, A.Right - 13, A.Bottom});
    DrawCloseBox(Canvas, {A.Right - 11, A.Top, A.Right, A.Bottom});
  } else {
    DrawGrips(Canvas, {A.Left, A.Top + 13, A.Right, A.Bottom});
    DrawCloseBox(Canvas, {A.Left, A.Top, A.Right, A.Top + 11});
  }
}

void TFloatingPanel::DrawGrips(QPainter& Canvas, const TRect& A) {
  if (FHandleType == htNone) return;
  const int S = GripSize();
  if (HandleAlongWidth()) {
    const int off = HalfRounded(A.Bottom - A.Top - S);
    DrawGrip(Canvas, {A.Left, A.Top + off, A.Right, A.Top + off + S});
  } else {
    const int off = HalfRounded(A.Right - A.Left - S);
    DrawGrip(Canvas, {A.Left + off, A.Top, A.Left + off + S, A.Bottom});
  }
}

void TFloatingPanel::DrawGrip(QPainter& Canvas, const TRect& G) {
  if (FHandleType == htDouble || FHandleType == htDoubleBig) {
    if (HandleAlongWidth()) {
      // The two halves one above the other.
      const int m = G.Top + HalfRounded(G.Bottom - G.Top - 1);
      DrawRaisedEdge(Canvas, {G.Left, G.Top, G.Right, m});
      DrawRaisedEdge(Canvas, {G.Left, m + 1, G.Right, m + 1 + (m - G.Top)});
    } else {
      // The two halves side by side.
      const int m = G.Left + HalfRounded(G.Right - G.Left - 1);
      DrawRaisedEdge(Canvas, {G.Left, G.Top, m, G.Bottom});
      DrawRaisedEdge(Canvas, {m + 1, G.Top, m + 1 + (m - G.Left), G.Bottom});
    }
  }
  DrawRaisedEdge(Canvas, G);
}

void TFloatingPanel::DrawCloseBox(QPainter& Canvas, const TRect& B) {
  FCloseRect = B;
  DrawEdge(Canvas, B, FClosePressed ? ekSunkenOuter : ekRaisedInner);
  if (FCloseReleased) {
    const QRect glyph = ToQRect(B).adjusted(3, 3, -4, -4);
    Canvas.setPen(QPen(palette().color(QPalette::ButtonText), 0));
    Canvas.drawLine(glyph.topLeft(), glyph.bottomRight());
    Canvas.drawLine(glyph.bottomLeft(), glyph.topRight());
  }
}

void TFloatingPanel::mousePressEvent(QMouseEvent* e) { MouseDown(ToTPoint(e->position().toPoint())); }

void TFloatingPanel::mouseDoubleClickEvent(QMouseEvent* e) { MouseDown(ToTPoint(e->position().toPoint())); }

void TFloatingPanel::MouseDown(TPoint P) {
  // A press while a resize, drag or close-box press is under way is ignored:
  // that operation goes on and ends at the next release.
  if (FSizing || FDragging || FClosePressed || FFloating) return;
  // Without a parent there is nothing to share the space with and no limits for the outline.
  if (GetAlign(this) != alClient && FResizeBar && PointInZone(P, FBarRect) && parentWidget()) {
    StartResize(P);
  } else if (FCloseButton && PointInZone(P, FCloseRect)) {
    FClosePressed = true;
    repaint();
  } else if (PointInZone(P, FHandleRect)) {
    StartDrag(P);
  }
}

void TFloatingPanel::mouseMoveEvent(QMouseEvent* e) {
  const TPoint P = ToTPoint(e->position().toPoint());
  if (!FSizing) UpdateCursor(P);
  // While the panel holds the mouse Qt reports no entering or leaving, so the
  // moves tell when the mouse crosses the edge of the panel's own area.
  const bool overOwnArea = OverOwnArea(P);
  if (FSizing && overOwnArea != FOverOwnArea) {
    if (overOwnArea) UpdateCursor(P);
    else Screen::SetCursor(Screen::crDefault);
  }
  FOverOwnArea = overOwnArea;
  if (FSizing) ResizeStep(P);
  if (FDragging) DragStep(P);
}

void TFloatingPanel::mouseReleaseEvent(QMouseEvent*) {
  if (FSizing) EndResize();
  if (FClosePressed) CloseBoxRelease();
  if (FDragging) EndDrag();
}

void TFloatingPanel::enterEvent(QEnterEvent*) {
  const TPoint P = ToTPoint(mapFromGlobal(QCursor::pos()));
  FOverOwnArea = OverOwnArea(P);
  UpdateCursor(P);
}

void TFloatingPanel::leaveEvent(QEvent*) {
  FOverOwnArea = false;
  Screen::SetCursor(Screen::crDefault);
}

bool TFloatingPanel::eventFilter(QObject* watched, QEvent* e) {
  // Qt tells a parent nothing when the mouse moves on from it onto a child,
  // which leaves the panel's own area all the same.
  if (e->type() == QEvent::Enter && watched->parent() == this) {
    FOverOwnArea = false;
    Screen::SetCursor(Screen::crDefault);
  }
  return TAlignHost::eventFilter(watched, e);
}

bool TFloatingPanel::OverOwnArea(TPoint P) const {
  const QPoint p(P.X, P.Y);
  return rect().contains(p) && !childAt(p);
}

void TFloatingPanel::UpdateCursor(TPoint P) {
  if (FFloating) return;
  if (PointInZone(P, FBarRect) && FResizeBar && GetAlign(this) != alClient) {
    Screen::SetCursor(BarSizesWidth() ? Screen::crSizeWE : Screen::crSizeNS);
  } else {
    Screen::SetCursor(Screen::crDefault);
  }
}

void TFloatingPanel::StartResize(TPoint P) {
  grabMouse();
  FOutline = new TOutline(window(), 1);
  FBarScreenRect = MovedTo(mapToGlobal(QPoint(FBarRect.Left, FBarRect.Top)), FBarRect.Right - FBarRect.Left,
                           FBarRect.Bottom - FBarRect.Top);
  FSizeRect = FBarScreenRect;
  Screen::SetCursor(BarSizesWidth() ? Screen::crSizeWE : Screen::crSizeNS);
  FOutline->Place(FSizeRect);
  FSizeOrigin = P;
  FSizing = true;
  FOverOwnArea = true;
  const QWidget* parent = parentWidget();
  const QPoint first = parent->mapToGlobal(QPoint(0, 0));
  const QPoint last = parent->mapToGlobal(QPoint(parent->width(), parent->height()));
  FSizeMin = BarSizesWidth() ? first.x() : first.y();
  FSizeMax = BarSizesWidth() ? last.x() : last.y();
}

void TFloatingPanel::ResizeStep(TPoint P) {
  // The outline moves only across the bar; the other coordinate stays the bar's.
  const bool across = BarSizesWidth();
  const int width = FBarScreenRect.Right - FBarScreenRect.Left;
  const int height = FBarScreenRect.Bottom - FBarScreenRect.Top;
  const int len = across ? width : height;
  int& leading = across ? FSizeRect.Left : FSizeRect.Top;
  leading = across ? P.X - FSizeOrigin.X + FBarScreenRect.Left : P.Y - FSizeOrigin.Y + FBarScreenRect.Top;
  // The far edge wins when the parent is too small for both.
  if (leading < FSizeMin) leading = FSizeMin;
  if (leading + len > FSizeMax) leading = FSizeMax - len;
  FSizeRect.Right = FSizeRect.Left + width;
  FSizeRect.Bottom = FSizeRect.Top + height;
  FOutline->Place(FSizeRect);
}

void TFloatingPanel::EndResize() {
  FSizing = false;
  releaseMouse();
  delete FOutline;
  // The size comes from where the last move left the outline, not from the release.
  switch (GetAlign(this)) {
    case alLeft: resize(width() + (FSizeRect.Left - FBarScreenRect.Left), height()); break;
    case alRight: resize(width() + (FBarScreenRect.Left - FSizeRect.Left), height()); break;
    case alTop: resize(width(), height() + (FSizeRect.Top - FBarScreenRect.Top)); break;
    case alBottom: resize(width(), height() + (FBarScreenRect.Top - FSizeRect.Top)); break;
    case alNone:
    case alClient: break;
  }
  Screen::SetCursor(Screen::crDefault);
  Fire(OnSplit);
}

void TFloatingPanel::StartDrag(TPoint P) {
  FDragging = true;
  FDragOrigin = ToTPoint(mapToGlobal(QPoint(P.X, P.Y)));
  FDragRect = MovedTo(mapToGlobal(QPoint(0, 0)), width(), height());
  FDragStartRect = FDragRect;
  grabMouse();
  FOutline = new TOutline(nullptr, 3);
  FOutline->Place(FDragRect);
}

void TFloatingPanel::DragStep(TPoint P) {
  const QPoint Q = mapToGlobal(QPoint(P.X, P.Y));
  const int dx = Q.x() - FDragOrigin.X;
  const int dy = Q.y() - FDragOrigin.Y;
  FDragRect = {FDragStartRect.Left + dx, FDragStartRect.Top + dy, FDragStartRect.Right + dx,
               FDragStartRect.Bottom + dy};
  FOutline->Place(FDragRect);
}

void TFloatingPanel::EndDrag() {
  FDragging = false;
  delete FOutline;
  releaseMouse();
  FloatAt({FDragRect.Left, FDragRect.Top});
}

void TFloatingPanel::CloseBoxRelease() {
  FClosePressed = false;
  FCloseReleased = true;
  repaint();
  FCloseReleased = false;
  Hide();
}

void TFloatingPanel::Show() {
  setVisible(true);
  Fire(OnShow);
}

void TFloatingPanel::Hide() {
  if (FFloating) Defloat();
  setVisible(false);
  Fire(OnHide);
}

void TFloatingPanel::Reparent(QWidget* parent) {
  // Qt hides a widget that changes parent; the panel keeps the visibility Show gave it.
  setParent(parent);
  setVisible(true);
}

void TFloatingPanel::Float() {
  if (FFloating) return;
  Show();
  FFloating = true;
  FOldParent = parentWidget();
  if (!FOldParent) {
    FFloating = false;
    return;
  }
  FOldAlign = GetAlign(this);
  // Without alignment while it moves, or the new window would lay the panel out
  // before the window has its size.
  SetAlign(this, alNone);
  FFloatWindow = new TFloatWindow(this, FOldParent);
  Reparent(FFloatWindow);
  FSavedLeft = x();
  FSavedTop = y();
  move(0, 0);
  FFloatWindow->SetOuterSize(size());
  FFloatWindow->setWindowTitle(FBarName);
  SetAlign(this, alClient);
  Changed();
  Fire(OnFloat);
}

void TFloatingPanel::FloatAt(TPoint P) {
  Float();
  if (!FFloating) return;
  FFloatWindow->move(P.X, P.Y);
  FFloatWindow->show();
  FFloatWindow->raise();
}

void TFloatingPanel::Defloat() {
  if (!FFloating) return;
  Show();
  SetAlign(this, alNone);
  Reparent(FOldParent);
  // The size the user may have given the window.
  resize(FFloatWindow->OuterSize());
  move(FSavedLeft, FSavedTop);
  // Destroyed without a close, which would report the panel hidden.
  delete FFloatWindow;
  FOldParent = nullptr;
  FFloating = false;
  Changed();
  SetAlign(this, FOldAlign);
  Fire(OnDefloat);
}

void TFloatingPanel::FloatWindowClose() { Fire(OnHide); }
