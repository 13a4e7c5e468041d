// Child alignment as the program's windows expect it: every child carries an
// alignment and its parent lays the aligned children out along its edges, the
// way the old form library did. Also the rectangle and point of that library
// and its plain panel.
#pragma once

#include <QRect>
#include <QWidget>

class QPainter;

// Right and Bottom lie one past the last pixel, unlike QRect.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  friend bool operator==(const TRect&, const TRect&) = default;
};

struct TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

TRect ToTRect(const QRect& r);
QRect ToQRect(const TRect& r);

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// Stores the alignment and, when it changes, has the parent lay its children out again.
void SetAlign(QWidget* w, TAlign a);
TAlign GetAlign(const QWidget* w);

// Lays the shown child widgets of parent (windows excepted) out inside r: the
// top-aligned ones take their heights off the top in child order, then the
// bottom-aligned off the bottom, the left-aligned off the left, the
// right-aligned off the right, and the client-aligned ones get what is left.
// Children without alignment are left where they are.
void AlignControls(QWidget* parent, QRect r);

// The raised and sunken one-pixel edges of the old platform, in the palette's
// 3-D colours. Only the rectangle's outer ring is painted.
enum TEdgeKind { ekRaisedInner, ekSunkenOuter };
void PaintEdge(QPainter& canvas, const TRect& r, TEdgeKind kind, const QPalette& palette);

// A widget that keeps its children aligned: whenever it is resized, or an
// aligned child comes, goes, shows, hides, changes size or alignment.
class TAlignHost : public QWidget {
  Q_OBJECT
 public:
  explicit TAlignHost(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

  // The child-layout step: AlignRect on rect(), then the children inside the result.
  void Realign();

 protected:
  // May narrow the rectangle the children are laid out in; the default keeps it.
  virtual void AlignRect(QRect& r);

  bool event(QEvent* e) override;
  void childEvent(QChildEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  bool FAligning = false;
};

// The plain panel: button face with a raised one-pixel frame, children laid out
// one pixel inside it.
class TPanel : public TAlignHost {
  Q_OBJECT
 public:
  explicit TPanel(QWidget* parent = nullptr);

 protected:
  void AlignRect(QRect& r) override;
  void paintEvent(QPaintEvent* e) override;
};
