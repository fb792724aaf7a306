// Whole runs of the game over a damaged store file and with the clock moved between runs.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "platform/core/Log.h"
#include "platform/core/WallClock.h"
#include "platform/storage/SqlitePreferenceStore.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace kb {
namespace {

// A file that is missing or can't be opened gives an empty string, because an iterator on an
// unopened stream is already at its end. A search in a missing log therefore finds nothing, and
// the check that did the search fails.
std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The temporary stream closes at the end of the statement, so the bytes are written out before a
// caller starts the game on the file. Old content is dropped first.
void WriteBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// A real store of some size, closed so the file holds everything.
std::string StoreBytes(const fs::path& dir) {
  const fs::path p = dir / "source.db";
  {
    SqlitePreferenceStore store(p.string());
    // The values alone come to 300 * 80 = 24,000 bytes, so the file spans several 4096-byte blocks
    // and the cuts tried later fall at different places in it.
    for (int i = 0; i < 300; ++i) store.SetString("KEY_" + std::to_string(i), std::string(80, 'v'));
    store.SetInt("CURRENT_LEVEL", 7);
  }
  // The store above has left its scope by now. Reading inside that block could miss data it had
  // not yet written to the file.
  return ReadBytes(p);
}

// Collects the files whose name starts with the prefix; rfind with position 0 can match only at
// the start. Directory order is unspecified, so a caller may use an index only after checking that
// there is one entry.
std::vector<fs::path> SetAside(const fs::path& dir) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind("prefs.db.corrupt-", 0) == 0) out.push_back(e.path());
  return out;
}

std::string GameLog(const fs::path& dir) { return ReadBytes(dir / "keepbreaker.log"); }

TEST(RobustStart, AGarbageOrTruncatedStoreIsKeptAsideAndAFreshRecordIsUsed) {
  test::TempDir tmp;
  const std::string store = StoreBytes(tmp.Path());
  ASSERT_GT(store.size(), 8192u);
  // The fixed seed gives the same garbage in every run, so a failure can be repeated.
  std::mt19937 rng(13);
  std::string garbage(5000, '\0');
  for (char& c : garbage) c = static_cast<char>(rng());
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"garbage", garbage},
      {"header only", store.substr(0, 100)},
      {"first page", store.substr(0, 4096)},
      {"half", store.substr(0, store.size() / 2)},
      {"last page cut", store.substr(0, store.size() - 100)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a folder of its own, so a file set aside in one case can't be counted in the
    // next.
    const fs::path data = fs::path(tmp.Path()) / c.name;
    fs::create_directories(data);
    WriteBytes(data / "prefs.db", c.bytes);

    std::string out;
    ASSERT_EQ(test::RunGame({"--headless", "--frames", "10", "--data-dir", data.string()}, &out), 0) << out;
    const auto aside = SetAside(data);
    // An assertion rather than an expectation, because the lines below index the first entry.
    ASSERT_EQ(aside.size(), 1u) << GameLog(data);
    EXPECT_EQ(ReadBytes(aside[0]), c.bytes);  // kept byte for byte
    EXPECT_NE(GameLog(data).find("moved to " + aside[0].string()), std::string::npos) << GameLog(data);

    // The fresh record works, holds none of the old values, and a second start leaves it alone.
    ASSERT_EQ(test::RunGame({"--headless", "--frames", "10", "--data-dir", data.string()}, &out), 0) << out;
    // Still one after the second start: a count of 2 would mean that the record made by the first
    // start was itself rejected.
    EXPECT_EQ(SetAside(data).size(), 1u);
    Log::SetStderr(false);
    SqlitePreferenceStore fresh((data / "prefs.db").string());
    Log::SetStderr(true);
    EXPECT_TRUE(fresh.IsPersistent());
    // Says that this third opening, now in the test's own process, moved nothing either.
    EXPECT_TRUE(fresh.MovedAsidePath().empty());
    // The source store held 7 under this key, so finding the key would mean that old data had
    // leaked into the new record.
    EXPECT_FALSE(fresh.HasKey("CURRENT_LEVEL"));
  }
}

