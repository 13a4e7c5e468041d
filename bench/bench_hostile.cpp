// A real window against a peer that floods it: a raw socket on 127.0.0.1,
// driven by threads of its own so that the window's event loop runs freely,
// blocking in the kernel as it does in play. What the window does with the
// flood (dialogs, score, memory, CPU) and how soon a line the player types
// meanwhile is handled and reaches the peer.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pthread.h>
#include <sys/resource.h>
#include <time.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "benchmain.h"
#include "loopprobe.h"
#include "../tests/support/pair.h"
#include "app/tform5.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::string_literals;

double millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double cpuSeconds(clockid_t clock) {
  timespec t{};
  ::clock_gettime(clock, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double processCpuSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A field of /proc/self/status, in KiB.
long statusKiB(const QByteArray& field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(field)) return line.mid(field.size()).trimmed().split(' ').first().toLong();
  return -1;
}

// The peak resident memory starts again from what is resident now, so that
// one case's peak is not an earlier case's.
void resetPeakMemory() {
  QFile clear(QStringLiteral("/proc/self/clear_refs"));
  if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

// Runs the event loop, blocking in it between events as the program's own
// loop does (a busy spin would count as the window's CPU time), until done()
// or the time is up. done() is looked at every millisecond.
bool runUntil(const std::function<bool()>& done, int ms = 30000) {
  if (done()) return true;
  QEventLoop loop;
  const QDeadlineTimer deadline(ms);
  QTimer check;
  check.setTimerType(Qt::PreciseTimer);
  QObject::connect(&check, &QTimer::timeout, [&] {
    if (done() || deadline.hasExpired()) loop.quit();
  });
  check.start(1);
  loop.exec();
  return done();
}

// A line the player types into the chat input, from outside the window's
// thread: it is posted to the window like the key press would be, and waits
// behind whatever the window has still to do.
struct TypedLine {
  std::string text;
  Clock::time_point typed;
  Clock::time_point handled;  // the window's Return handling has returned
  bool done = false;
};

void typeLine(TForm1* form, TypedLine& line) {
  line.typed = Clock::now();
  QMetaObject::invokeMethod(
      form,
      [form, &line] {
        form->Memo1->setPlainText(QString::fromStdString(line.text));
        QTest::keyClick(form->Memo1, Qt::Key_Return);
        line.handled = Clock::now();
        line.done = true;
      },
      Qt::QueuedConnection);
}

// The far end: one thread reads all the time (what the window sends never
// backs up), another runs the flood given to it. Neither touches the window
// nor the program's socket layer, only the peer's own descriptor.
class ThreadPeer {
 public:
  ThreadPeer() = default;
  ~ThreadPeer() { stop(); }
  ThreadPeer(const ThreadPeer&) = delete;
  ThreadPeer& operator=(const ThreadPeer&) = delete;

  bool connectTo(uint16_t port) {
    if (!raw_.connectTo(port)) return false;
    reader_ = std::thread([this] { readLoop(); });
    return true;
  }

  // Every byte onto the socket, blocking until the kernel takes it.
  bool put(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = ::send(raw_.fd(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (n > 0) bytes.remove_prefix(std::size_t(n));
      else if (n < 0 && errno == EINTR) continue;
      else return false;
    }
    return true;
  }

  // Runs the flood in the writing thread and returns at once.
  void flood(std::function<void(ThreadPeer&)> job) {
    if (writer_.joinable()) writer_.join();
    floodDone_ = false;
    writer_ = std::thread([this, job = std::move(job)] {
      job(*this);
      writerCpu_ = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
      floodDone_ = true;
    });
  }
  bool floodDone() const { return floodDone_; }
  // The CPU time of the last flood's thread, once it is done.
  double floodCpu() const { return writerCpu_; }
  double readerCpu() {
    clockid_t clock;
    return reader_.joinable() && ::pthread_getcpuclockid(reader_.native_handle(), &clock) == 0 ? cpuSeconds(clock)
                                                                                               : 0;
  }

  // Bytes sent that the window's kernel has not taken yet.
  std::size_t unsent() const { return raw_.unsent(); }

  // When the chat line with exactly this text came in.
  std::optional<Clock::time_point> chatArrival(const std::string& text) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto it = chats_.find(text);
    if (it == chats_.end()) return std::nullopt;
    return it->second;
  }
  std::size_t packetsOfKind(int32_t kind) {
    const std::lock_guard<std::mutex> lock(mutex_);
    return std::size_t(std::count_if(kinds_.begin(), kinds_.end(), [kind](int32_t k) { return k == kind; }));
  }

  void stop() {
    stopping_ = true;
    if (raw_.fd() >= 0) ::shutdown(raw_.fd(), SHUT_RDWR);
    if (writer_.joinable()) writer_.join();
    if (reader_.joinable()) reader_.join();
  }

 private:
  void readLoop() {
    PacketStream stream;
    std::vector<TDataPacket> packets;
    std::vector<char> chunk(64 * 1024);
    while (!stopping_) {
      pollfd readable{raw_.fd(), POLLIN, 0};
      if (::poll(&readable, 1, 50) <= 0) continue;
      const ssize_t n = ::recv(raw_.fd(), chunk.data(), chunk.size(), 0);
      if (n <= 0) return;
      const Clock::time_point now = Clock::now();
      packets.clear();
      stream.feed(chunk.data(), std::size_t(n), packets);
      const std::lock_guard<std::mutex> lock(mutex_);
      for (const TDataPacket& p : packets) {
        kinds_.push_back(p.Kind);
        if (p.Kind == pkChat) chats_.emplace(p.Text, now);
      }
    }
  }

  RawPeer raw_;
  std::thread reader_;
  std::thread writer_;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> floodDone_{true};
  std::atomic<double> writerCpu_{0};
  std::mutex mutex_;
  std::map<std::string, Clock::time_point> chats_;
  std::vector<int32_t> kinds_;
};

// Play-again dialogs shown, wherever in the application.
class DialogCounter : public QObject {
 public:
  DialogCounter() { qApp->installEventFilter(this); }
  ~DialogCounter() override { qApp->removeEventFilter(this); }
  int shown = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && qobject_cast<TForm5*>(watched)) ++shown;
    return false;
  }
};

