#include "net/portmapper.h"

#include <chrono>
#include <condition_variable>
#include <thread>

namespace {

// Removals under way, counted so that the program's end can wait for them a
// moment. Never destroyed: a removal thread may still count down while the
// program's statics go.
struct Removals {
  std::mutex lock;
  std::condition_variable done;
  int running = 0;
};
Removals& removals() {
  static Removals* r = new Removals;
  return *r;
}

void removeAside(std::shared_ptr<TGateway> gateway, const TPortMapping& mapping) {
  {
    const std::lock_guard<std::mutex> hold(removals().lock);
    ++removals().running;
  }
  std::thread([gateway = std::move(gateway), mapping] {
    gateway->Remove(mapping);
    Removals& r = removals();
    const std::lock_guard<std::mutex> hold(r.lock);
    --r.running;
    r.done.notify_all();
  }).detach();
}

// Renewed at half the lease, so that one lost request leaves time for another.
std::chrono::milliseconds halfOf(int leaseS) { return std::chrono::milliseconds(leaseS * 1000LL / 2); }

}  // namespace

std::function<std::shared_ptr<TGateway>()> TPortMapper::Gateway;

TPortMapper::TPortMapper(QObject* parent) : QObject(parent) {
  qRegisterMetaType<TPortMapReport>();
  renewal_.setSingleShot(true);
  connect(&renewal_, &QTimer::timeout, this, [this] { startJob(true); });
}

TPortMapper::~TPortMapper() { Stop(); }

void TPortMapper::Start(uint16_t port) {
  Stop();
  if (!Gateway) return;
  gateway_ = Gateway();
  if (!gateway_) return;
  shared_ = std::make_shared<Shared>();
  port_ = port;
  startJob(false);
}

void TPortMapper::startJob(bool renewal) {
  if (!shared_) return;
  job_.Start([this, gateway = gateway_, shared = shared_, port = port_, renewal](const TBackgroundJob::TJob& job) {
    std::optional<TPortMapping> held;
    if (renewal) {
      std::lock_guard<std::mutex> hold(shared->lock);
      if (shared->stopped || !shared->mapping) return;
      held = shared->mapping;
    }
    // A lease the gateway still has is extended; one it lost is asked for anew.
    if (held && gateway->Renew(*held, LeaseS)) {
      std::unique_lock<std::mutex> hold(shared->lock);
      if (!shared->stopped) shared->mapping = held;
      hold.unlock();
      job.Post([this, held] {
        if (held->LeaseS > 0) renewal_.start(halfOf(held->LeaseS));
      });
      return;
    }
    TMapResult result = gateway->Map(port, LeaseS, *job.StopFlag());
    {
      std::unique_lock<std::mutex> hold(shared->lock);
      if (shared->stopped) {
        // Stop came meanwhile and removed what it found: this one is ours to remove.
        hold.unlock();
        if (result.Mapping) gateway->Remove(*result.Mapping);
        return;
      }
      // A renewal that could not map again leaves nothing to remove.
      shared->mapping = result.Mapping;
    }
    job.Post([this, report = TPortMapReport{result.Mapping, result.Failure, port}] { answered(report); });
  });
}

void TPortMapper::answered(const TPortMapReport& report) {
  if (report.Mapping && report.Mapping->LeaseS > 0)
    renewal_.start(halfOf(report.Mapping->LeaseS));
  emit Answered(report);
}

void TPortMapper::Stop() {
  renewal_.stop();
  job_.Cancel();
  if (!shared_) return;
  std::optional<TPortMapping> made;
  {
    const std::lock_guard<std::mutex> hold(shared_->lock);
    shared_->stopped = true;
    made.swap(shared_->mapping);
  }
  if (made) removeAside(gateway_, *made);
  shared_.reset();
  gateway_.reset();
}

std::optional<TPortMapping> TPortMapper::Mapping() const {
  if (!shared_) return std::nullopt;
  const std::lock_guard<std::mutex> hold(shared_->lock);
  return shared_->mapping;
}

bool TPortMapper::WaitForRemovals(int ms) {
  Removals& r = removals();
  std::unique_lock<std::mutex> hold(r.lock);
  return r.done.wait_for(hold, std::chrono::milliseconds(ms), [&r] { return r.running == 0; });
}
