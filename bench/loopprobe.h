// Is the window's event loop free? A timer that fires every millisecond stands
// in for a continuously animated probe; the longest gap between two of its
// ticks is the longest the window could not answer.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

struct LoopProbe {
  qint64 longestGapUs = 0;
  qint64 ticks = 0;
};

// Runs the event loop with the 1 ms probe until done() or limitMs.
template <typename Done>
LoopProbe ProbeLoop(Done done, qint64 limitMs) {
  LoopProbe p;
  QElapsedTimer clock;
  clock.start();
  qint64 last = clock.nsecsElapsed();
  QTimer tick;
  tick.setTimerType(Qt::PreciseTimer);
  tick.setInterval(1);
  QObject::connect(&tick, &QTimer::timeout, [&] {
    const qint64 now = clock.nsecsElapsed();
    p.longestGapUs = std::max(p.longestGapUs, (now - last) / 1000);
    last = now;
    ++p.ticks;
  });
  tick.start();
  while (!done() && clock.elapsed() < limitMs) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  return p;
}
