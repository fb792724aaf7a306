// One game per data folder: a second one must not write over the first one's progress.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace kb {
namespace {

// The lock a running game holds on its data folder.
class FolderLock {
 public:
  bool Take(const std::string& dir) {
    _fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return _fd >= 0 && flock(_fd, LOCK_EX | LOCK_NB) == 0;
  }
  void Release() {
    if (_fd >= 0) close(_fd);
    _fd = -1;
  }
  ~FolderLock() { Release(); }

 private:
  int _fd = -1;
};

TEST(SingleInstance, ASecondGameOnTheSameDataFolderSaysSoAndStops) {
  test::TempDir dir;
  FolderLock running;
  ASSERT_TRUE(running.Take(dir.Path()));
  std::string out;
  EXPECT_EQ(test::RunGame({"--headless", "--frames", "5", "--data-dir", dir.Path()}, &out), 2) << out;
  EXPECT_NE(out.find("already running"), std::string::npos) << out;
  EXPECT_FALSE(std::filesystem::exists(dir.File("prefs.db")));  // nothing of it was touched

  running.Release();  // the first game has quit
  EXPECT_EQ(test::RunGame({"--headless", "--frames", "5", "--data-dir", dir.Path()}, &out), 0) << out;
  EXPECT_TRUE(running.Take(dir.Path()));  // and it let the folder go at its exit
}

}  // namespace
}  // namespace kb
