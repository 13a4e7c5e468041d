/*
 * Makes one asynchronous method call over a private system-bus connection and reports the outcome
 * through a callback. The constructor sends the call, then arms a socket notifier and a timer; the
 * event loop runs poll() when the bus has data. Replies, failures and the timeout all end in
 * finish(), which reports just once. Destroying the probe earlier cancels the call without a
 * report.
 */
#include "platform/busprobe.h"

#if VK_HAVE_AVAHI

#include <dbus/dbus.h>

#include <QSocketNotifier>
#include <QTimer>
#include <string_view>

struct TBusProbe::State {
  DBusConnection* bus = nullptr;
  DBusPendingCall* pending = nullptr;
  std::unique_ptr<QSocketNotifier> reader;
  QTimer timer;
  Done done;
};

TBusProbe::TBusProbe(const char* service, const char* path, const char* interface, const char* method,
                     int timeoutMs, Done done)
    : d(std::make_unique<State>()) {
  d->done = std::move(done);
  DBusError error;
  dbus_error_init(&error);
  // A private connection: closing it is ours to do, and it shares nothing with
  // the client library's.
  d->bus = dbus_bus_get_private(DBUS_BUS_SYSTEM, &error);
  if (!d->bus) {
    const QString reason = QString::fromUtf8(error.message ? error.message : "no system bus");
    dbus_error_free(&error);
    // Put off to the event loop, so that done never runs while the caller is still constructing
    // the probe; if the probe is deleted first, the call is dropped.
    QTimer::singleShot(0, this, [this, reason] { finish(NoBus, reason); });
    return;
  }
  dbus_connection_set_exit_on_disconnect(d->bus, FALSE);
  DBusMessage* call = dbus_message_new_method_call(service, path, interface, method);
  // A daemon that is not running is an answer in itself: the bus is not to start it.
  dbus_message_set_auto_start(call, FALSE);
  int fd = -1;
  // On a disconnected connection the send can succeed and still leave pending null, so both are
  // checked.
  const bool sent = call && dbus_connection_send_with_reply(d->bus, call, &d->pending, timeoutMs) && d->pending &&
                    dbus_connection_get_unix_fd(d->bus, &fd);
  if (call) dbus_message_unref(call);
  if (!sent) {
    QTimer::singleShot(0, this, [this] { finish(NoAnswer, QStringLiteral("the call could not be sent")); });
    return;
  }
  // Sending only queues the message; the flush writes it to the socket.
  dbus_connection_flush(d->bus);
  d->reader = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  connect(d->reader.get(), &QSocketNotifier::activated, this, [this] { poll(); });
  d->timer.setSingleShot(true);
  connect(&d->timer, &QTimer::timeout, this,
          [this] { finish(NoAnswer, QStringLiteral("no answer within the time")); });
  d->timer.start(timeoutMs);
}

TBusProbe::~TBusProbe() {
  if (d->pending) {
    dbus_pending_call_cancel(d->pending);
    dbus_pending_call_unref(d->pending);
  }
  // The notifier goes before the connection closes the descriptor it watches.
  d->reader.reset();
  if (d->bus) {
    dbus_connection_close(d->bus);
    dbus_connection_unref(d->bus);
  }
}

void TBusProbe::poll() {
  if (!d->bus || !d->pending) return;
  if (!dbus_connection_read_write(d->bus, 0)) return finish(NoAnswer, QStringLiteral("the bus went away"));
  while (dbus_connection_get_dispatch_status(d->bus) == DBUS_DISPATCH_DATA_REMAINS) dbus_connection_dispatch(d->bus);
  // Other traffic, such as the bus's own NameAcquired signal, wakes the notifier too.
  if (!dbus_pending_call_get_completed(d->pending)) return;
  DBusMessage* reply = dbus_pending_call_steal_reply(d->pending);
  Result result = Answered;
  QString reason;
  if (!reply) {
    result = NoAnswer;
  } else if (dbus_message_get_type(reply) == DBUS_MESSAGE_TYPE_ERROR) {
    const char* name = dbus_message_get_error_name(reply);
    // string_view makes this compare characters, not pointers. An access-denied error, for one,
    // counts as NoAnswer.
    result = name && (std::string_view(name) == DBUS_ERROR_SERVICE_UNKNOWN ||
                      std::string_view(name) == DBUS_ERROR_NAME_HAS_NO_OWNER)
                 ? NotRunning
                 : NoAnswer;
    // The name lies inside the reply, so it is copied before the reply is released.
    reason = QString::fromUtf8(name ? name : "error");
  }
  if (reply) dbus_message_unref(reply);
  finish(result, reason);
}

void TBusProbe::finish(Result result, const QString& reason) {
  if (!d->done) return;
  d->timer.stop();
  if (d->reader) d->reader->setEnabled(false);
  // done may delete the probe: nothing of it is touched afterwards.
  Done done = std::move(d->done);
  // A moved-from std::function has an unspecified state; the guard above needs it empty.
  d->done = nullptr;
  done(result, reason);
}
#endif
