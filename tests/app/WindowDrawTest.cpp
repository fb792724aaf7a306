// The game in a real window on a display without a GPU (a virtual X server): it draws with its
// own raster, and what the window shows is what a headless run draws, pixel for pixel.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/GameProcess.h"
#include "support/TempDir.h"

extern char** environ;

namespace kb {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A virtual X server of our own, on a display it picks, ended when the test is done.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    const char* candidates[] = {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"};
    std::string exe;
    for (const char* c : candidates)
      if (access(c, X_OK) == 0) exe = c;
    int fds[2];
    if (exe.empty() || pipe(fds) != 0) return;
    std::string fd = std::to_string(fds[1]);
    const char* argv[] = {exe.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", nullptr};
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&fa, fds[0]);
    if (posix_spawn(&_pid, exe.c_str(), &fa, nullptr, const_cast<char**>(argv), environ) != 0) _pid = -1;
    posix_spawn_file_actions_destroy(&fa);
    close(fds[1]);
    char buf[16] = {};
    ssize_t n = _pid > 0 ? read(fds[0], buf, sizeof buf - 1) : 0;  // written once the server is ready
    close(fds[0]);
    if (n > 0) _display = ":" + std::to_string(std::atoi(buf));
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

TEST(WindowDraw, WithoutAGpuTheWindowShowsWhatAHeadlessRunDraws) {
  VirtualDisplay x;
  if (x.Display().empty()) GTEST_SKIP() << "no Xvfb here (scripts/setup.sh installs it)";
  test::TempDir dir;
  const std::vector<std::string> args = {"--frames", "150", "--fixed-step", "--seed", "3"};
  auto run = [&](const std::string& name, std::vector<std::string> extra, std::vector<std::string> env) {
    std::vector<std::string> a = args;
    a.insert(a.end(), extra.begin(), extra.end());
    a.insert(a.end(), {"--data-dir", dir.File(name), "--screenshot", dir.File(name + ".png")});
    // The GL driver probed in a window leaves allocations that no name can suppress.
    env.push_back("ASAN_OPTIONS=detect_leaks=0");
    std::string out;
    EXPECT_EQ(test::RunGame(a, &out, env), 0) << name << ":\n" << out;
    return ReadFile(dir.File(name) + "/keepbreaker.log");
  };
  std::string windowLog = run("window", {}, {"DISPLAY=" + x.Display()});
  run("headless", {"--headless"}, {});
  EXPECT_NE(windowLog.find("drawing with the game's raster"), std::string::npos) << windowLog;
  std::string window = ReadFile(dir.File("window.png")), headless = ReadFile(dir.File("headless.png"));
  ASSERT_FALSE(headless.empty());
  EXPECT_TRUE(window == headless) << "the window's screenshot differs from the headless one";

  // Forced either way: SDL's renderer draws the same scene its own way, the raster as before.
  std::string sdlLog = run("sdl", {}, {"DISPLAY=" + x.Display(), "KEEPBREAKER_DRAW=sdl"});
  EXPECT_NE(sdlLog.find("Drawing with SDL's renderer"), std::string::npos) << sdlLog;
  run("raster", {}, {"DISPLAY=" + x.Display(), "KEEPBREAKER_DRAW=raster"});
  EXPECT_TRUE(ReadFile(dir.File("raster.png")) == headless);
}

}  // namespace
}  // namespace kb
