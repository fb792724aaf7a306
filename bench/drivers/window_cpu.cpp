// The game in a real window on a display without a GPU: a virtual X server (Xvfb) of its own, the
// game started on it with a fresh data folder and sound on the dummy driver, and after the loading
// screen, the share of one core the game's process used over 10 s (from /proc: its user and
// system time against the clock), its resident memory and threads at the end of them, and the
// frame rate the game's own log gives for the same 10 s. Two screens: the home screen, and the
// largest level in play with the bot playing it through the real game. Each is run in rounds, the
// two taking turns; each figure is the median of the rounds, with their range.
//
//   driver_window_cpu [--rounds N] [--sdl]
// N rounds (3); --sdl adds the same runs through SDL's own renderer (KEEPBREAKER_DRAW=sdl: OpenGL,
// which Mesa runs on the CPU here), for comparison, without a target.
// Without Xvfb it says so and measures nothing.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ChildProcess.h"

namespace fs = std::filesystem;

namespace {

constexpr double kSettleSeconds = 10.5;  // past the loading screen and the game's first 10-s report
constexpr double kSampleSeconds = 10.0;

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? -1 : v[v.size() / 2];
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// The process's user and system time in seconds, -1 when it is gone.
double CpuSeconds(pid_t pid) {
  const std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
  const size_t close = stat.rfind(')');  // the name may hold spaces
  if (close == std::string::npos) return -1;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  unsigned long long utime = 0, stime = 0;
  for (int i = 3; fields >> field; ++i) {  // the state is field 3
    if (i == 14) utime = std::stoull(field);
    if (i == 15) {
      stime = std::stoull(field);
      return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
    }
  }
  return -1;
}

// A number from /proc/PID/status ("VmRSS:", "Threads:").
double StatusField(pid_t pid, const std::string& key) {
  std::istringstream in(ReadFile("/proc/" + std::to_string(pid) + "/status"));
  for (std::string line; std::getline(in, line);)
    if (line.rfind(key, 0) == 0) return std::atof(line.c_str() + key.size());
  return -1;
}

// A virtual X server on a display it picks (-displayfd), ended with the driver.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const std::string& exe) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    kb::bench::ChildSetup setup;
    setup.reportFd = fds[1];
    _pid = kb::bench::StartChild(exe, {"-displayfd", std::to_string(kb::bench::kChildReportFd), "-screen", "0",
                                       "1280x1024x24", "-nolisten", "tcp"},
                                 setup);
    close(fds[1]);
    char buf[16] = {};
    ssize_t n = 0;
    while (_pid > 0 && (n = read(fds[0], buf, sizeof buf - 1)) < 0 && errno == EINTR) {
    }
    close(fds[0]);
    if (n <= 0) return;
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(std::atoi(buf));
    for (int i = 0; i < 100 && access(socket.c_str(), F_OK) != 0; ++i) Sleep(0.02);
    _display = ":" + std::to_string(std::atoi(buf));
  }
  ~VirtualDisplay() {
    if (_pid <= 0) return;
    kill(_pid, SIGTERM);
    waitpid(_pid, nullptr, 0);
  }
  const std::string& Display() const { return _display; }

 private:
  pid_t _pid = -1;
  std::string _display;
};

struct Sample {
  double cpuPercent = -1, rssMb = -1, threads = -1;
  std::string frameRate;  // the game's own line for the same seconds
};

Sample RunOnce(const std::string& game, const std::string& display, std::vector<std::string> args, bool sdl,
               const fs::path& dataDir) {
  Sample out;
  fs::remove_all(dataDir);
  args.insert(args.end(), {"--data-dir", dataDir.string()});
  kb::bench::ChildSetup setup;
  setup.env = {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy", "SDL_VIDEODRIVER=x11",
               std::string("KEEPBREAKER_DRAW=") + (sdl ? "sdl" : "auto")};
  const pid_t pid = kb::bench::StartChild(game, args, setup);
  if (pid <= 0) return out;
  Sleep(kSettleSeconds);
  const double cpu0 = CpuSeconds(pid);
  const int64_t t0 = kb::bench::MonotonicNs();
  Sleep(kSampleSeconds);
  const double cpu1 = CpuSeconds(pid);
  const int64_t t1 = kb::bench::MonotonicNs();
  out.rssMb = StatusField(pid, "VmRSS:") / 1024.0;
  out.threads = StatusField(pid, "Threads:");
  if (cpu0 >= 0 && cpu1 >= 0) out.cpuPercent = 100.0 * (cpu1 - cpu0) / (double(t1 - t0) / 1e9);
  kill(pid, SIGTERM);  // SDL makes it a quit: the game closes as when the window is closed
  int status = 0;
  if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) out.cpuPercent = -1;
  // The game's second report covers about the seconds sampled here.
  std::istringstream log(ReadFile(dataDir / "keepbreaker.log"));
  int reports = 0;
  for (std::string line; std::getline(log, line);) {
    const size_t at = line.find("Frame rate: ");
    if (at != std::string::npos && ++reports <= 2) out.frameRate = line.substr(at + 12);
  }
  return out;
}

