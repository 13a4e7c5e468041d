/*
 * Fills Avahi's table of poll functions with Qt objects: a watch holds a notifier per direction, a
 * timeout holds one timer. Avahi creates, changes and frees them through the table, and Qt's
 * signals lead back to the callback and userdata stored with each. A callback may free the very
 * object whose signal is running, so the Qt objects are retired with deleteLater.
 */
#include "platform/avahipoll.h"

#if VK_HAVE_AVAHI
#include <sys/time.h>

#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <memory>

// Avahi declares these two types and leaves them to the adapter.
struct AvahiWatch {
  int fd = -1;
  AvahiWatchEvent wanted = AvahiWatchEvent(0);
  AvahiWatchEvent happened = AvahiWatchEvent(0);
  AvahiWatchCallback callback = nullptr;
  void* userdata = nullptr;
  // Each stays null until its direction is first wanted; after that it is switched on and off, not
  // made again.
  std::unique_ptr<QSocketNotifier> in, out;
};

struct AvahiTimeout {
  AvahiTimeoutCallback callback = nullptr;
  void* userdata = nullptr;
  std::unique_ptr<QTimer> timer;
};

namespace {

void fire(AvahiWatch* w, AvahiWatchEvent event) {
  // Stored before the call, so that watchGetEvents gives the current event when asked from inside
  // the callback.
  w->happened = event;
  // The callback may free the watch, and with it the notifier that called.
  w->callback(w, w->fd, event, w->userdata);
}

QSocketNotifier* notifier(AvahiWatch* w, QSocketNotifier::Type type, AvahiWatchEvent event) {
  auto* n = new QSocketNotifier(w->fd, type);
  QObject::connect(n, &QSocketNotifier::activated, n, [w, event] { fire(w, event); });
  return n;
}

// A notifier deleted while its own signal runs must go later.
void drop(std::unique_ptr<QSocketNotifier>& n) {
  if (!n) return;
  // The notifier outlives the watch until the event loop deletes it, so it must be silenced now or
  // it could fire with a freed watch.
  n->setEnabled(false);
  n.release()->deleteLater();
}

void watchUpdate(AvahiWatch* w, AvahiWatchEvent event) {
  w->wanted = event;
  if (w->in) w->in->setEnabled(event & AVAHI_WATCH_IN);
  else if (event & AVAHI_WATCH_IN) w->in.reset(notifier(w, QSocketNotifier::Read, AVAHI_WATCH_IN));
  if (w->out) w->out->setEnabled(event & AVAHI_WATCH_OUT);
  else if (event & AVAHI_WATCH_OUT) w->out.reset(notifier(w, QSocketNotifier::Write, AVAHI_WATCH_OUT));
}

AvahiWatch* watchNew(const AvahiPoll*, int fd, AvahiWatchEvent event, AvahiWatchCallback callback, void* userdata) {
  auto* w = new AvahiWatch;
  w->fd = fd;
  w->callback = callback;
  w->userdata = userdata;
  watchUpdate(w, event);
  return w;
}

AvahiWatchEvent watchGetEvents(AvahiWatch* w) { return w->happened; }

void watchFree(AvahiWatch* w) {
  drop(w->in);
  drop(w->out);
  delete w;
}

// Avahi's times are absolute, on the wall clock of gettimeofday.
int millisecondsUntil(const timeval* tv) {
  timeval now{};
  gettimeofday(&now, nullptr);
  // The microsecond part may be negative and borrows from the seconds: from 3.9 s to 5.2 s is 2000
  // - 700 = 1300 ms.
  const long long ms = (tv->tv_sec - now.tv_sec) * 1000LL + (tv->tv_usec - now.tv_usec) / 1000;
  // A time already past fires on the next turn of the event loop; the cap of one day keeps the
  // result within an int.
  return ms < 0 ? 0 : ms > 24LL * 3600 * 1000 ? 24 * 3600 * 1000 : int(ms);
}

void timeoutUpdate(AvahiTimeout* t, const timeval* tv) {
  // A null time only disarms the timeout; a later update can start the same timer again.
  if (!tv) return t->timer->stop();
  t->timer->start(millisecondsUntil(tv));
}

AvahiTimeout* timeoutNew(const AvahiPoll*, const timeval* tv, AvahiTimeoutCallback callback, void* userdata) {
  auto* t = new AvahiTimeout;
  t->callback = callback;
  t->userdata = userdata;
  t->timer = std::make_unique<QTimer>();
  t->timer->setSingleShot(true);
  QObject::connect(t->timer.get(), &QTimer::timeout, t->timer.get(), [t] { t->callback(t, t->userdata); });
  timeoutUpdate(t, tv);
  return t;
}

void timeoutFree(AvahiTimeout* t) {
  // Stopped first, because the timer lives on after t is deleted and its handler still points to
  // t.
  t->timer->stop();
  // The timer may be the one whose signal is running.
  t->timer.release()->deleteLater();
  delete t;
}

// The entries are positional and must follow the field order of AvahiPoll. The leading null is its
// userdata, which the functions here do not use.
const AvahiPoll adapter = {nullptr, watchNew, watchUpdate, watchGetEvents, watchFree,
                           timeoutNew, timeoutUpdate, timeoutFree};

}  // namespace

const AvahiPoll* QtAvahiPoll() { return &adapter; }
#endif