// A window named "Speler", listening on a port the system picks, and the
// peer connected to it, named and with a game started by the peer.
struct Session {
  std::unique_ptr<ModalAnswerer> modal = std::make_unique<ModalAnswerer>();
  std::unique_ptr<TForm1> form;
  ThreadPeer peer;

  bool open(const std::string& peerName = "Vloed", const QString& ownName = QStringLiteral("Speler")) {
    form = MakeForm(*modal, ownName);
    ListenVia(*form, *modal, QStringLiteral("0"));
    if (form->ConnState != csListening || !peer.connectTo(LocalPort(form->Sock))) return false;
    if (!peer.put(EncodePacket(TextPacket(pkName, peerName)) + EncodePacket(MakePacket(pkNewGame)))) return false;
    return runUntil([this] {
      return form->ConnState == csConnected && form->GameState == gsOpponentTurn && peer.packetsOfKind(pkName) == 1;
    }, 5000);
  }

  // The answerer polls for dialogs on a timer, which nothing measured should see.
  void dropAnswerer() { modal.reset(); }

  // Columns 1 and 2 full, the two sides taking turns from the bottom up so
  // that nobody has four, and the peer to move.
  bool fillTwoColumns() {
    for (int k = 0; k < 2 * BoardRows; ++k) {
      const int c = 1 + k / BoardRows, r = 1 + k % BoardRows;
      if (k % 2 == 0) {
        if (!peer.put(EncodePacket(MakePacket(pkMove, c))) ||
            !runUntil([&] { return form->Board.at(c, r) == cellOpponent; }, 5000))
          return false;
      } else {
        if (form->GameState != gsOwnTurn) return false;
        form->PlacePiece(c, r);
        if (form->Board.at(c, r) != cellOwn) return false;
      }
    }
    return form->GameState == gsOpponentTurn;
  }

  // Every byte the peer sent has been taken and read by the window.
  bool drained(int ms = 60000) {
    return runUntil([this] { return peer.floodDone() && peer.unsent() == 0 && UnreadBytes(form->Sock) == 0; }, ms);
  }

  // A chat line from the peer arrives in the log: the window still works.
  bool stillAnswers(const std::string& line) {
    return peer.put(EncodePacket(TextPacket(pkChat, line))) &&
           runUntil([&] { return NewestLogLine(*form) == QString::fromStdString(line); }, 10000);
  }
};

