// A writer process is killed at random moments, over and over, on the same store file; after
// every kill the store must open cleanly and hold every frame the writer had finished.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "platform/core/Log.h"
#include "platform/storage/SqlitePreferenceStore.h"

namespace fs = std::filesystem;
using namespace kb;

namespace {

constexpr int kSlots = 40;

std::string TextOf(int frame) { return std::string(static_cast<size_t>(frame % 300), 'x') + std::to_string(frame); }

// The child: one frame = a few writes and a commit, then the frame number goes down the pipe.
[[noreturn]] void RunWriter(const std::string& path, int reportFd) {
  Log::SetStderr(false);
  SqlitePreferenceStore store(path);
  for (int frame = store.GetInt("frame", -1) + 1;; ++frame) {
    store.SetInt("frame", frame);
    store.SetInt("slot_" + std::to_string(frame % kSlots), frame);
    store.SetString("text", TextOf(frame));
    store.Commit();
    if (frame % 25 == 0) store.Save();
    if (write(reportFd, &frame, sizeof frame) != sizeof frame) _exit(3);
  }
}

int ReadLastReport(int fd, int previous) {
  int frame = 0, last = previous;
  while (read(fd, &frame, sizeof frame) == sizeof frame) last = frame;
  return last;
}

}  // namespace

TEST(StoreKill, AKilledWriterNeverLosesAFinishedFrameNorLeavesAHalfOne) {
  char pattern[] = "/tmp/kb-kill-XXXXXX";
  const fs::path dir = mkdtemp(pattern);
  const std::string path = (dir / "prefs.db").string();
  std::mt19937 rng(20261223);
  int committed = -1;  // the last frame a writer reported finished
  for (int round = 0; round < 36; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      RunWriter(path, fds[1]);
    }
    close(fds[1]);
    // Most rounds wait for the writer to get going; every third one may hit it while it opens.
    if (round % 3 != 0) {
      int first = 0;
      if (read(fds[0], &first, sizeof first) == sizeof first) committed = first;
    }
    usleep(std::uniform_int_distribution<int>(0, 12000)(rng));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << round;
    committed = ReadLastReport(fds[0], committed);
    close(fds[0]);

    SqlitePreferenceStore store(path);
    ASSERT_TRUE(store.IsPersistent()) << "round " << round;
    ASSERT_TRUE(store.MovedAsidePath().empty()) << "round " << round;
    const int frame = store.GetInt("frame", -1);
    ASSERT_GE(frame, committed) << "a finished frame was lost in round " << round;
    ASSERT_LE(frame, committed + 1) << "round " << round;
    // Every value belongs to the same frame: nothing of a later frame, nothing missing.
    EXPECT_EQ(store.GetString("text"), frame >= 0 ? TextOf(frame) : "");
    for (int slot = 0; slot < kSlots; ++slot) {
      int expected = frame - ((frame - slot) % kSlots + kSlots) % kSlots;
      EXPECT_EQ(store.GetInt("slot_" + std::to_string(slot), -1), expected < 0 ? -1 : expected)
          << "slot " << slot << " round " << round;
    }
    committed = frame;
  }
  EXPECT_GE(committed, 23) << "the writers hardly ever got to commit";  // two rounds in three wait for a frame
  fs::remove_all(dir);
}