struct Case {
  const char* name;
  std::vector<std::string> args;
  bool sdl;
  std::vector<Sample> samples;
};

}  // namespace

int main(int argc, char** argv) {
  int rounds = 3;
  bool withSdl = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) rounds = std::max(1, std::atoi(argv[++i]));
    if (std::strcmp(argv[i], "--sdl") == 0) withSdl = true;
  }
  std::string xvfb;
  for (const char* c : {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"})
    if (access(c, X_OK) == 0) xvfb = c;
  if (xvfb.empty()) {
    std::printf("Window: no Xvfb here (scripts/setup.sh installs it): not measured\n");
    return 0;
  }
  VirtualDisplay x(xvfb);
  if (x.Display().empty()) {
    std::fprintf(stderr, "window_cpu: the virtual display did not start\n");
    return 1;
  }
  const std::string game = (fs::absolute(argv[0]).parent_path() / "keepbreaker").string();
  char pattern[] = "/tmp/kb-window-cpu-XXXXXX";
  const fs::path data = mkdtemp(pattern);
  std::vector<Case> cases = {{"home screen", {}, false, {}},
                             {"Level59 in play (the bot)", {"--level", "59", "--autoplay", "1"}, false, {}}};
  if (withSdl) {
    cases.push_back({"home screen, SDL's renderer", {}, true, {}});
    cases.push_back({"Level59 in play, SDL's renderer", {"--level", "59", "--autoplay", "1"}, true, {}});
  }
  bool failed = false;
  for (int round = 0; round < rounds; ++round)
    for (Case& c : cases) {
      Sample s = RunOnce(game, x.Display(), c.args, c.sdl, data / "run");
      if (s.cpuPercent < 0 || s.rssMb < 0) {
        std::fprintf(stderr, "window_cpu: a run of the %s ended early or did not close cleanly\n", c.name);
        failed = true;
        continue;
      }
      c.samples.push_back(std::move(s));
    }
  std::error_code ec;
  fs::remove_all(data, ec);

  std::printf("Window on a virtual display (Xvfb, no GPU), %.1f s after the start, over %.0f s; median of %d rounds "
              "[range]\n",
              kSettleSeconds, kSampleSeconds, rounds);
  for (const Case& c : cases) {
    std::vector<double> cpu, rss;
    for (const Sample& s : c.samples) cpu.push_back(s.cpuPercent), rss.push_back(s.rssMb);
    if (cpu.empty()) continue;
    const double medianCpu = Median(cpu), medianRss = Median(rss);
    std::printf("  %-34s %5.1f%% of a core [%.1f to %.1f], %5.1f MB [%.1f to %.1f], %.0f threads\n", c.name, medianCpu,
                *std::min_element(cpu.begin(), cpu.end()), *std::max_element(cpu.begin(), cpu.end()), medianRss,
                *std::min_element(rss.begin(), rss.end()), *std::max_element(rss.begin(), rss.end()),
                c.samples.back().threads);
    std::printf("  %-34s frame rate: %s\n", "", c.samples.back().frameRate.c_str());
    const double fps = std::atof(c.samples.back().frameRate.c_str());
    if (!c.sdl)
      std::printf("  %-34s target < 25%% of a core at 60 fps, < 60 MB: %s\n", "",
                  medianCpu < 25 && medianRss < 60 && fps > 57 ? "met" : "NOT MET");
  }
  return failed ? 1 : 0;
}
