// One side of the discovery latency measurement (bench/discovery_latency.py):
//   bench_discovery publish   reads names from standard input; each is published
//                             as a listening game (the old one withdrawn), and the
//                             monotonic time of the call is printed
//   bench_discovery browse    prints the monotonic time and name of every game found
//   bench_discovery window    times the main window's start (made and shown) and
//                             then opening the connect dialog 50 times: medians in ms
//   bench_discovery stalls    a main window, pinged every 20 ms: prints "ready" once
//                             discovery has had its start, waits for a line on
//                             standard input (the driver stops the daemon meanwhile),
//                             then listens, stops listening, listens and takes a
//                             caller, and closes the window, printing the longest
//                             gap between pings in each
//   bench_discovery publish-bad N
//                             publishes N games whose host names have no address,
//                             so they never resolve; prints "published-bad N" once
//                             the daemon has them, and keeps them until stdin ends
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "app/portdialogs.h"
#include "app/tform1.h"
#include <QSocketNotifier>
#include <cstdio>
#include <string>

#include "net/discovery.h"
#include "net/packet.h"
#include "pair.h"

#if VK_HAVE_AVAHI
#include <avahi-client/client.h>
#include <avahi-client/publish.h>
#include <avahi-common/error.h>
#include <avahi-common/simple-watch.h>
#endif

namespace {

long long nowNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000000000LL + t.tv_nsec;
}

}  // namespace

double medianMs(std::vector<long long> ns) {
  std::sort(ns.begin(), ns.end());
  return ns[ns.size() / 2] / 1e6;
}

int timeWindows(int argc, char* argv[]) {
  QApplication app(argc, argv);
  TForm1::NamePrompt = [](QWidget*) { return QStringLiteral("Anna"); };
  const long long t0 = nowNs();
  TForm1 form;
  form.show();
  QCoreApplication::processEvents();
  const long long started = nowNs() - t0;
  std::vector<long long> opens;
  for (int i = 0; i < 50; ++i) {
    const long long t = nowNs();
    TForm2 dialog(&form);
    dialog.show();
    QCoreApplication::processEvents();
    opens.push_back(nowNs() - t);
  }
  std::printf("window start %.1f ms  connect dialog open (median of 50) %.2f ms\n", started / 1e6, medianMs(opens));
  return 0;
}

// The longest gap between two pings of a 20 ms timer, from Begin to End.
class Pinger {
 public:
  Pinger() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      const qint64 now = clock_.nsecsElapsed();
      longest_ = std::max(longest_, now - last_);
      last_ = now;
    });
    clock_.start();
    timer_.start();
  }
  void Begin() {
    longest_ = 0;
    last_ = clock_.nsecsElapsed();
  }
  double End() {
    longest_ = std::max(longest_, clock_.nsecsElapsed() - last_);
    return longest_ / 1e6;
  }

 private:
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 last_ = 0, longest_ = 0;
};

void settle(int ms) { QTest::qWait(ms); }

int timeStalls(int argc, char* argv[]) {
  QApplication app(argc, argv);
  TDiscovery::Instance();
  Pinger ping;
  ModalAnswerer modal;
  auto form = MakeForm(modal, QStringLiteral("Anna"));
  // Discovery running (or known not to), as a while after a start.
  settle(3000);
  std::printf("ready %s\n", qPrintable(TDiscovery::Instance().Unavailable().isEmpty()
                                          ? QStringLiteral("daemon-answers") : QStringLiteral("no-daemon")));
  std::fflush(stdout);
  char line[64];
  if (!std::fgets(line, sizeof line, stdin)) return 1;
  settle(200);

  auto report = [](const char* what, double ms) {
    std::printf("stall %-18s %7.1f ms\n", what, ms);
    std::fflush(stdout);
  };
  ping.Begin();
  ListenVia(*form, modal, QStringLiteral("0"));
  settle(1000);
  report("listen", ping.End());
  if (form->ConnState != csListening) return std::fprintf(stderr, "not listening\n"), 1;

  ping.Begin();
  form->StopListening1Click();
  settle(1000);
  report("stop-listening", ping.End());

  ListenVia(*form, modal, QStringLiteral("0"));
  settle(1000);
  RawPeer caller;
  ping.Begin();
  if (!caller.connectTo(LocalPort(form->Sock))) return std::fprintf(stderr, "could not call\n"), 1;
  (void)QTest::qWaitFor([&] { return form->ConnState == csConnected; }, 5000);
  settle(1000);
  report("accept-caller", ping.End());
  if (form->ConnState != csConnected) return std::fprintf(stderr, "caller not accepted\n"), 1;

  ping.Begin();
  form->close();
  form.reset();
  settle(1000);
  report("close-window", ping.End());
  std::printf("closed\n");
  std::fflush(stdout);
  return 0;
}

