#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <set>

#include "platform/core/CommandLine.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace kb {
namespace {

TEST(CommandLine, ParsesEveryOptionAndRejectsBadOnes) {
  std::string err;
  auto cl = CommandLine::Parse({"--headless", "--frames", "60", "--fixed-step", "--seed", "7", "--data-dir", "/tmp/x",
                                "--screenshot", "a.png", "--autoplay", "3", "--level", "4"},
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

  auto all = CommandLine::Parse({"--autoplay", "--headless"}, &err);
  ASSERT_TRUE(all);
  EXPECT_TRUE(all->autoplay);
  EXPECT_FALSE(all->autoplayLevels);

  for (auto bad : std::vector<std::vector<std::string>>{
           {"--frames"}, {"--frames", "x"}, {"--frames", "-1"}, {"--level", "0"}, {"--bogus"}, {"--seed", "1.5"}}) {
    err.clear();
    EXPECT_FALSE(CommandLine::Parse(bad, &err)) << bad[0];
    EXPECT_FALSE(err.empty());
  }
}

TEST(App, ALevelPastTheLastIsRefusedWithStatusTwo) {
  test::TempDir dir;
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

TEST(App, HeadlessRunWritesANonBlankScreenshot) {
  test::TempDir dir;
  std::string shot = dir.File("x.png"), out;
  int code = test::RunGame({"--headless", "--frames", "60", "--screenshot", shot, "--data-dir", dir.File("data")}, &out);
  ASSERT_EQ(code, 0) << out;
  SDL_Surface* png = IMG_Load(shot.c_str());
  ASSERT_NE(png, nullptr) << out;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA8888, 0);
  std::set<uint32_t> colours;
  auto* px = static_cast<uint32_t*>(rgba->pixels);
  for (int i = 0; i < rgba->w * rgba->h && colours.size() < 10; i += 997) colours.insert(px[i]);
  EXPECT_GE(colours.size(), 3u);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(png);
}

TEST(App, WithoutADisplayItSaysHowToRunHeadless) {
  test::TempDir dir;
  std::string out;
  int code = test::RunGame({"--frames", "1", "--data-dir", dir.File("data")}, &out, {}, {"DISPLAY", "WAYLAND_DISPLAY"});
  EXPECT_NE(code, 0);
  EXPECT_NE(out.find("no display"), std::string::npos) << out;
  EXPECT_NE(out.find("--headless"), std::string::npos) << out;
}

TEST(App, HelpAndBadOptions) {
  std::string out;
  EXPECT_EQ(test::RunGame({"--help"}, &out), 0);
  EXPECT_NE(out.find("--screenshot"), std::string::npos);
  EXPECT_EQ(test::RunGame({"--frobnicate"}, &out), 2);
  EXPECT_NE(out.find("unknown option"), std::string::npos);
}

}  // namespace
}  // namespace kb
