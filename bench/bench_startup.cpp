// Start-up to the main window shown, and resident memory once it is, of the
// game beside a bare Qt Widgets window (see bare_window.cpp). Every run is a
// fresh process: the time counts from just before fork() to the child's own
// report that its window is on screen, so loading and linking count too.
//
// The children run on Qt's offscreen platform unless QT_QPA_PLATFORM says
// otherwise (under xvfb-run, QT_QPA_PLATFORM=xcb measures a real X server).
//
// With --settings, the game alone, started with each kind of settings file a
// player's disk may hold instead of the one the program wrote (a FIFO, a
// folder, 100 MB, junk...), each in a config folder of its own; a start that
// does not show the window within 10 s is ended and counted as hung.
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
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

// hung is set when the child had to be ended after timeoutMs.
std::optional<Launch> launch(const std::string& program, bool* hung = nullptr, int timeoutMs = 10000,
                             bool asNobody = false) {
  int out[2];
  if (::pipe(out) != 0) return std::nullopt;
  const long long start = nowNs();
  const pid_t child = ::fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    if (asNobody) {
      const gid_t none = 65534;
      if (::setgroups(1, &none) != 0 || ::setgid(none) != 0 || ::setuid(65534) != 0) ::_exit(126);
    }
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
  const long long deadline = start + timeoutMs * 1000000LL;
  for (;;) {
    pollfd p{out[0], POLLIN, 0};
    const long long left = (deadline - nowNs()) / 1000000;
    if (left <= 0 || ::poll(&p, 1, int(left)) == 0) {
      ::kill(child, SIGKILL);
      if (hung) *hung = true;
      break;
    }
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    report.append(buffer, std::size_t(n));
  }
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

// --- Hostile settings files ---

const char ValidLines[] =
    "[computer]\nlevel=3\n\n[connect]\naddress=spelhost.local\nport=4000\n\n[player]\nname=Marieke\n";

void writeFile(const std::string& path, const std::string& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

struct Case {
  const char* name;
  bool asNobody;
  // Makes the file in folder (the config home's vierkolom/); again before
  // every launch, since a start may move a damaged file aside.
  void (*make)(const std::string& folder);
};

namespace fs = std::filesystem;

void fresh(const std::string& folder) {
  fs::remove_all(folder);
  fs::create_directories(folder);
}

const Case Cases[] = {
    {"none (first run)", false, [](const std::string& f) { fresh(f); }},
    {"valid file", false, [](const std::string& f) { fresh(f), writeFile(f + "/vierkolom.conf", ValidLines); }},
    {"symlink to a valid file", false,
     [](const std::string& f) {
       fresh(f);
       writeFile(f + "/echt.conf", ValidLines);
       fs::create_symlink("echt.conf", f + "/vierkolom.conf");
     }},
    {"symlink to a FIFO", false,
     [](const std::string& f) {
       fresh(f);
       ::mkfifo((f + "/fifo").c_str(), 0600);
       fs::create_symlink("fifo", f + "/vierkolom.conf");
     }},
    {"FIFO", false, [](const std::string& f) { fresh(f), ::mkfifo((f + "/vierkolom.conf").c_str(), 0600); }},
    {"folder", false, [](const std::string& f) { fresh(f), fs::create_directories(f + "/vierkolom.conf"); }},
    {"unreadable (mode 000)", true,
     [](const std::string& f) {
       fresh(f);
       writeFile(f + "/vierkolom.conf", ValidLines);
       ::chmod((f + "/vierkolom.conf").c_str(), 0);
       // Run as nobody when measured as root, who reads anything.
       if (::geteuid() == 0) {
         for (const std::string& path : {fs::path(f).parent_path().string(), f, f + "/vierkolom.conf"})
           if (::chown(path.c_str(), 65534, 65534) != 0) std::perror(path.c_str());
       }
     }},
    {"100 MB (valid lines, then junk)", false,
     [](const std::string& f) {
       // Made once, and put back after each start moved it aside.
       const std::string file = f + "/vierkolom.conf", bad = file + ".bad";
       if (fs::exists(bad)) {
         fs::rename(bad, file);
         return;
       }
       if (fs::exists(file) && fs::file_size(file) > (100u << 20)) return;
       fresh(f);
       std::string line(99, 'x');
       line += '\n';
       std::string chunk;
       for (int i = 0; i < 10486; ++i) chunk += line;  // 1 MiB
       std::string all = ValidLines;
       for (int i = 0; i < 100; ++i) all += chunk;
       writeFile(file, all);
     }},
    {"junk before valid lines", false,
     [](const std::string& f) {
       fresh(f);
       writeFile(f + "/vierkolom.conf", std::string("\"\n\x01\x02 ]]] niet=\"af\n\xff\xfe\n") + ValidLines);
     }},
    {"@Variant values", false,
     [](const std::string& f) {
       fresh(f);
       writeFile(f + "/vierkolom.conf", std::string(ValidLines) +
                                            "[board]\nanimation=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x12QPixmap)\n");
     }},
};

int hostileSettings(const std::string& program, int rounds) {
  char folderTemplate[] = "/tmp/vierkolom-bench-settings.XXXXXX";
  if (!::mkdtemp(folderTemplate)) return std::perror("mkdtemp"), 1;
  const std::string home = folderTemplate;
  ::chmod(home.c_str(), 0755);
  std::printf("Start-up to the window shown with each settings file; medians over %d runs, %s platform\n", rounds,
              std::getenv("QT_QPA_PLATFORM"));
  std::printf("%-34s %12s %12s %6s\n", "settings file", "median", "max", "hung");
  int status = 0;
  for (const Case& c : Cases) {
    const std::string configHome = home + "/" + std::to_string(&c - Cases);
    const std::string folder = configHome + "/vierkolom";
    fs::create_directories(folder);
    ::chmod(configHome.c_str(), 0755);
    ::setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
    std::vector<double> ms;
    int hungRuns = 0;
    for (int round = -1; round < rounds; ++round) {
      c.make(folder);
      bool hung = false;
      const std::optional<Launch> run = launch(program, &hung, 10000, c.asNobody && ::geteuid() == 0);
      if (hung) ++hungRuns;
      if (!run || round < 0) continue;
      ms.push_back(run->ms);
    }
    if (ms.empty()) {
      std::printf("%-34s %12s %12s %6d\n", c.name, "-", "-", hungRuns);
      status = 1;
      continue;
    }
    std::printf("%-34s %9.1f ms %9.1f ms %6d\n", c.name, median(ms), *std::max_element(ms.begin(), ms.end()),
                hungRuns);
  }
  fs::remove_all(home);
  return status;
}

}  // namespace

// Usage: bench_startup [rounds], or bench_startup --settings [rounds] [program]
// (the game's start-up program by default; another build's may be named, to
// compare). In the first form each round launches both programs, one after
// the other, so that whatever else the machine does weighs on both alike.
int main(int argc, char** argv) {
  const bool settings = argc > 1 && std::string(argv[1]) == "--settings";
  if (settings) ++argv, --argc;
  const int rounds = argc > 1 ? std::atoi(argv[1]) : settings ? 5 : 30;
  if (rounds < 1) {
    std::fprintf(stderr, "usage: %s [rounds] | --settings [rounds] [program]\n", argv[0]);
    return 2;
  }
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::filesystem::path here = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::string game = (here / "bench_startup_vierkolom").string();
  const std::string bare = (here / "bench_startup_bare").string();
  if (settings) return hostileSettings(argc > 2 ? argv[2] : game, rounds);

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