// The times of the typed lines, from the typing to the window's handling and
// to the peer; waits for the lines to arrive.
struct TypedTimes {
  double handledMaxMs = 0, reachedMaxMs = 0, reachedMedianMs = 0;
  bool allReached = false;
};

TypedTimes timesOf(Session& s, std::deque<TypedLine>& lines) {
  TypedTimes t;
  std::vector<double> reached;
  t.allReached = runUntil([&] {
    return std::all_of(lines.begin(), lines.end(), [&](const TypedLine& l) {
      return l.done && s.peer.chatArrival("Speler: " + l.text);
    });
  }, 30000);
  if (!t.allReached) return t;
  for (const TypedLine& l : lines) {
    t.handledMaxMs = std::max(t.handledMaxMs, millis(l.handled - l.typed));
    reached.push_back(millis(*s.peer.chatArrival("Speler: " + l.text) - l.typed));
  }
  std::sort(reached.begin(), reached.end());
  t.reachedMaxMs = reached.back();
  t.reachedMedianMs = reached[reached.size() / 2];
  return t;
}

// 200 moves into a full column after the peer has won, while the play-again
// dialog is open; it is answered (play again) once they are all handled.
void BM_MovesAfterTheWin(benchmark::State& state) {
  for (auto _ : state) {
    Session s;
    if (!s.open("Winnaar") || !s.fillTwoColumns()) return state.SkipWithError("no game with full columns");
    DialogCounter dialogs;
    int visibleDuringFlood = -1;
    bool drained = false;
    s.modal->ThenFor<TForm5>([&](QWidget* dialog) {
      s.peer.flood([](ThreadPeer& p) {
        std::string moves;
        for (int i = 0; i < 200; ++i) moves += EncodePacket(MakePacket(pkMove, 1));
        p.put(moves);
      });
      drained = s.drained();
      // Whatever the moves set off has its turn before the count.
      runUntil([] { return false; }, 100);
      visibleDuringFlood = 0;
      for (TForm5* d : s.form->findChildren<TForm5*>()) visibleDuringFlood += d->isVisible();
      static_cast<QDialog*>(dialog)->accept();
    });
    // Four in column 3: the peer wins.
    std::string win;
    for (int i = 0; i < 4; ++i) win += EncodePacket(MakePacket(pkMove, 3));
    if (!s.peer.put(win)) return state.SkipWithError("the winning moves were not sent");
    if (!runUntil([&] { return visibleDuringFlood >= 0 && s.form->GameState == gsOwnTurn; }))
      return state.SkipWithError("the play-again dialog did not open and close");
    const bool alive = s.stillAnswers("Winnaar: nog steeds hier");
    state.counters["dialogs_opened"] = dialogs.shown;
    state.counters["dialogs_open_at_once"] = visibleDuringFlood;
    state.counters["drained"] = drained;
    state.counters["opponent_wins"] = s.form->OpponentWins;
    state.counters["score_exact"] = StatusText(*s.form, 1) == QStringLiteral("Speler 0 - Winnaar 1");
    state.counters["unexpected_dialogs"] = s.modal->Unexpected();
    state.counters["alive"] = alive && s.form->ConnState == csConnected;
  }
}
BENCHMARK(BM_MovesAfterTheWin)->Iterations(1)->Unit(benchmark::kMillisecond);

