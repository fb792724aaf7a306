// A real window on a display without a GPU (a virtual X server): the game draws with its own
// raster, and what the window shows is what an offscreen run draws, pixel for pixel.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <SDL.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/render/Painter.h"
#include "platform/render/SdlRenderer.h"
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
    if (n <= 0) return;
    // Told ready; its socket may still be coming up.
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(std::atoi(buf));
    for (int i = 0; i < 50 && access(socket.c_str(), F_OK) != 0; ++i) usleep(20000);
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

// The game in a window on the virtual display picks the raster by itself; either path can be forced.
void TheGameTakesTheRasterAndEitherPathCanBeForced(const VirtualDisplay& x) {
  test::TempDir dir;
  auto run = [&](const std::string& name, std::vector<std::string> env) {
    std::vector<std::string> args = {"--frames", "30", "--fixed-step", "--data-dir", dir.File(name)};
    env.push_back("DISPLAY=" + x.Display());
    // The GL driver probed in a window leaves allocations that no name can suppress.
    env.push_back("ASAN_OPTIONS=detect_leaks=0");
    std::string out;
    EXPECT_EQ(test::RunGame(args, &out, env), 0) << name << ":\n" << out;
    return ReadFile(dir.File(name) + "/keepbreaker.log");
  };
  std::string autoLog = run("auto", {});
  EXPECT_NE(autoLog.find("drawing with the game's raster"), std::string::npos) << autoLog;
  std::string sdlLog = run("sdl", {"KEEPBREAKER_DRAW=sdl"});
  EXPECT_NE(sdlLog.find("Drawing with SDL's renderer"), std::string::npos) << sdlLog;
  std::string rasterLog = run("raster", {"KEEPBREAKER_DRAW=raster"});
  EXPECT_EQ(rasterLog.find("Drawing with SDL's renderer"), std::string::npos) << rasterLog;
}

// One scene drawn through a window on the virtual display and offscreen: the same pixels, the
// window shows them scaled, and a frame that changes nothing sends nothing. Then the game itself.
TEST(WindowDraw, WithoutAGpuTheWindowShowsWhatOffscreenDraws) {
  VirtualDisplay x;
  if (x.Display().empty()) GTEST_SKIP() << "no Xvfb here (scripts/setup.sh installs it)";
  setenv("DISPLAY", x.Display().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  {
    // SDL's X11 start brings up D-Bus, which keeps buffers for the process's life.
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler systemLibraries;
#endif
    int started = -1;
    for (int attempt = 0; attempt < 10 && started != 0; ++attempt) {
      started = SDL_InitSubSystem(SDL_INIT_VIDEO);
      if (started != 0) usleep(100000);  // a server started beside others may take a moment
    }
    // Now and then (1 run in 6 here, beside other tests) SDL cannot reach a server that says it
    // is ready; that is the virtual display's doing, not the game's.
    if (started != 0) GTEST_SKIP() << "the virtual display did not take a connection: " << SDL_GetError();
  }
  {
    auto window = SdlRenderer::CreateWindowed("test", 540, 960);
    auto offscreen = SdlRenderer::CreateOffscreen();
    ASSERT_TRUE(window && offscreen);
    EXPECT_TRUE(window->DrawsWithRaster());
    auto draw = [](SdlRenderer& r, float shift) {
      r.BeginFrame(Color::Hex(0x4a6fd0));
      Painter p(r, Affine{1, 0, 0, -1, 0, 1920});
      p.FillRoundedRect({100 + shift, 300, 600, 400}, 40, Color::Hex(0xe85a4f));
      p.FillCircle({700, 1400}, 180, Color(1, 1, 0.6f, 0.7f));
      TextOptions text;
      text.size = 90;
      text.outline = 6;
      p.Text("Keepbreaker 42%", {0, 1000, 1080, 200}, text);
      r.EndFrame();
    };
    // The window's own pixels, every one: the frame scaled to 540x960, nearest pixel.
    auto wrongWindowPixels = [&](const std::vector<uint32_t>& frame /* RGBA8888 */) {
      SDL_Surface* shown = SDL_GetWindowSurface(window->Window());
      if (!shown) return -1;
      int wrong = 0;
      for (int wy = 0; wy < 960; ++wy)
        for (int wx = 0; wx < 540; ++wx) {
          uint32_t px = static_cast<uint32_t*>(shown->pixels)[wy * (shown->pitch / 4) + wx] & 0xffffff;
          if (px != frame[size_t(wy * 2 + 1) * 1080 + size_t(wx * 2 + 1)] >> 8 && wrong++ < 5)
            ADD_FAILURE() << "window pixel " << wx << "," << wy;
        }
      return wrong;
    };
    // A frame read back is drawn whole, as offscreen.
    for (float shift : {0.0f, 37.0f}) {
      window->DrawNextFrameWhole();
      draw(*window, shift);
      draw(*offscreen, shift);
      EXPECT_TRUE(window->ReadPixels() == offscreen->ReadPixels()) << "frame shifted by " << shift;
      EXPECT_EQ(wrongWindowPixels(offscreen->ReadPixels()), 0) << "frame shifted by " << shift;
    }
    // Other frames go into the window's pixels straight, only the rows it shows and only those that
    // changed (in the second, the band of the moved card).
    for (float shift : {0.0f, 37.0f}) {
      draw(*window, shift);
      draw(*offscreen, shift);
      EXPECT_EQ(wrongWindowPixels(offscreen->ReadPixels()), 0) << "frame shifted by " << shift;
    }
    uint64_t still = window->StillFrames();
    draw(*window, 37.0f);
    EXPECT_EQ(window->StillFrames(), still + 1) << "the same frame again sends nothing";
    // The same frame again, read back, after it went to the window straight: the rows the window
    // got are drawn into the frame too.
    draw(*window, 0.0f);
    window->DrawNextFrameWhole();
    draw(*window, 0.0f);
    draw(*offscreen, 0.0f);
    EXPECT_TRUE(window->ReadPixels() == offscreen->ReadPixels()) << "a whole frame after straight ones";
    EXPECT_EQ(wrongWindowPixels(offscreen->ReadPixels()), 0);
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // One virtual server for both: servers started side by side by parallel tests collide.
  TheGameTakesTheRasterAndEitherPathCanBeForced(x);
}

}  // namespace
}  // namespace kb
