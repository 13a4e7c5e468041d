// What the board's tests on a real X server share: the board as the screen
// shows it (a grab of the X server, not a fresh render), and how two such
// pictures differ.
#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QtTest>

#include "app/tform1.h"
#include "board/boardview.h"

// The board as the screen shows it, once every event so far is handled.
inline QImage OnScreen(TForm1& f) {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents();
  const QPoint at = f.PaintBox1->mapTo(&f, QPoint(0, 0));
  return f.screen()->grabWindow(f.winId(), at.x(), at.y(), f.PaintBox1->width(), f.PaintBox1->height()).toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// Waits until the window's latest paint is on the screen: two grabs alike.
inline QImage Settled(TForm1& f) {
  QImage last = OnScreen(f);
  for (int i = 0; i < 50; ++i) {
    QTest::qWait(20);
    QImage now = OnScreen(f);
    if (now == last) return now;
    last = now;
  }
  return last;
}

// Where two pictures differ: the box round every differing pixel (null when
// none does), and a line saying how many and where the first is.
inline QString Differences(const QImage& a, const QImage& b, QRect* where = nullptr) {
  if (a.size() != b.size()) return QStringLiteral("sizes differ");
  int n = 0;
  QPoint first;
  QRect box;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) {
        if (n++ == 0) first = QPoint(x, y);
        box |= QRect(x, y, 1, 1);
      }
  if (where) *where = box;
  return n ? QStringLiteral("%1 pixels differ, the first at %2,%3").arg(n).arg(first.x()).arg(first.y()) : QString();
}

// Whether two colours are alike within `tolerance` in each channel (the
// rounding of a blend).
inline bool Near(QColor a, QColor b, int tolerance = 2) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}
