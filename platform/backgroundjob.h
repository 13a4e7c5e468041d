// Work off the window's thread, done one way everywhere: a job runs on a
// thread of its own and watches a stop flag; what it finds it posts back to
// its owner's thread, where it is dropped when the job was cancelled, a newer
// job started since, or the owner is gone. The computer opponent, the
// analysis, the host-name look-up and the games on the local network all go
// through here, so that cancelling and stale results mean the same in each.
#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// Where a worker posts to. Shared by the owner and everything it started, so
// that a worker outliving its owner (a resolver that never answers, a daemon
// that hangs) posts to nobody instead of to a destroyed object.
class TReturnAddress {
 public:
  explicit TReturnAddress(QObject* owner) : owner_(owner) {}

  // Runs f on the owner's thread, later, if the owner is still there. Any thread.
  void Post(std::function<void()> f);
  // From now on posts go nowhere. The owner calls it before it goes.
  void Close();

 private:
  std::mutex lock_;
  QObject* owner_;
};

// One job at a time for one owner, who lives on the window's thread and makes
// every call from it. Starting a job cancels the one before.
class TBackgroundJob {
 public:
  // What becomes of a cancelled job's thread.
  enum class TOnCancel {
    Join,            // waited for at once: the job reads its flag at every step
    JoinBeforeNext,  // waited for when the next job starts (or the owner goes),
                     // so that a cancel never makes the window wait
    Detach,          // never waited for: the job may block for good, and
                     // touches nothing but what it was given
  };

  // What a running job sees: its stop flag and the way home.
  class TJob {
   public:
    bool Stopped() const { return stop_->load(std::memory_order_relaxed); }
    const std::atomic<bool>* StopFlag() const { return stop_.get(); }
    // Runs f on the owner's thread, unless this job was cancelled or replaced
    // by the time it would run.
    void Post(std::function<void()> f) const;

   private:
    friend class TBackgroundJob;
    std::shared_ptr<std::atomic<bool>> stop_;
    std::shared_ptr<TReturnAddress> home_;
    std::shared_ptr<const uint64_t> current_;  // read on the owner's thread only
    uint64_t generation_ = 0;
  };

  TBackgroundJob(QObject* owner, TOnCancel onCancel);
  // Cancels; waits for the thread unless it was to be left alone.
  ~TBackgroundJob();
  TBackgroundJob(const TBackgroundJob&) = delete;
  TBackgroundJob& operator=(const TBackgroundJob&) = delete;

  // Cancels whatever runs and starts `job` on a thread of its own.
  void Start(std::function<void(const TJob&)> job);
  // Stops the job under way; nothing it posts arrives any more.
  void Cancel();
  // Bumped by every Start and Cancel: a result that waits on the window's
  // thread (a pause, a timer) compares it to know it is still wanted.
  uint64_t Generation() const { return *current_; }

 private:
  void release();

  const TOnCancel onCancel_;
  std::shared_ptr<TReturnAddress> home_;
  std::shared_ptr<uint64_t> current_ = std::make_shared<uint64_t>(0);
  std::shared_ptr<std::atomic<bool>> stop_;
  std::thread thread_;
};
