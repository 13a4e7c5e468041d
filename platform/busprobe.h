// Asks a service on the system's D-Bus whether it answers, without waiting for
// it: a daemon that hangs (stopped, swapped out) would otherwise hold the UI
// thread for D-Bus's 25 seconds at each call the daemon's client library makes.
#pragma once

#if VK_HAVE_AVAHI

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class TBusProbe : public QObject {
  Q_OBJECT
 public:
  enum Result {
    Answered,    // the service answered
    NoBus,       // there is no system bus to ask
    NotRunning,  // nobody owns the service's name
    NoAnswer,    // nothing within the time, or an error reply
  };
  // Calls method (no arguments) of the service; done runs once, from the event
  // loop, with the result and, when it is no answer, the reason in words.
  using Done = std::function<void(Result, const QString& reason)>;
  TBusProbe(const char* service, const char* path, const char* interface, const char* method, int timeoutMs,
            Done done);
  ~TBusProbe() override;

 private:
  struct State;
  std::unique_ptr<State> d;
  void finish(Result result, const QString& reason);
  void poll();
};
#endif
