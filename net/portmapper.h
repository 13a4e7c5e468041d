// The router's port mapping for a listening game, kept off the window's
// thread: asked for when listening starts, renewed before its lease runs out,
// removed when listening ends. The gateway is asked through TGateway
// (net/portmap.h); every call to it runs as a background job or a removal
// thread of its own, so a gateway that never answers holds up nothing.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "net/portmap.h"
#include "platform/backgroundjob.h"

// What the gateway said: a mapping, or why there is none. The port asked for
// is the listening port; a mapping on another outer port means that one was taken.
struct TPortMapReport {
  std::optional<TPortMapping> Mapping;
  TGatewayFailure Failure = TGatewayFailure::None;
  uint16_t AskedPort = 0;
};

class TPortMapper : public QObject {
  Q_OBJECT

 public:
  // The gateway a listening game asks; none, and no mapping is asked for at
  // all. The program sets the system's (main.cpp); tests set none or their own.
  static std::function<std::shared_ptr<TGateway>()> Gateway;
  // The lease asked for; it is renewed at half of what the gateway granted.
  static constexpr int LeaseS = 3600;

  explicit TPortMapper(QObject* parent = nullptr);
  // Removes the mapping, as Stop.
  ~TPortMapper() override;

  // Whether a gateway is asked at all.
  static bool Enabled() { return static_cast<bool>(Gateway); }
  // Asks for a mapping of TCP `port`; the answer comes as Answered. Stops the one before.
  void Start(uint16_t port);
  // Removes the mapping (on a thread of its own) and drops whatever is under
  // way; a mapping still being made is removed by its job once made.
  void Stop();
  // Whether a gateway was asked since the last Stop (whatever it answered:
  // the player may have opened the port by hand).
  bool Active() const { return shared_ != nullptr; }
  // The mapping in place, if any.
  std::optional<TPortMapping> Mapping() const;

  // Waits up to `ms` for removals still under way; at the program's end, so
  // that a normal exit takes its mapping with it. False when some were left
  // to their lease.
  static bool WaitForRemovals(int ms);

 signals:
  // The gateway's answer to Start, and again whenever a renewal had to map
  // anew (the outer port may have changed).
  void Answered(const TPortMapReport& report);

 private:
  // What the window's thread and the jobs share: once stopped, a job removes
  // what it made instead of keeping it.
  struct Shared {
    std::mutex lock;
    bool stopped = false;
    std::optional<TPortMapping> mapping;
  };
  void startJob(bool renewal);
  void answered(const TPortMapReport& report);

  std::shared_ptr<TGateway> gateway_;
  std::shared_ptr<Shared> shared_;
  uint16_t port_ = 0;
  QTimer renewal_;
  TBackgroundJob job_{this, TBackgroundJob::TOnCancel::Detach};
};

Q_DECLARE_METATYPE(TPortMapReport)
