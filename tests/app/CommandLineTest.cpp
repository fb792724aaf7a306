#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <set>

#include "platform/core/CommandLine.h"
#include "support/TempDir.h"

extern char** environ;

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

// Runs the built game with the given arguments and environment changes; returns the exit code.
int RunGame(std::vector<std::string> args, const std::vector<std::string>& unsetEnv, std::string* output) {
  test::TempDir dir;
  std::string outFile = dir.File("out.txt");
  std::string exe = std::string(KB_TEST_BINARY_DIR) + "/keepbreaker";
  args.insert(args.begin(), exe);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string kv = *e;
    bool drop = false;
    for (auto& u : unsetEnv) drop |= kv.rfind(u + "=", 0) == 0;
    if (!drop) env.push_back(kv);
  }
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&fa, 1, 2);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, exe.c_str(), &fa, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&fa);
  if (rc != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  std::ifstream in(outFile);
  output->assign(std::istreambuf_iterator<char>(in), {});
  return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

TEST(App, HeadlessRunWritesANonBlankScreenshot) {
  test::TempDir dir;
  std::string shot = dir.File("x.png"), out;
  int code = RunGame({"--headless", "--frames", "60", "--screenshot", shot, "--data-dir", dir.File("data")}, {}, &out);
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
  int code = RunGame({"--frames", "1", "--data-dir", dir.File("data")}, {"DISPLAY", "WAYLAND_DISPLAY"}, &out);
  EXPECT_NE(code, 0);
  EXPECT_NE(out.find("no display"), std::string::npos) << out;
  EXPECT_NE(out.find("--headless"), std::string::npos) << out;
}

TEST(App, HelpAndBadOptions) {
  std::string out;
  EXPECT_EQ(RunGame({"--help"}, {}, &out), 0);
  EXPECT_NE(out.find("--screenshot"), std::string::npos);
  EXPECT_EQ(RunGame({"--frobnicate"}, {}, &out), 2);
  EXPECT_NE(out.find("unknown option"), std::string::npos);
}

}  // namespace
}  // namespace kb