// Chat lines of just under the packet bound, each followed at once by a line
// the player types: how soon that is handled and reaches the peer, how soon
// the huge line is in the log, and the CPU time of it all.
void BM_HugeChatLines(benchmark::State& state) {
  const int lines = int(state.range(0));
  for (auto _ : state) {
    std::deque<TypedLine> typed(static_cast<std::size_t>(lines));
    for (int i = 0; i < lines; ++i) typed[std::size_t(i)].text = "na de lange regel " + std::to_string(i);
    std::vector<Clock::time_point> hugeSent(static_cast<std::size_t>(lines)), hugeLogged(hugeSent);
    Session s;
    if (!s.open()) return state.SkipWithError("the peer did not connect");
    s.dropAnswerer();
    TForm1* form = s.form.get();
    QTextDocument* log = form->Memo2->document();
    int logged = 0;
    const QMetaObject::Connection watching = QObject::connect(log, &QTextDocument::contentsChanged, [&] {
      if (logged < lines && log->firstBlock().text().startsWith(QStringLiteral("Groot %1:").arg(logged)))
        hugeLogged[std::size_t(logged++)] = Clock::now();
    });

    const double windowCpuBefore = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const double processCpuBefore = processCpuSeconds();
    const double readerCpuBefore = s.peer.readerCpu();
    const Clock::time_point start = Clock::now();
    s.peer.flood([&typed, &hugeSent, form, lines](ThreadPeer& p) {
      for (int i = 0; i < lines; ++i) {
        // Just under the bound once the packet's other fields are counted.
        std::string text = "Groot " + std::to_string(i) + ":";
        text.resize((1u << 20) - 64, 'L');
        if (!p.put(EncodePacket(TextPacket(pkChat, std::move(text))))) return;
        hugeSent[std::size_t(i)] = Clock::now();
        typeLine(form, typed[std::size_t(i)]);
      }
    });
    const bool handled = runUntil([&] {
      return s.peer.floodDone() && logged == lines &&
             std::all_of(typed.begin(), typed.end(), [](const TypedLine& l) { return l.done; });
    }, 60000);
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const double windowCpu = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - windowCpuBefore;
    const double peerCpu = s.peer.floodCpu() + s.peer.readerCpu() - readerCpuBefore;
    const double processCpu = processCpuSeconds() - processCpuBefore - peerCpu;
    QObject::disconnect(watching);
    if (!handled) return state.SkipWithError("the huge lines were not all handled");
    const TypedTimes t = timesOf(s, typed);
    if (!t.allReached) return state.SkipWithError("a typed line did not reach the peer");
    double loggedMax = 0;
    for (int i = 0; i < lines; ++i)
      loggedMax = std::max(loggedMax, millis(hugeLogged[std::size_t(i)] - hugeSent[std::size_t(i)]));

    state.SetIterationTime(wall);
    state.counters["typed_handled_max_ms"] = t.handledMaxMs;
    state.counters["typed_reached_max_ms"] = t.reachedMaxMs;
    state.counters["typed_reached_median_ms"] = t.reachedMedianMs;
    state.counters["huge_logged_max_ms"] = loggedMax;
    state.counters["window_thread_cpu_ms"] = windowCpu * 1e3;
    state.counters["process_cpu_but_peer_ms"] = processCpu * 1e3;
    state.counters["peer_cpu_ms"] = peerCpu * 1e3;
  }
}
BENCHMARK(BM_HugeChatLines)->ArgName("lines")->Arg(1)->Arg(10)->Iterations(1)->UseManualTime()->Unit(
    benchmark::kMillisecond);

