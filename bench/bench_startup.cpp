// Start-up to the main window shown, and resident memory once it is, of the
// game beside a bare Qt Widgets window (see bare_window.cpp). Every run is a
// fresh process: the time counts from just before fork() to the child's own
// report that its window is on screen, so loading and linking count too.
//
// The children run on Qt's offscreen platform unless QT_QPA_PLATFORM says
// otherwise (under xvfb-run, QT_QPA_PLATFORM=xcb measures a real X server).
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Launch {
  double ms = 0;
  double rssKiB = 0;
};

long long nowNs() {
  timespec t{};
  ::clock_gettime(CLOCK_MONOTONIC, &t);
  return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

std::optional<Launch> launch(const std::string& program) {
  int out[2];
  if (::pipe(out) != 0) return std::nullopt;
  const long long start = nowNs();
  const pid_t child = ::fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::dup2(out[1], STDERR_FILENO);
    ::close(out[0]);
    ::close(out[1]);
    ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  std::string report;
  char buffer[256];
  ssize_t n;
  while ((n = ::read(out[0], buffer, sizeof buffer)) > 0) report.append(buffer, std::size_t(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  long long shown = 0;
  long rss = 0;
  // Qt's own warnings come before the report; they are shown only when the run failed.
  const std::size_t at = report.find("shown_ns=");
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos ||
      std::sscanf(report.c_str() + at, "shown_ns=%lld rss_kib=%ld", &shown, &rss) != 2) {
    std::fprintf(stderr, "%s", report.c_str());
    return std::nullopt;
  }
  return Launch{double(shown - start) / 1e6, double(rss)};
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Summary {
  double ms;
  double rssKiB;
};

Summary summarize(const std::vector<Launch>& runs) {
  std::vector<double> ms, kib;
  for (const Launch& run : runs) {
    ms.push_back(run.ms);
    kib.push_back(run.rssKiB);
  }
  return {median(ms), median(kib)};
}

}  // namespace

// Usage: bench_startup [rounds]. Each round launches both programs, one after
// the other, so that whatever else the machine does weighs on both alike.
int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 30;
  if (rounds < 1) {
    std::fprintf(stderr, "usage: %s [rounds]\n", argv[0]);
    return 2;
  }
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::filesystem::path here = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::string game = (here / "bench_startup_vierkolom").string();
  const std::string bare = (here / "bench_startup_bare").string();

  std::vector<Launch> gameRuns, bareRuns;
  // One round unmeasured, so the first does not pay alone for a cold file cache.
  for (int round = -1; round < rounds; ++round) {
    const std::optional<Launch> g = launch(game), b = launch(bare);
    if (!g || !b) {
      std::fprintf(stderr, "could not run %s\n", (g ? bare : game).c_str());
      return 1;
    }
    if (round < 0) continue;
    gameRuns.push_back(*g);
    bareRuns.push_back(*b);
  }

  const Summary g = summarize(gameRuns), b = summarize(bareRuns);
  std::printf("Medians over %d runs each, %s platform\n", rounds, std::getenv("QT_QPA_PLATFORM"));
  std::printf("%-28s %12s %12s %8s\n", "", "vierkolom", "bare window", "ratio");
  std::printf("%-28s %9.1f ms %9.1f ms %8.2f\n", "start-up to window shown", g.ms, b.ms, g.ms / b.ms);
  std::printf("%-28s %8.1f MiB %8.1f MiB %8.2f\n", "resident memory when shown", g.rssKiB / 1024, b.rssKiB / 1024,
              g.rssKiB / b.rssKiB);
  return 0;
}
