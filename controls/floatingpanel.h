// The program's own container panel: an optional resize bar along the edge that
// faces the rest of the parent, an optional handle with grips and close box by
// which it tears off into a stay-on-top tool window of its own, and an optional
// raised frame.
#pragma once

#include "platform/vclalign.h"

#include <QPointer>
#include <QString>
#include <functional>

class QPainter;
class TFloatWindow;
class TOutline;

class TFloatingPanel : public TAlignHost {
  Q_OBJECT
  Q_PROPERTY(QString BarName READ BarName WRITE SetBarName)
  Q_PROPERTY(THandleType HandleType READ HandleType WRITE SetHandleType)
  Q_PROPERTY(THandleOrientation HandleOrientation READ HandleOrientation WRITE SetHandleOrientation)
  Q_PROPERTY(bool CloseButton READ CloseButton WRITE SetCloseButton)
  Q_PROPERTY(bool ResizeBar READ ResizeBar WRITE SetResizeBar)
  Q_PROPERTY(int BarWidth READ BarWidth WRITE SetBarWidth)
  Q_PROPERTY(bool Bevel READ Bevel WRITE SetBevel)
  Q_PROPERTY(bool Floating READ Floating)

 public:
  enum THandleType { htNone, htSingle, htDouble, htBig, htDoubleBig };
  Q_ENUM(THandleType)
  // The side of the panel that carries the handle.
  enum THandleOrientation { hoTop, hoLeft, hoBottom, hoRight };
  Q_ENUM(THandleOrientation)

  using TNotifyEvent = std::function<void(TFloatingPanel* Sender)>;

  explicit TFloatingPanel(QWidget* parent = nullptr);
  ~TFloatingPanel() override;

  QString BarName() const { return FBarName; }
  THandleType HandleType() const { return FHandleType; }
  THandleOrientation HandleOrientation() const { return FHandleOrientation; }
  bool CloseButton() const { return FCloseButton; }
  bool ResizeBar() const { return FResizeBar; }
  int BarWidth() const { return FBarWidth; }
  bool Bevel() const { return FBevel; }
  bool Floating() const { return FFloating; }

  void SetBarName(const QString& value);
  void SetHandleType(THandleType value);
  void SetHandleOrientation(THandleOrientation value);
  void SetCloseButton(bool value);
  void SetResizeBar(bool value);
  void SetBarWidth(int value);
  void SetBevel(bool value);

  // Makes the panel visible, then fires OnShow.
  void Show();
  // Docks the panel back if it floats, makes it invisible, then fires OnHide.
  void Hide();
  // Moves the panel into a new floating window, which stays hidden.
  void Float();
  // Floats, then places the window's outer top-left at the screen point P and shows it.
  void FloatAt(TPoint P);
  // Puts the panel back into the parent it floated from and destroys the window.
  void Defloat();

  TNotifyEvent OnFloat;
  TNotifyEvent OnDefloat;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnSplit;

 protected:
  // Steps of the layout that the panel adds before the children are aligned.
  void AlignRect(QRect& r) override;

  // Every edge the panel paints goes through here.
  virtual void DrawEdge(QPainter& Canvas, const TRect& R, TEdgeKind Kind);

  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

  bool FFloating = false;
  QWidget* FOldParent = nullptr;
  TFloatWindow* FFloatWindow = nullptr;
  int FSavedLeft = 0;
  int FSavedTop = 0;
  QString FBarName;
  THandleType FHandleType = htNone;
  THandleOrientation FHandleOrientation = hoTop;
  TAlign FOldAlign = alNone;
  bool FCloseButton = false;
  TRect FCloseRect;
  bool FClosePressed = false;
  TRect FHandleRect;
  bool FDragging = false;
  TPoint FDragOrigin;
  TRect FDragRect;
  TRect FDragStartRect;
  // The dotted outline of a resize or the frame of a drag, from press to release.
  QPointer<TOutline> FOutline;
  bool FResizeBar = false;
  int FBarWidth = 5;
  TRect FBevelRect;
  TRect FBarRect;
  int FSizeMin = 0;
  int FSizeMax = 0;
  TPoint FSizeOrigin;
  TRect FBarScreenRect;
  TRect FSizeRect;
  bool FSizing = false;
  bool FBevel = true;
  // Set only while the close box is painted as the caption close button it releases as.
  bool FCloseReleased = false;
  // The mouse was over the panel's own area, not a child's, at its last report.
  bool FOverOwnArea = false;

 private:
  friend class TFloatWindow;

  void Changed();
  void Fire(const TNotifyEvent& event);
  int HandleThickness() const;
  int GripSize() const;
  bool HandleAlongWidth() const;
  void MouseDown(TPoint P);
  void UpdateCursor(TPoint P);
  bool OverOwnArea(TPoint P) const;
  bool BarSizesWidth() const;
  void StartResize(TPoint P);
  void ResizeStep(TPoint P);
  void EndResize();
  void StartDrag(TPoint P);
  void DragStep(TPoint P);
  void EndDrag();
  void CloseBoxRelease();
  void FloatWindowClose();
  void DrawRaisedEdge(QPainter& Canvas, const TRect& R);
  void DrawHandle(QPainter& Canvas, const TRect& A);
  void DrawGrips(QPainter& Canvas, const TRect& A);
  void DrawGrip(QPainter& Canvas, const TRect& G);
  void DrawCloseBox(QPainter& Canvas, const TRect& B);
  void Reparent(QWidget* parent);
};
