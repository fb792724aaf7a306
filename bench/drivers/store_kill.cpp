// The record under a killed process: a child plays frames of record writes (Data setters on the
// SQLite store bound through Preferences, committed at each frame's end by the engine) and is
// killed with SIGKILL at a random moment, round after round on the same file. After each kill the
// store must open without damage and hold every value of the last frame the child finished.
// One round in five also damages a byte of the write-ahead journal after the kill, as a failing
// disk might: the store must still open cleanly and hold one whole frame, no older than the last
// level's end (where the journal is folded into the file).
//
//   driver_store_kill [ROUNDS] [SEED]      (default 1000 rounds)
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SqlitePreferenceStore.h"
#include "platform/storage/StoreCommitSystem.h"
#include "record/Data.h"
#include "record/JsonHelper.h"
#include "record/TimeUtils.h"

namespace fs = std::filesystem;
using namespace kb;

namespace {

constexpr int kSkins = 24;
constexpr int kCacheSlots = 10;
constexpr int kLevelFrames = 10;  // the child ends a level every this many frames

// Flips one byte of the journal, anywhere in it (its header included); false when it is empty.
bool DamageJournal(const fs::path& wal, std::mt19937& rng) {
  std::error_code ec;
  const auto size = fs::file_size(wal, ec);
  if (ec || size == 0) return false;
  std::FILE* f = std::fopen(wal.c_str(), "r+b");
  if (!f) return false;
  const long at = std::uniform_int_distribution<long>(0, static_cast<long>(size) - 1)(rng);
  std::fseek(f, at, SEEK_SET);
  const int byte = std::fgetc(f);
  std::fseek(f, at, SEEK_SET);
  std::fputc(byte ^ 0x5a, f);
  std::fclose(f);
  return true;
}

std::string SkinId(int slot) { return "SKIN_" + std::to_string(slot); }
std::string ListOf(int frame) { return JsonHelper::ToJson({std::to_string(frame), std::string(size_t(frame % 200), 'x')}); }

// The writes of frame f, as screens of the game make them during one frame.
void WriteFrame(int f) {
  Data::SetCountPlayLevel(f);
  Data::SetCurrentLevel(f % 60);
  Data::SetCoinTotal(f * 50);
  Data::SetIsUnlocked(SkinId(f % kSkins), f / kSkins % 2 == 0);
  Data::SetCacheLevelIndex(f % kCacheSlots, f);
  Data::SetString("KILL_LIST", ListOf(f));
  TimeUtils::SetActionTime("kill_frame", f + 0.5);
}

// The last frame g <= f that wrote slot s of n slots; -1 when none did.
int LastWriter(int f, int s, int n) { return f < s ? -1 : f - ((f - s) % n); }

// Every value the store must hold after frame f (f = -1: nothing was ever written). Empty when
// all is there, else what is wrong.
std::string Check(PreferenceStore& store, int f) {
  auto fail = [&](const std::string& what) { return "after frame " + std::to_string(f) + ": " + what; };
  if (store.GetInt("COUNT_PLAY_LEVEL", -1) != (f < 0 ? -1 : f)) return fail("COUNT_PLAY_LEVEL");
  if (f < 0) return store.HasKey("KILL_LIST") ? fail("values of no frame") : "";
  if (store.GetInt("CURRENT_LEVEL", -1) != f % 60 || store.GetInt("COIN_TOTAL", -1) != f * 50) return fail("level or coins");
  for (int s = 0; s < kSkins; ++s) {
    const int g = LastWriter(f, s, kSkins);
    const int want = g < 0 ? -1 : (g / kSkins % 2 == 0 ? 1 : 0);
    if (store.GetInt(SkinId(s), -1) != want) return fail("owned flag " + SkinId(s));
  }
  for (int s = 0; s < kCacheSlots; ++s) {
    const int g = LastWriter(f, s, kCacheSlots);
    if (store.GetInt(Data::CacheLevelIndexKey(s), -1) != g) return fail("cache slot " + std::to_string(s));
  }
  if (store.GetString("KILL_LIST") != ListOf(f)) return fail("list");
  if (store.GetString("kill_frame_time") != TimeUtils::DoubleToString(f + 0.5)) return fail("time stamp");
  return "";
}

// One frame's writes per engine frame; the frame-end commit makes them durable.
class Writer : public Component {
 public:
  int frame = 0;