TEST(RobustStart, AnEmptyStoreFileIsSimplyANewRecord) {
  test::TempDir tmp;
  // SQLite takes a file of zero bytes for a new, empty database, so nothing here counts as damage
  // and nothing may be set aside.
  WriteBytes(fs::path(tmp.Path()) / "prefs.db", "");
  std::string out;
  ASSERT_EQ(test::RunGame({"--headless", "--frames", "10", "--data-dir", tmp.Path()}, &out), 0) << out;
  EXPECT_TRUE(SetAside(tmp.Path()).empty());
}

// The search resumes one character after each hit, so overlapping matches count too: "aa" occurs
// twice in "aaa".
int Occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// A plain open of a pipe waits until the other end is opened, which nobody does here. A game that
// opened one of these names that way would hang at start or at exit instead of returning 0.
TEST(RobustStart, PipesNamedAsItsFilesHoldUpNeitherStartNorExit) {
  test::TempDir tmp;
  for (const char* name : {"ads.json", "remote_config.json", "remote_config_active.json", "analytics.jsonl"})
    ASSERT_EQ(mkfifo((fs::path(tmp.Path()) / name).c_str(), 0600), 0) << name;
  std::string out;
  ASSERT_EQ(test::RunGame({"--headless", "--frames", "400", "--data-dir", tmp.Path()}, &out), 0) << out;
  EXPECT_EQ(Occurrences(out, "it is not a regular file"), 3) << out;  // ads.json and the two remote files
  // This is the wording UBSan uses in its reports, so a build with that sanitizer fails here on
  // undefined behaviour.
  EXPECT_EQ(out.find("runtime error"), std::string::npos) << out;
}

TEST(RobustStart, ADataFolderThatIsAFileIsSaidOnceAndTheGamePlaysOn) {
  test::TempDir tmp;
  const fs::path file = fs::path(tmp.Path()) / "data";
  WriteBytes(file, "not a folder");
  std::string out;
  ASSERT_EQ(test::RunGame({"--headless", "--autoplay", "1", "--data-dir", file.string()}, &out), 0) << out;
  EXPECT_EQ(Occurrences(out, "Cannot create the data folder"), 1) << out;
  EXPECT_EQ(Occurrences(out, "Analytics: cannot write"), 1) << out;
  EXPECT_NE(out.find("level 1: won"), std::string::npos) << out;
  // The file in the folder's place must be neither replaced nor written to.
  EXPECT_EQ(ReadBytes(file), "not a folder");
}

TEST(RobustStart, RunsWithTheClockMovedBackAndForwardByDays) {
  test::TempDir tmp;
  constexpr int kDay = 86400;
  // The data folder is kept through the whole list, so each run opens a record last used under
  // another date. Going from -40 to 400, for example, is a jump of 440 days. The largest offset,
  // -3000 * 86400 = -259,200,000 seconds, still fits in an int.
  for (const int days : {0, -40, 400, -1, -3000, 0}) {
    const std::string offset = std::to_string(days * kDay);
    SCOPED_TRACE(offset);
    // Without the old log, the line looked for below can only come from this run. It is expected
    // for an offset of 0 as well.
    fs::remove(fs::path(tmp.Path()) / "keepbreaker.log");
    std::string out;
    ASSERT_EQ(test::RunGame({"--headless", "--frames", "10", "--data-dir", tmp.Path()}, &out,
                            {std::string(WallClock::kOffsetVariable) + "=" + offset}),
              0)
        << out;
    EXPECT_NE(GameLog(tmp.Path()).find("The wall clock is moved by " + offset + " s"), std::string::npos);
    EXPECT_TRUE(SetAside(tmp.Path()).empty());
  }
  std::string out;
  // An offset that is not a number must be reported in the log and must not stop the game, which
  // still exits with 0.
  ASSERT_EQ(test::RunGame({"--headless", "--frames", "1", "--data-dir", tmp.Path()}, &out,
                          {std::string(WallClock::kOffsetVariable) + "=next week"}),
            0);
  EXPECT_NE(GameLog(tmp.Path()).find("is not a whole number of seconds"), std::string::npos);
}

}  // namespace
}  // namespace kb