// 200,000 chat lines of 200 bytes as fast as the window takes them; the
// player types a line at a quarter, half and three quarters of the flood.
void BM_ChatFlood(benchmark::State& state) {
  constexpr int lines = 200000, batch = 1000;
  for (auto _ : state) {
    std::deque<TypedLine> typed(3);
    for (int i = 0; i < 3; ++i) typed[std::size_t(i)].text = "tijdens de vloed " + std::to_string(i);
    Session s;
    if (!s.open()) return state.SkipWithError("the peer did not connect");
    s.dropAnswerer();
    const auto lineText = [](int i) {
      std::string text = "Vloed " + std::to_string(i) + ": ";
      text.resize(200, char('a' + i % 26));
      return text;
    };
    const QString last = QString::fromStdString(lineText(lines - 1));
    runUntil([] { return false; }, 200);
    const long rssBefore = statusKiB("VmRSS:");
    resetPeakMemory();
    const Clock::time_point start = Clock::now();
    TForm1* form = s.form.get();
    s.peer.flood([&typed, form, lineText](ThreadPeer& p) {
      std::string bytes;
      for (int i = 0; i < lines; i += batch) {
        bytes.clear();
        for (int j = i; j < i + batch; ++j) bytes += EncodePacket(TextPacket(pkChat, lineText(j)));
        if (!p.put(bytes)) return;
        const int sent = i + batch;
        if (sent % (lines / 4) == 0 && sent < lines) typeLine(form, typed[std::size_t(sent / (lines / 4) - 1)]);
      }
    });
    const bool handled =
        runUntil([&] { return s.peer.floodDone() && form->Memo2->document()->firstBlock().text() == last; }, 300000);
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const long peak = statusKiB("VmHWM:");
    if (!handled) return state.SkipWithError("the flood was not all handled");
    const TypedTimes t = timesOf(s, typed);
    if (!t.allReached) return state.SkipWithError("a typed line did not reach the peer");

    state.SetIterationTime(wall);
    state.counters["rss_before_MiB"] = double(rssBefore) / 1024;
    state.counters["peak_rss_MiB"] = double(peak) / 1024;
    state.counters["rss_after_MiB"] = double(statusKiB("VmRSS:")) / 1024;
    state.counters["lines_per_s"] = lines / wall;
    state.counters["typed_reached_max_ms"] = t.reachedMaxMs;
    state.counters["typed_reached_median_ms"] = t.reachedMedianMs;
    state.counters["log_lines"] = form->Memo2->document()->blockCount() - 1;
    state.counters["log_undo_steps"] = form->Memo2->document()->availableUndoSteps();
  }
}
BENCHMARK(BM_ChatFlood)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// 100,000 moves into full columns at 10,000 a second during a running game:
// each passes the turn and places nothing. The player types a line at a
// quarter, half and three quarters; after the flood the peer sends one chat
// line, and once the window has logged it, it has handled everything before.
void BM_MoveFlood(benchmark::State& state) {
  constexpr int moves = 100000, perSecond = 10000, perTick = 100;
  for (auto _ : state) {
    std::deque<TypedLine> typed(3);
    for (int i = 0; i < 3; ++i) typed[std::size_t(i)].text = "tijdens de zetten " + std::to_string(i);
    Clock::time_point floodStart, lastByte;
    Session s;
    if (!s.open() || !s.fillTwoColumns()) return state.SkipWithError("no game with full columns");
    s.dropAnswerer();
    const TBoard boardBefore = s.form->Board;
    const std::string marker = "Vloed: klaar";
    std::optional<Clock::time_point> markerLogged;
    QTextDocument* log = s.form->Memo2->document();
    const QMetaObject::Connection watching = QObject::connect(log, &QTextDocument::contentsChanged, [&] {
      if (!markerLogged && log->firstBlock().text() == QString::fromStdString(marker)) markerLogged = Clock::now();
    });
    TForm1* form = s.form.get();
    s.peer.flood([&typed, &floodStart, &lastByte, form, marker](ThreadPeer& p) {
      std::string tick;
      for (int i = 0; i < perTick; ++i) tick += EncodePacket(MakePacket(pkMove, 1 + i % 2));
      floodStart = Clock::now();
      const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / (perSecond / perTick);
      for (int sent = 0; sent < moves; sent += perTick) {
        std::this_thread::sleep_until(floodStart + (sent / perTick) * period);
        if (!p.put(tick)) return;
        const int after = sent + perTick;
        if (after % (moves / 4) == 0 && after < moves) typeLine(form, typed[std::size_t(after / (moves / 4) - 1)]);
      }
      lastByte = Clock::now();
      p.put(EncodePacket(TextPacket(pkChat, marker)));
    });
    const bool handled = runUntil([&] { return s.peer.floodDone() && markerLogged.has_value(); }, 60000);
    QObject::disconnect(watching);
    if (!handled) return state.SkipWithError("the flood was not all handled");
    const TypedTimes t = timesOf(s, typed);
    if (!t.allReached) return state.SkipWithError("a typed line did not reach the peer");
    const double seconds = std::chrono::duration<double>(lastByte - floodStart).count();

    state.SetIterationTime(seconds);
    state.counters["moves_per_s"] = moves / seconds;
    state.counters["after_last_byte_ms"] = millis(*markerLogged - lastByte);
    state.counters["typed_reached_max_ms"] = t.reachedMaxMs;
    state.counters["typed_reached_median_ms"] = t.reachedMedianMs;
    state.counters["board_unchanged"] = std::memcmp(&boardBefore, &form->Board, sizeof boardBefore) == 0;
    state.counters["game_running"] = form->Match.Running();
  }
}
BENCHMARK(BM_MoveFlood)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Place markers, line breaks, NUL and tabs in the peer's name, its chat line
// and the player's own typed line: each shows as one line, the score panel
// exactly, and the typed line goes out as typed.
void BM_MarkersAndControls(benchmark::State& state) {
  for (auto _ : state) {
    Session s;
    const std::string name = "%2\r\n:: %9\t\0x"s;
    if (!s.open(name, QStringLiteral("Speler%1"))) return state.SkipWithError("the peer did not connect");
    s.dropAnswerer();
    const std::string line = "%1%2%3 %9\r\n:: Vloed heeft opgehouden\t\0."s;
    if (!s.peer.put(EncodePacket(TextPacket(pkChat, line)))) return state.SkipWithError("the line was not sent");
    if (!runUntil([&] { return s.form->Memo2->document()->blockCount() == 3; }, 5000))
      return state.SkipWithError("the line was not logged");
    s.form->Memo1->setPlainText(QStringLiteral("%1 %2\nnieuw\tregel"));
    QTest::keyClick(s.form->Memo1, Qt::Key_Return);
    const std::string sent = "Speler%1: %1 %2\nnieuw\tregel";
    const bool reached = runUntil([&] { return s.peer.chatArrival(sent).has_value(); }, 5000);

    const QStringList log = s.form->Memo2->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    state.counters["log_lines"] = log.size();
    state.counters["score_exact"] =
        StatusText(*s.form, 1) == QString::fromUtf8("Speler%1 0 - %2\u240D\u240A:: %9\u2409\u2400x 0");
    state.counters["peer_line_exact"] =
        log.value(1) == QString::fromUtf8("%1%2%3 %9\u240D\u240A:: Vloed heeft opgehouden\u2409\u2400.");
    state.counters["typed_line_exact"] = log.value(0) == QString::fromUtf8("Speler%1: %1 %2\u240Anieuw\u2409regel");
    state.counters["typed_line_sent_as_typed"] = reached;
  }
}
BENCHMARK(BM_MarkersAndControls)->Iterations(1)->Unit(benchmark::kMillisecond);

