// The window's longest stall while the router is asked to open the port: a
// timer asks for the event loop every 20 ms, and the longest gap between two
// of its ticks, less the 20 ms, is what a player would feel as a frozen window.
//
// The gateway is one of the benchmark's own behind the TGateway seam (a real
// one would be the machine's router, which no benchmark asks): one that never
// answers, as a router that drops UPnP and NAT-PMP does, and one that takes
// 300 ms for each answer. tests/portmap/ times the real miniupnpd.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <utility>

#include "benchmain.h"
#include "stallprobe.h"
#include "../tests/support/forms.h"
#include "../tests/support/modal.h"
#include "net/portmapper.h"

namespace {

// Answers each call after `delay`; never, when it is negative.
class SlowGateway : public TGateway {
 public:
  explicit SlowGateway(std::chrono::milliseconds delay) : delay_(delay) {}
  TMapResult Map(uint16_t port, int leaseS, const std::atomic<bool>&) override {
    wait();
    TPortMapping m;
    m.ExternalAddress = "11.1.0.1";
    m.InternalPort = m.ExternalPort = port;
    m.LeaseS = leaseS;
    return {m, TGatewayFailure::None};
  }
  bool Renew(TPortMapping&, int) override {
    wait();
    return true;
  }
  void Remove(const TPortMapping&) override {
    wait();
    ++removed;
  }
  std::atomic<int> removed{0};

 private:
  void wait() {
    if (delay_.count() >= 0) return std::this_thread::sleep_for(delay_);
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
  }
  std::chrono::milliseconds delay_;
};

// A window listening on a port the system picks, its router asked through `g`.
std::unique_ptr<TForm1> listeningWindow(ModalAnswerer& modal, std::shared_ptr<SlowGateway> g, double& inCallMs) {
  TPortMapper::Gateway = [g] { return g; };
  auto f = MakeForm(modal);
  f->PortText = QStringLiteral("0");
  QElapsedTimer call;
  call.start();
  f->DoListen();
  inCallMs = double(call.elapsed());
  return f;
}

// Listen for 5 s with a gateway that never answers, then stop listening and
// close the window while the mapping is still being asked for.
void BM_ListenWithAGatewayThatNeverAnswers(benchmark::State& state) {
  for (auto _ : state) {
    ModalAnswerer modal;
    double inCall = 0;
    auto f = listeningWindow(modal, std::make_shared<SlowGateway>(std::chrono::milliseconds(-1)), inCall);
    const double stall = longestStallMs(5500, [&] { f->StopListening1Click(); }, 5000);
    f->DoListen();
    QElapsedTimer closing;
    closing.start();
    f.reset();
    state.counters["close_ms"] = double(closing.elapsed());
    state.counters["listen_call_ms"] = inCall;
    state.counters["longest_stall_ms"] = stall;
    TPortMapper::Gateway = nullptr;
  }
}
BENCHMARK(BM_ListenWithAGatewayThatNeverAnswers)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// A gateway that takes 300 ms for each answer: listen until the outer
// address is shown, stop listening, and wait for the removal.
void BM_MapAndRemoveWithASlowGateway(benchmark::State& state) {
  for (auto _ : state) {
    auto g = std::make_shared<SlowGateway>(std::chrono::milliseconds(300));
    ModalAnswerer modal;
    QElapsedTimer shown;
    shown.start();
    double inCall = 0;
    auto f = listeningWindow(modal, g, inCall);
    double stall = longestStallMs(5000, nullptr, 0, [&] { return f->Invitation().contains("11.1.0.1"); });
    state.counters["shown_ms"] = double(shown.elapsed());
    stall = std::max(stall, longestStallMs(2000, [&] { f->StopListening1Click(); }, 0, [&] { return g->removed > 0; }));
    f.reset();
    state.counters["removed"] = g->removed.load();
    state.counters["listen_call_ms"] = inCall;
    state.counters["longest_stall_ms"] = stall;
    TPortMapper::Gateway = nullptr;
  }
}
BENCHMARK(BM_MapAndRemoveWithASlowGateway)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

VK_BENCHMARK_WINDOWS_MAIN()
