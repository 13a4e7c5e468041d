#include "platform/backgroundjob.h"

#include <QMetaObject>

namespace {
// Every post is made under this lock and taken once on arrival, before
// anything of the post is read: what the sending thread wrote before it is
// then ordered before what runs here in a way the thread sanitizer sees.
// Qt's own queue orders it too, but through a lock the sanitizer cannot see
// into. One lock for all: the arriving side must find it without reading the
// post.
std::mutex handoff;
}  // namespace

void TReturnAddress::Post(std::function<void()> f) {
  const std::lock_guard<std::mutex> hold(lock_);
  // Under the lock: the owner cannot close the address, and so cannot go,
  // while the post is on its way into its queue. Qt drops what is queued for
  // an object that is destroyed before it runs.
  if (!owner_) return;
  const std::lock_guard<std::mutex> sending(handoff);
  QMetaObject::invokeMethod(
      owner_,
      [f = std::move(f)] {
        { const std::lock_guard<std::mutex> arrived(handoff); }
        f();
      },
      Qt::QueuedConnection);
}

void TReturnAddress::Close() {
  const std::lock_guard<std::mutex> hold(lock_);
  owner_ = nullptr;
}

void TBackgroundJob::TJob::Post(std::function<void()> f) const {
  home_->Post([current = current_, generation = generation_, f = std::move(f)] {
    if (*current == generation) f();
  });
}

TBackgroundJob::TBackgroundJob(QObject* owner, TOnCancel onCancel)
    : onCancel_(onCancel), home_(std::make_shared<TReturnAddress>(owner)) {}

TBackgroundJob::~TBackgroundJob() {
  home_->Close();
  Cancel();
  // Cancel joined or left alone what it could; a job waited for only before
  // the next one is waited for now.
  if (thread_.joinable()) thread_.join();
}

void TBackgroundJob::Cancel() {
  ++*current_;
  if (stop_) stop_->store(true);
  stop_.reset();
  release();
}

void TBackgroundJob::release() {
  if (!thread_.joinable()) return;
  switch (onCancel_) {
    case TOnCancel::Join: thread_.join(); break;
    case TOnCancel::Detach: thread_.detach(); break;
    case TOnCancel::JoinBeforeNext: break;  // Start or the destructor waits
  }
}

void TBackgroundJob::Start(std::function<void(const TJob&)> job) {
  Cancel();
  // A job told to stop may still hold what the next one needs (the solver).
  if (thread_.joinable()) thread_.join();
  stop_ = std::make_shared<std::atomic<bool>>(false);
  TJob handle;
  handle.stop_ = stop_;
  handle.home_ = home_;
  handle.current_ = current_;
  handle.generation_ = *current_;
  thread_ = std::thread([job = std::move(job), handle = std::move(handle)] { job(handle); });
}
