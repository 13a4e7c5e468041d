// Avahi's client library driven by Qt's event loop: its D-Bus socket and its
// timers become QSocketNotifiers and QTimers on the UI thread, so its callbacks
// run between other events, like the socket notifications, and no thread of
// its own is needed.
#pragma once

#if VK_HAVE_AVAHI
#include <avahi-common/watch.h>

// The one adapter of the process; valid while the application object lives.
const AvahiPoll* QtAvahiPoll();
#endif
