// The game's start against the minimal SDL2 program's (driver_sdl_baseline), both started as
// processes from here and timed the same way:
//  - to the first presented frame: each program is handed a pipe (--first-frame-fd 3) and writes
//    the monotonic clock's time down it right after its first frame is presented (the game with
//    --draw: once every row of the frame is written into its surface, as SDL's present does for
//    the baseline; the store's commit of that frame comes after; without --draw, after the first
//    engine step); the time is taken from posix_spawn, on the same clock;
//  - to the exit of the process, which adds tearing down.
// The baseline's runs and the game's take turns, one pair after the other, after one pair that
// warms the caches; each figure is the median of the runs, each ratio the median of the pairs'.
//
//   driver_start_up [--starts N]      (default 21 pairs)
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ChildProcess.h"

namespace fs = std::filesystem;

namespace {

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? -1 : v[v.size() / 2];
}

struct Start {
  double firstFrameMs = -1;  // -1: no report
  double exitMs = -1;        // -1: did not run or failed
};

// Runs a program with its output thrown away and a pipe at its descriptor 3.
Start Run(const std::string& exe, std::vector<std::string> args) {
  Start out;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return out;
  kb::bench::ChildSetup setup;
  setup.reportFd = fds[1];
  const int64_t t0 = kb::bench::MonotonicNs();
  const pid_t pid = kb::bench::StartChild(exe, std::move(args), setup);
  close(fds[1]);
  std::string line;
  char buf[128];
  for (ssize_t n; pid > 0 && (n = read(fds[0], buf, sizeof buf)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    line.append(buf, size_t(n));
  }
  close(fds[0]);
  int status = 0;
  if (pid <= 0 || waitpid(pid, &status, 0) < 0) return out;
  const int64_t t1 = kb::bench::MonotonicNs();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return out;
  out.exitMs = double(t1 - t0) / 1e6;
  const std::string key = "first_frame_ns=";
  if (line.rfind(key, 0) == 0) out.firstFrameMs = double(std::atoll(line.c_str() + key.size()) - t0) / 1e6;
  return out;
}

struct Series {
  std::vector<double> firstFrame, exit, firstFrameRatio, exitRatio;
};

}  // namespace

int main(int argc, char** argv) {
  int starts = 21;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--starts") == 0) starts = std::max(1, std::atoi(argv[i + 1]));
  const fs::path here = fs::absolute(argv[0]).parent_path();
  const std::string baseline = (here / "driver_sdl_baseline").string(), game = (here / "keepbreaker").string();
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  char pattern[] = "/tmp/kb-start-up-XXXXXX";
  const fs::path data = mkdtemp(pattern);
  const std::string dataDir = (data / "run").string(), shot = (data / "shot.png").string();
  const std::string fd = std::to_string(kb::bench::kChildReportFd);

  // The game's runs: the data folder holds a store from the first, as on a player's second start.
  struct Case {
    const char* name;
    std::vector<std::string> args;
    Series s;
  };
  std::vector<Case> cases = {
      {"keepbreaker --headless --draw --frames 1", {"--headless", "--draw", "--frames", "1"}, {}},
      {"keepbreaker --headless --frames 1 (not drawn)", {"--headless", "--frames", "1"}, {}},
      {"  drawn and written, with --screenshot (PNG)", {"--headless", "--frames", "1", "--screenshot", shot}, {}},
  };
  Series base;
  bool failed = false;
  for (int i = 0; i < starts + 1; ++i) {
    for (Case& c : cases) {
      const Start b = Run(baseline, {"--frames", "1", "--first-frame-fd", fd});
      std::vector<std::string> args = c.args;
      args.insert(args.end(), {"--data-dir", dataDir, "--first-frame-fd", fd});
      const Start g = Run(game, args);
      if (b.exitMs < 0 || b.firstFrameMs < 0 || g.exitMs < 0 || g.firstFrameMs < 0) {
        std::fprintf(stderr, "start_up: a run of %s failed\n", b.exitMs < 0 || b.firstFrameMs < 0 ? "the baseline" : c.name);
        failed = true;
        continue;
      }
      if (i == 0) continue;  // the first pairs warm the page cache and make the store
      base.firstFrame.push_back(b.firstFrameMs);
      base.exit.push_back(b.exitMs);
      c.s.firstFrame.push_back(g.firstFrameMs);
      c.s.exit.push_back(g.exitMs);
      c.s.firstFrameRatio.push_back(g.firstFrameMs / b.firstFrameMs);
      c.s.exitRatio.push_back(g.exitMs / b.exitMs);
    }
  }
  std::error_code ec;
  fs::remove_all(data, ec);

  const Series& drawn = cases[0].s;
  const double drawnMs = Median(drawn.firstFrame), drawnRatio = Median(drawn.firstFrameRatio);
  std::printf("Start-up: median of %d runs of each, every one in turn with a run of the baseline; ratio: median of "
              "the pairs' ratios\n",
              starts);
  std::printf("To the first presented frame (from posix_spawn)\n");
  std::printf("  %-46s %7.1f ms\n", "SDL2 baseline --frames 1", Median(base.firstFrame));
  std::printf("  %-46s %7.1f ms   ratio %.2f   target ratio < 2 and < 100 ms: %s\n", cases[0].name, drawnMs,
              drawnRatio, drawnRatio < 2 && drawnMs < 100 ? "met" : "NOT MET");
  for (size_t i = 1; i < cases.size(); ++i)
    std::printf("  %-46s %7.1f ms   ratio %.2f\n", cases[i].name, Median(cases[i].s.firstFrame),
                Median(cases[i].s.firstFrameRatio));
  std::printf("To the exit of the process\n");
  std::printf("  %-46s %7.1f ms\n", "SDL2 baseline --frames 1", Median(base.exit));
  for (const Case& c : cases)
    std::printf("  %-46s %7.1f ms   ratio %.2f\n", c.name, Median(c.s.exit), Median(c.s.exitRatio));
  return failed ? 1 : 0;
}
