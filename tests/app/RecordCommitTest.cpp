// The game process itself makes each frame's record writes durable at the frame's end: a run
// killed outright keeps the level it won.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/Preferences.h"
#include "platform/storage/SqlitePreferenceStore.h"
#include "record/Constants.h"
#include "support/TempDir.h"

extern char** environ;

namespace kb {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(RecordCommit, AGameKilledRightAfterAWinKeepsTheAdvancedLevel) {
  test::TempDir tmp;
  const fs::path data = fs::path(tmp.Path()) / "data";
  const std::string exe = std::string(KB_TEST_BINARY_DIR) + "/keepbreaker";
  std::vector<std::string> args{exe, "--headless", "--autoplay", "60", "--data-dir", data.string()};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string outFile = tmp.File("out.txt");
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&fa, 1, 2);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, exe.c_str(), &fa, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&fa);

  // The bot starts the second level once the first is won and the record moved on.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  bool second = false;
  while (!second && std::chrono::steady_clock::now() < deadline) {
    second = ReadAll(data / "keepbreaker.log").find("Bot: level 2 ") != std::string::npos;
    int status = 0;
    if (!second && waitpid(pid, &status, WNOHANG) == pid) FAIL() << "the game ended early:\n" << ReadAll(outFile);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(10));  // a few frames into the next level
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(second) << "the second level never started:\n" << ReadAll(outFile);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the game was not running any more when killed";

  // Headless frames are quick, so the bot may have won a level or two more before the kill
  // landed; whatever it won is there, and nothing was saved by a regular exit.
  SqlitePreferenceStore store((data / Preferences::kFileName).string());
  const int won = store.GetInt(Constants::COUNT_PLAY_LEVEL, 0);
  EXPECT_GE(won, 1);
  EXPECT_EQ(store.GetInt(Constants::CURRENT_LEVEL, 0), won);
}

}  // namespace
}  // namespace kb