#if VK_HAVE_AVAHI
// Games that are announced but whose host has no address record: the
// resolver waits for an address that never comes.
int publishBad(int count) {
  AvahiSimplePoll* poll = avahi_simple_poll_new();
  int error = 0;
  AvahiClient* client = avahi_client_new(avahi_simple_poll_get(poll), AvahiClientFlags(0), nullptr, nullptr, &error);
  if (!client) return std::fprintf(stderr, "no client: %s\n", avahi_strerror(error)), 1;
  int established = 0;
  auto onGroup = [](AvahiEntryGroup*, AvahiEntryGroupState state, void* counter) {
    if (state == AVAHI_ENTRY_GROUP_ESTABLISHED) ++*static_cast<int*>(counter);
  };
  const std::string txt = std::string(GameProtocolKey) + "=" + std::string(PacketTag);
  for (int i = 0; i < count; ++i) {
    AvahiEntryGroup* g = avahi_entry_group_new(client, onGroup, &established);
    const std::string name = "Spook " + std::to_string(i);
    const std::string host = "spook-" + std::to_string(i) + ".local";
    if (!g || avahi_entry_group_add_service(g, AVAHI_IF_UNSPEC, AVAHI_PROTO_INET, AvahiPublishFlags(0), name.c_str(),
                                            GameServiceType, nullptr, host.c_str(), 1024, txt.c_str(),
                                            static_cast<const char*>(nullptr)) < 0 ||
        avahi_entry_group_commit(g) < 0)
      return std::fprintf(stderr, "could not publish %s: %s\n", name.c_str(),
                          avahi_strerror(avahi_client_errno(client))), 1;
  }
  bool said = false;
  for (;;) {
    if (avahi_simple_poll_iterate(poll, 100) != 0) break;
    if (!said && established == count) {
      std::printf("published-bad %d\n", count);
      std::fflush(stdout);
      said = true;
    }
    pollfd in{STDIN_FILENO, POLLIN, 0};
    if (::poll(&in, 1, 0) > 0) {
      char buffer[64];
      if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) break;
    }
  }
  avahi_client_free(client);
  avahi_simple_poll_free(poll);
  return 0;
}
#endif

int main(int argc, char* argv[]) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "window") return timeWindows(argc, argv);
  if (mode == "stalls") return timeStalls(argc, argv);
#if VK_HAVE_AVAHI
  if (mode == "publish-bad") return publishBad(argc > 2 ? std::atoi(argv[2]) : 256);
#endif
  QCoreApplication app(argc, argv);
  TDiscovery& discovery = TDiscovery::Instance();
  QObject owner;
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  if (mode == "publish") {
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
      char line[256];
      if (!fgets(line, sizeof line, stdin)) return QCoreApplication::quit();
      QString name = QString::fromUtf8(line).trimmed();
      discovery.Withdraw(&owner);
      if (name == QLatin1String("-")) return;
      discovery.Publish(&owner, name, 1024);
      std::printf("published %lld %s\n", nowNs(), qPrintable(name));
      std::fflush(stdout);
    });
  } else if (mode == "browse") {
    input.setEnabled(false);
    QObject::connect(&discovery, &TDiscovery::GameFound, [](const TFoundGame& g) {
      std::printf("found %lld %s\n", nowNs(), qPrintable(g.name));
      std::fflush(stdout);
    });
  } else {
    std::fprintf(stderr, "usage: bench_discovery publish|browse|window|stalls|publish-bad N\n");
    return 2;
  }
  return app.exec();
}