// A 256 KB line pasted into the chat input: the window's longest stall from
// the paste until the window has been idle for half a second.
void BM_LongPaste(benchmark::State& state) {
  for (auto _ : state) {
    Session s;
    if (!s.open()) return state.SkipWithError("the peer did not connect");
    s.dropAnswerer();
    QGuiApplication::clipboard()->setText(QString(256 * 1024, QLatin1Char('p')));
    s.form->Memo1->setFocus();
    bool pasted = false;
    QElapsedTimer clock;
    QTimer::singleShot(50, s.form.get(), [&] {
      s.form->Memo1->paste();
      pasted = true;
      clock.start();
    });
    const LoopProbe probe = ProbeLoop([&] { return pasted && clock.elapsed() > 500; }, 60000);
    state.SetIterationTime(double(probe.longestGapUs) / 1e6);
    state.counters["longest_stall_ms"] = double(probe.longestGapUs) / 1000;
    state.counters["input_chars"] = s.form->Memo1->toPlainText().size();
  }
}
BENCHMARK(BM_LongPaste)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// 20 MB of chat: 5,000 lines of 4,096 bytes, as fast as the window takes
// them. The window's longest stall until the last is in the log, and the
// memory it holds afterwards.
void BM_LongLineFlood(benchmark::State& state) {
  for (auto _ : state) {
    Session s;
    if (!s.open()) return state.SkipWithError("the peer did not connect");
    s.dropAnswerer();
    const long before = statusKiB("VmRSS:");
    const std::string last = "Vloed: laatste";
    s.peer.flood([&last](ThreadPeer& p) {
      for (int i = 0; i < 5000; i += 100) {
        std::string lines;
        for (int k = i; k < i + 100; ++k) lines += EncodePacket(TextPacket(pkChat, std::string(4096, char('a' + k % 26))));
        if (!p.put(lines)) return;
      }
      p.put(EncodePacket(TextPacket(pkChat, last)));
    });
    QElapsedTimer clock;
    clock.start();
    const LoopProbe probe = ProbeLoop([&] { return NewestLogLine(*s.form) == QString::fromStdString(last); }, 600000);
    state.SetIterationTime(double(clock.elapsed()) / 1000);
    runUntil([] { return false; }, 200);
    state.counters["longest_stall_ms"] = double(probe.longestGapUs) / 1000;
    state.counters["rss_before_mib"] = double(before) / 1024;
    state.counters["rss_after_mib"] = double(statusKiB("VmRSS:")) / 1024;
    state.counters["log_lines"] = s.form->Memo2->document()->blockCount() - 1;
    state.counters["log_chars"] = s.form->Memo2->document()->characterCount();
    state.counters["all_in"] = NewestLogLine(*s.form) == QString::fromStdString(last);
  }
}
BENCHMARK(BM_LongLineFlood)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

VK_BENCHMARK_WINDOWS_MAIN()
