// One side of the discovery latency measurement (bench/discovery_latency.py):
//   bench_discovery publish   reads names from standard input; each is published
//                             as a listening game (the old one withdrawn), and the
//                             monotonic time of the call is printed
//   bench_discovery browse    prints the monotonic time and name of every game found
//   bench_discovery window    times the main window's start (made and shown) and
//                             then opening the connect dialog 50 times: medians in ms
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <algorithm>
#include <vector>

#include "app/tform1.h"
#include "app/portdialogs.h"
#include <QSocketNotifier>
#include <cstdio>
#include <string>

#include "net/discovery.h"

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

int main(int argc, char* argv[]) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "window") return timeWindows(argc, argv);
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
    std::fprintf(stderr, "usage: bench_discovery publish|browse\n");
    return 2;
  }
  return app.exec();
}
