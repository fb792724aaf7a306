/*
 * Checks the command line at two levels: CommandLine::Parse called directly, and the real game
 * process run with options, judged by its exit status and captured output. The runs that start the
 * game proper each use a fresh temporary directory, so no record carries over between tests.
 * Options the game refuses end with status 2, and help with 0.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <string>

#include "platform/core/CommandLine.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace kb {
namespace {

TEST(CommandLine, ParsesEveryOptionAndRejectsBadOnes) {
  std::string err;
  auto cl = CommandLine::Parse({"--headless", "--frames", "60", "--fixed-step", "--seed", "7", "--data-dir", "/tmp/x",
                                "--screenshot", "a.png", "--autoplay", "3", "--level", "4", "--first-frame-fd", "3"},
                               &err);
  ASSERT_TRUE(cl) << err;
  EXPECT_TRUE(cl->headless);
  EXPECT_EQ(*cl->frames, 60);
  EXPECT_TRUE(cl->fixedStep);
  EXPECT_EQ(*cl->seed, 7u);
  EXPECT_EQ(cl->dataDir, "/tmp/x");
  EXPECT_EQ(cl->screenshot, "a.png");
  EXPECT_TRUE(cl->autoplay);
  EXPECT_EQ(*cl->autoplayLevels, 3);
  EXPECT_EQ(*cl->level, 4);
  EXPECT_EQ(*cl->firstFrameFd, 3);

  // The level count after --autoplay is optional: the option that follows is not taken for it, so
  // autoplay is on while autoplayLevels stays empty.
  auto all = CommandLine::Parse({"--autoplay", "--headless"}, &err);
  ASSERT_TRUE(all);
  EXPECT_TRUE(all->autoplay);
  EXPECT_FALSE(all->autoplayLevels);

  // Covers a missing value, text, a negative, a level below 1, an unknown option and a fraction.
  for (auto bad : std::vector<std::vector<std::string>>{
           {"--frames"}, {"--frames", "x"}, {"--frames", "-1"}, {"--level", "0"}, {"--bogus"}, {"--seed", "1.5"},
           {"--first-frame-fd", "-1"}, {"--first-frame-fd"}}) {
    // Cleared each round, so a message left by the previous case cannot satisfy the check below.
    err.clear();
    EXPECT_FALSE(CommandLine::Parse(bad, &err)) << bad[0];
    EXPECT_FALSE(err.empty());
  }
}

TEST(App, ALevelPastTheLastIsRefusedWithStatusTwo) {
  test::TempDir dir;
  // The first number past the last level, and the largest 32-bit int, which still parses as a
  // number but lies far out of range.
  for (const char* level : {"61", "2147483647"}) {
    std::string out;
    EXPECT_EQ(test::RunGame({"--headless", "--frames", "5", "--level", level, "--data-dir", dir.Path()}, &out), 2)
        << level << ": " << out;
    EXPECT_NE(out.find("--level needs a level number from 1 to 60"), std::string::npos) << out;
  }
  std::string out;
  EXPECT_EQ(test::RunGame({"--headless", "--frames", "5", "--level", "99999999999", "--data-dir", dir.Path()}, &out), 2)
      << out;  // past what a number of the command line holds
}

// The start-up benchmark's clock: after the first frame, one line with the monotonic time down
// the pipe it hands over, and the pipe closed.
TEST(App, TheFirstFrameIsReportedDownTheGivenPipe) {
  test::TempDir dir;
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);  // inherited by the game
  // The game reports monotonic time, which is shared by all processes of the machine, so its stamp
  // can be compared with readings taken here before and after the run.
  const auto before = std::chrono::steady_clock::now().time_since_epoch();
  std::string out;
  const int code = test::RunGame(
      {"--headless", "--draw", "--frames", "3", "--first-frame-fd", std::to_string(fds[1]), "--data-dir", dir.Path()},
      &out);
  const auto after = std::chrono::steady_clock::now().time_since_epoch();
  // The test's own write end has to go before the reading starts: while it is open, read never
  // reports the end of the pipe and the loop below would block.
  close(fds[1]);
  std::string line;
  char buf[64];
  // Reading only after the game has ended works because one short line fits in the pipe's buffer.
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) line.append(buf, size_t(n));
  close(fds[0]);
  ASSERT_EQ(code, 0) << out;
  ASSERT_EQ(line.rfind("first_frame_ns=", 0), 0u) << line;
  ASSERT_EQ(line.back(), '\n');
  // 15 is the length of "first_frame_ns=", so the parse starts at the first digit.
  const long long ns = std::atoll(line.c_str() + 15);
  EXPECT_GT(ns, std::chrono::duration_cast<std::chrono::nanoseconds>(before).count());
  EXPECT_LT(ns, std::chrono::duration_cast<std::chrono::nanoseconds>(after).count());
}

// The descriptor is written to, so a number naming anything but a pipe it was handed (a file the
// game itself opens, such as the store) is refused before the game opens one.
TEST(App, AFirstFrameDescriptorThatIsNoPipeIsRefused) {
  test::TempDir dir;
  std::string out;
  // The game is handed no descriptor 57, so the number itself is valid but names nothing open.
  EXPECT_EQ(test::RunGame({"--headless", "--frames", "1", "--first-frame-fd", "57", "--data-dir", dir.Path()}, &out), 2)
      << out;
  EXPECT_NE(out.find("--first-frame-fd 57 is no open descriptor"), std::string::npos) << out;
}

TEST(App, HeadlessRunWritesANonBlankScreenshot) {
  test::TempDir dir;
  std::string shot = dir.File("x.png"), out;
  int code = test::RunGame({"--headless", "--frames", "60", "--screenshot", shot, "--data-dir", dir.File("data")}, &out);
  ASSERT_EQ(code, 0) << out;
  SDL_Surface* png = IMG_Load(shot.c_str());
  ASSERT_NE(png, nullptr) << out;
  // Converted to 32 bits a pixel, whatever the PNG holds, so that each pixel can be read as one
  // uint32_t.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA8888, 0);
  std::set<uint32_t> colours;
  auto* px = static_cast<uint32_t*>(rgba->pixels);
  // Samples every 997th pixel and stops early at ten colours. A blank picture yields one colour,
  // below the three required.
  for (int i = 0; i < rgba->w * rgba->h && colours.size() < 10; i += 997) colours.insert(px[i]);
  EXPECT_GE(colours.size(), 3u);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(png);
}

TEST(App, WithoutADisplayItSaysHowToRunHeadless) {
  test::TempDir dir;
  std::string out;
  // DISPLAY and WAYLAND_DISPLAY are how a program finds an X11 or Wayland screen; the run goes
  // without them, so the result is the same on a desktop.
  int code = test::RunGame({"--frames", "1", "--data-dir", dir.File("data")}, &out, {}, {"DISPLAY", "WAYLAND_DISPLAY"});
  EXPECT_NE(code, 0);
  EXPECT_NE(out.find("no display"), std::string::npos) << out;
  EXPECT_NE(out.find("--headless"), std::string::npos) << out;
}

TEST(App, HelpAndBadOptions) {
  std::string out;
  EXPECT_EQ(test::RunGame({"--help"}, &out), 0);
  EXPECT_NE(out.find("--screenshot"), std::string::npos);
  // An unknown option gives the same status 2 as a bad value, so the message is checked too.
  EXPECT_EQ(test::RunGame({"--frobnicate"}, &out), 2);
  EXPECT_NE(out.find("unknown option"), std::string::npos);
}

}  // namespace
}  // namespace kb
