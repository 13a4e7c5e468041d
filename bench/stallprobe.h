// The window's longest stall: a timer asks for the event loop every 20 ms,
// and the longest gap between two of its ticks, less the 20 ms, is what a
// player would feel as a frozen window. Shared by the stall benchmarks.
#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <utility>

// Runs the event loop for `ms` (or until done()), ticking every 20 ms;
// returns the longest gap between ticks beyond those 20 ms.
inline double longestStallMs(int ms, std::function<void()> during = nullptr, int duringAtMs = 0,
                      const std::function<bool()>& done = nullptr) {
  QElapsedTimer clock;
  clock.start();
  qint64 last = 0, longest = 0;
  QEventLoop loop;
  QTimer tick;
  tick.setTimerType(Qt::PreciseTimer);
  tick.setInterval(20);
  QObject::connect(&tick, &QTimer::timeout, [&] {
    const qint64 now = clock.elapsed();
    longest = std::max(longest, now - last - 20);
    last = now;
    if (during && now >= duringAtMs) std::exchange(during, nullptr)();
    if (now >= ms || (done && done())) loop.quit();
  });
  tick.start();
  loop.exec();
  return double(std::max<qint64>(longest, 0));
}
