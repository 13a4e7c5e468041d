// The window's longest stall while a host name is being looked up: a timer
// asks for the event loop every 20 ms, and the longest gap between two of its
// ticks, less the 20 ms, is what a player would feel as a frozen window.
//
// Measured against the system's own resolver, as the program uses it. Run by
// bench/lookup_stall.sh, that resolver is one that never answers (a DNS
// server in a private network namespace that drops every query) and the
// host's own name is one that needs DNS: the cases of a name that does not
// resolve and of a machine whose name the network does not know.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <utility>

#include "benchmain.h"
#include "stallprobe.h"
#include "../tests/support/forms.h"
#include "../tests/support/modal.h"

namespace {

// A window whose boxes are answered at once, and the time `call` took in it.
struct Window {
  ModalAnswerer modal;
  std::unique_ptr<TForm1> f = MakeForm(modal);
  Window() {
    for (int i = 0; i < 4; ++i) modal.ThenFor<QMessageBox>(ModalAnswerer::Accept());
  }
  double timed(void (TForm1::*call)()) {
    QElapsedTimer clock;
    clock.start();
    (f.get()->*call)();
    return double(clock.elapsed());
  }
  double connectToUnresolvable() {
    f->AddressText = QStringLiteral("bestaat-niet.example");
    f->PortText = QStringLiteral("1024");
    return timed(&TForm1::DoConnect);
  }
};

// Connect to a name the resolver never answers for, then give up after 3 s
// with "Verbinding verbreken", as an impatient player would.
void BM_ConnectToUnresolvableNameThenCancel(benchmark::State& state) {
  for (auto _ : state) {
    Window w;
    auto& f = w.f;
    const double inCall = w.connectToUnresolvable();
    const double stall = longestStallMs(3500, [&] { f->Disconnect1Click(); }, 3000);
    state.counters["longest_stall_ms"] = std::max(stall, inCall);
    state.counters["state_after_cancel"] = int(f->ConnState);
  }
}
BENCHMARK(BM_ConnectToUnresolvableNameThenCancel)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Connect to such a name and wait for the resolver to give up: the error
// box ("Kan host niet vinden") is answered at once.
void BM_ConnectToUnresolvableNameUntilItFails(benchmark::State& state) {
  for (auto _ : state) {
    Window w;
    auto& f = w.f;
    const double inCall = w.connectToUnresolvable();
    QElapsedTimer whole;
    whole.start();
    const double stall = longestStallMs(30000, nullptr, 0, [&] { return f->ConnState == csNotConnected; });
    state.counters["longest_stall_ms"] = std::max(stall, inCall);
    state.counters["lookup_s"] = double(whole.elapsed()) / 1000;
    state.counters["boxes"] = w.modal.Seen.size();
  }
}
BENCHMARK(BM_ConnectToUnresolvableNameUntilItFails)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Listen while the host's own name needs DNS: the status fills in the
// address when the look-up ends; the window answers meanwhile.
void BM_ListenWhileTheHostNameNeedsDns(benchmark::State& state) {
  for (auto _ : state) {
    Window w;
    auto& f = w.f;
    f->PortText = QStringLiteral("0");
    const double inCall = w.timed(&TForm1::DoListen);
    const double stall = longestStallMs(12000, [&] { f->StopListening1Click(); }, 11000);
    state.counters["longest_stall_ms"] = std::max(stall, inCall);
  }
}
BENCHMARK(BM_ListenWhileTheHostNameNeedsDns)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

VK_BENCHMARK_WINDOWS_MAIN()