 protected:
  void Update() override { WriteFrame(frame); }
};

// The child: frames until killed, each reported down the pipe once the engine step returned.
[[noreturn]] void RunChild(const fs::path& dir, int reportFd) {
  Log::SetStderr(false);
  Preferences::Open(dir.string());
  Engine engine;
  engine.System<StoreCommitSystem>();
  auto* writer = engine.CreateNode("Writer")->AddComponent<Writer>();
  // Frames count from 0 on a fresh store: "nothing written yet" reads as frame -1.
  for (int f = Preferences::Store().GetInt("COUNT_PLAY_LEVEL", -1) + 1;; ++f) {
    writer->frame = f;
    engine.Step(1.0f / 60);
    if (f % 40 == 0)
      Preferences::Save();  // a pause now and then
    else if (f % kLevelFrames == 0)
      Preferences::Checkpoint();  // a level's end
    if (write(reportFd, &f, sizeof f) != sizeof f) _exit(3);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 1000;
  std::mt19937 rng(argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 20240310u);
  char pattern[] = "/tmp/kb-store-kill-XXXXXX";
  const fs::path dir = mkdtemp(pattern);
  Log::SetStderr(false);

  int committed = -1, corrupt = 0, lost = 0, duringOpen = 0, damaged = 0, rolledBack = 0, mostRolledBack = 0;
  std::vector<int> framesPerRound;
  const auto start = std::chrono::steady_clock::now();
  for (int round = 0; round < rounds; ++round) {
    int fds[2];
    if (pipe(fds) != 0) return 2;
    const pid_t pid = fork();
    if (pid < 0) return 2;
    if (pid == 0) {
      close(fds[0]);
      RunChild(dir, fds[1]);
    }
    close(fds[1]);
    // One round in four may hit the child while it opens the store and recovers the journal.
    const bool early = round % 4 == 0;
    int frame = 0, last = committed;
    if (!early && read(fds[0], &frame, sizeof frame) == sizeof frame) last = frame;
    usleep(std::uniform_int_distribution<useconds_t>(0, 15000)(rng));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    while (read(fds[0], &frame, sizeof frame) == sizeof frame) last = frame;
    close(fds[0]);
    if (last == committed) ++duringOpen;
    framesPerRound.push_back(last - committed);
    const bool damage = round % 5 == 2 && DamageJournal(dir / (std::string(Preferences::kFileName) + "-wal"), rng);
    damaged += damage;

    SqlitePreferenceStore store((dir / Preferences::kFileName).string());
    if (!store.IsPersistent() || !store.MovedAsidePath().empty()) {
      ++corrupt;
      std::printf("round %d: the store did not open cleanly\n", round);
      committed = -1;  // a fresh store from here on
      continue;
    }
    // The frame in flight at the kill may have committed before it could be reported. With the
    // journal damaged, the frames after the damage are rolled back, but never past what the
    // last level's end (or the previous round's check) folded into the file.
    const int found = store.GetInt("COUNT_PLAY_LEVEL", -1);
    const int oldest = damage ? std::max(committed, last - last % kLevelFrames) : last;
    std::string problem = found >= oldest && found <= last + 1
                              ? Check(store, found)
                              : "holds frame " + std::to_string(found) + ", the last finished was " +
                                    std::to_string(last) + (damage ? " (journal damaged)" : "");
    if (!problem.empty()) {
      ++lost;
      std::printf("round %d: %s\n", round, problem.c_str());
    }
    if (damage && found < last) {
      ++rolledBack;
      mostRolledBack = std::max(mostRolledBack, last - found);
    }
    committed = found;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::sort(framesPerRound.begin(), framesPerRound.end());
  std::printf("store_kill: %d rounds in %.1f s: %d corrupt stores, %d rounds with lost or mixed values; "
              "%d frames committed in all (median %d per round), %d kills before the first frame; "
              "%d rounds with a damaged journal, %d of them rolled back (at most %d frames, a level is %d)\n",
              rounds, seconds, corrupt, lost, committed + 1, framesPerRound.empty() ? 0 : framesPerRound[framesPerRound.size() / 2],
              duringOpen, damaged, rolledBack, mostRolledBack, kLevelFrames);
  std::error_code ec;
  fs::remove_all(dir, ec);
  return corrupt + lost == 0 ? 0 : 1;
}
