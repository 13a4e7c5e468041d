// The one way work leaves the window's thread: what a job posts arrives on the
// owner's thread while the job is current, and never once it was cancelled,
// replaced, or its owner is gone.
#include <QtTest>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/backgroundjob.h"

namespace {

// A gate a job waits at until the test opens it.
struct Gate {
  std::mutex lock;
  std::condition_variable changed;
  bool open = false;
  void Open() {
    const std::lock_guard<std::mutex> hold(lock);
    open = true;
    changed.notify_all();
  }
  void Wait() {
    std::unique_lock<std::mutex> hold(lock);
    changed.wait(hold, [this] { return open; });
  }
};

using Policy = TBackgroundJob::TOnCancel;

}  // namespace

class TestBackgroundJob : public QObject {
  Q_OBJECT

 private slots:
  void aCurrentJobsPostArrivesOnTheOwnersThread_data() {
    QTest::addColumn<int>("policy");
    QTest::newRow("join") << int(Policy::Join);
    QTest::newRow("join before next") << int(Policy::JoinBeforeNext);
    QTest::newRow("detach") << int(Policy::Detach);
  }
  void aCurrentJobsPostArrivesOnTheOwnersThread() {
    QFETCH(int, policy);
    QObject owner;
    TBackgroundJob job(&owner, Policy(policy));
    QList<int> arrived;
    QThread* arrivedOn = nullptr;
    job.Start([&arrived, &arrivedOn](const TBackgroundJob::TJob& j) {
      for (int found : {1, 2, 3})
        j.Post([&arrived, &arrivedOn, found] {
          arrived << found;
          arrivedOn = QThread::currentThread();
        });
    });
    QTRY_COMPARE(arrived, (QList<int>{1, 2, 3}));
    QCOMPARE(arrivedOn, owner.thread());
  }

  // A post that was on its way when the job was cancelled or replaced is
  // dropped; the newer job's arrives.
  void aStalePostIsDropped_data() {
    QTest::addColumn<int>("policy");
    QTest::addColumn<bool>("replace");  // a newer Start rather than Cancel
    QTest::newRow("cancel, join") << int(Policy::Join) << false;
    QTest::newRow("cancel, join before next") << int(Policy::JoinBeforeNext) << false;
    QTest::newRow("cancel, detach") << int(Policy::Detach) << false;
    QTest::newRow("replace, join") << int(Policy::Join) << true;
    QTest::newRow("replace, join before next") << int(Policy::JoinBeforeNext) << true;
    QTest::newRow("replace, detach") << int(Policy::Detach) << true;
  }
  void aStalePostIsDropped() {
    QFETCH(int, policy);
    QFETCH(bool, replace);
    QObject owner;
    TBackgroundJob job(&owner, Policy(policy));
    std::atomic<bool> posted{false};
    QStringList arrived;
    job.Start([&arrived, &posted](const TBackgroundJob::TJob& j) {
      j.Post([&arrived] { arrived << QStringLiteral("old"); });
      posted = true;
    });
    // Posted, not yet delivered: this thread runs no events meanwhile.
    while (!posted.load()) std::this_thread::yield();
    QVERIFY(arrived.isEmpty());
    if (replace) {
      job.Start([&arrived](const TBackgroundJob::TJob& j) { j.Post([&arrived] { arrived << QStringLiteral("new"); }); });
      QTRY_COMPARE(arrived, QStringList{QStringLiteral("new")});
    } else {
      job.Cancel();
    }
    QTest::qWait(50);
    QCOMPARE(arrived, replace ? QStringList{QStringLiteral("new")} : QStringList());
  }

  // A cancel raises the stop flag the job watches; with Join it returns only
  // once the job has ended.
  void cancelStopsTheJob() {
    QObject owner;
    TBackgroundJob job(&owner, Policy::Join);
    std::atomic<bool> started{false}, ended{false};
    job.Start([&](const TBackgroundJob::TJob& j) {
      started = true;
      while (!j.Stopped()) std::this_thread::yield();
      ended = true;
    });
    QTRY_VERIFY(started.load());
    const uint64_t before = job.Generation();
    job.Cancel();
    QVERIFY(ended.load());
    QVERIFY(job.Generation() != before);
  }

  // A job that outlives its owner (a resolver that never answers) posts to
  // nobody once it does answer.
  void aJobOutlivingItsOwnerPostsToNobody() {
    auto gate = std::make_shared<Gate>();
    auto delivered = std::make_shared<std::atomic<int>>(0);
    auto done = std::make_shared<std::atomic<bool>>(false);
    {
      auto owner = std::make_unique<QObject>();
      auto job = std::make_unique<TBackgroundJob>(owner.get(), Policy::Detach);
      job->Start([gate, delivered, done](const TBackgroundJob::TJob& j) {
        gate->Wait();
        j.Post([delivered] { ++*delivered; });
        *done = true;
      });
      job.reset();
      owner.reset();
    }
    gate->Open();
    QTRY_VERIFY(done->load());
    QTest::qWait(50);
    QCOMPARE(delivered->load(), 0);
  }

  // The owner's address closes with it: a long-lived worker's posts after
  // that go nowhere, those before arrive.
  void aClosedAddressTakesNothing() {
    QObject owner;
    auto home = std::make_shared<TReturnAddress>(&owner);
    int arrived = 0;
    std::thread([home, &arrived] { home->Post([&arrived] { ++arrived; }); }).join();
    QTRY_COMPARE(arrived, 1);
    home->Close();
    std::thread([home, &arrived] { home->Post([&arrived] { ++arrived; }); }).join();
    QTest::qWait(50);
    QCOMPARE(arrived, 1);
  }
};

QTEST_GUILESS_MAIN(TestBackgroundJob)
#include "tst_backgroundjob.moc"
