// The executable's bot, end to end: two runs on one data folder, the second going on where the
// first stopped.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

extern char** environ;

namespace kb {
namespace {

// Runs the game as a child process with its standard output sent to a temporary file, and blocks
// until it ends. Returns the exit code, -1 if it could not be started, in which case output is
// left untouched, or -2 if it did not exit normally, for example when a signal ended it.
int RunGame(std::vector<std::string> args, std::string* output) {
  test::TempDir out;
  const std::string file = out.File("out.txt");
  const std::string exe = std::string(KB_TEST_BINARY_DIR) + "/keepbreaker";
  args.insert(args.begin(), exe);
  std::vector<char*> argv;
  // These pointers refer into the strings of args, so args must not change until the spawn; the
  // null added after them ends the list.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, exe.c_str(), &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  if (rc != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  // Read only after the wait, when the child has finished writing, and before out goes out of
  // scope.
  std::ifstream in(file);
  output->assign(std::istreambuf_iterator<char>(in), {});
  return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

// Keeps only lines that start with "level ", so other output of the game does not upset the
// counts.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);)
    if (l.rfind("level ", 0) == 0) lines.push_back(l);
  return lines;
}

TEST(Bot, PlaysLevelAfterLevelAndASecondRunGoesOn) {
  test::TempDir data;
  std::string out;
  ASSERT_EQ(RunGame({"--headless", "--autoplay", "2", "--data-dir", data.Path()}, &out), 0) << out;
  auto first = Lines(out);
  ASSERT_EQ(first.size(), 2u) << out;
  EXPECT_EQ(first[0].rfind("level 1: won, ", 0), 0u) << first[0];
  EXPECT_EQ(first[1].rfind("level 2: won, ", 0), 0u) << first[1];
  EXPECT_NE(first[0].find(" s, power "), std::string::npos);

  // The same data folder is passed again, so the saved progress makes level 3 the next one.
  ASSERT_EQ(RunGame({"--headless", "--autoplay", "1", "--data-dir", data.Path()}, &out), 0) << out;
  auto second = Lines(out);
  ASSERT_EQ(second.size(), 1u) << out;
  EXPECT_EQ(second[0].rfind("level 3: won, ", 0), 0u) << second[0];
}

}  // namespace
}  // namespace kb
