/*
 * Runs the SQLite preference store against real files in throwaway directories: typed values,
 * commits, damaged or newer files, full disks and files it may not write. A typical test prepares
 * a file, opens a store in an inner block so that its destructor saves and closes, then opens a
 * second store on the same path to see what reached the disk. Byte snapshots and a log listener
 * show whether the file was touched and what was reported. Directory, quota and listener are
 * declared first so that they outlive the store.
 */
#include "platform/storage/SqlitePreferenceStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/StoreCommitSystem.h"
#include "support/DiskQuota.h"

namespace fs = std::filesystem;
using namespace kb;

namespace {

struct TempDir {
  fs::path path;
  TempDir() {
    char pattern[] = "/tmp/kb-store-XXXXXX";
    path = mkdtemp(pattern);
  }
  ~TempDir() { fs::remove_all(path); }
  std::string File(const std::string& name) const { return (path / name).string(); }
};

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Patches bytes into an existing file from offset at and leaves the rest as it was, because
// opening with in and out together doesn't truncate. That mode fails on a missing file, so the
// second open, with out alone, creates it.
void WriteBytes(const std::string& path, const std::string& bytes, std::streamoff at = 0) {
  std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
  if (!out) out.open(path, std::ios::binary | std::ios::out);
  out.seekp(at);
  out << bytes;
}

void RawSql(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// The listener holds this object's address, so the destructor has to remove it before errors is
// gone. Declared ahead of a store, the capture also sees what the store's destructor logs.
struct LogCapture {
  std::vector<std::string> errors;
  LogCapture() {
    Log::SetListener([this](LogLevel level, const std::string& line) {
      if (level == LogLevel::Error) errors.push_back(line);
    });
  }
  ~LogCapture() { Log::SetListener(nullptr); }
};

}  // namespace

TEST(SqlitePreferenceStore, ReadsSeeWritesAndTypesDoNotMix) {
  TempDir dir;
  SqlitePreferenceStore store(dir.File("prefs.db"));
  ASSERT_TRUE(store.IsPersistent());
  EXPECT_EQ(store.GetInt("COIN_TOTAL", 7), 7);
  store.SetInt("COIN_TOTAL", 150);
  store.SetString("CURRENT_SKIN_HERO", "knight");
  EXPECT_EQ(store.GetInt("COIN_TOTAL"), 150);
  EXPECT_EQ(store.GetString("CURRENT_SKIN_HERO"), "knight");
  // The other type reads as missing.
  EXPECT_EQ(store.GetString("COIN_TOTAL", "none"), "none");
  EXPECT_EQ(store.GetInt("CURRENT_SKIN_HERO", -1), -1);
  EXPECT_TRUE(store.HasKey("COIN_TOTAL"));
  // Writing the other type replaces the value.
  store.SetString("COIN_TOTAL", "lots");
  EXPECT_EQ(store.GetInt("COIN_TOTAL", -1), -1);
  EXPECT_EQ(store.GetString("COIN_TOTAL"), "lots");
  store.DeleteKey("COIN_TOTAL");
  EXPECT_FALSE(store.HasKey("COIN_TOTAL"));
  EXPECT_EQ(store.GetString("COIN_TOTAL", "gone"), "gone");
}

TEST(SqlitePreferenceStore, ValuesSurviveCloseAndReopen) {
  TempDir dir;
  const std::string path = dir.File("prefs.db");
  const std::string hostile = "x'); DROP TABLE prefs; --";
  {
    SqlitePreferenceStore store(path);
    store.SetInt("CURRENT_LEVEL", 41);
    store.SetInt("MIN", std::numeric_limits<int>::min());
    // The same text serves as key and as value, so a statement built by pasting either one in
    // would break or drop the table.
    store.SetString(hostile, hostile);
    store.SetString("", "empty key");
    store.SetString("TEXT", "héllo \"quoted\"\nline");
    store.SetInt("DELETED", 1);
    // Puts the DELETED row into the file first, so the deletion below has to remove a saved row
    // and not merely cancel a pending write.
    store.Commit();
    store.DeleteKey("DELETED");  // committed by the destructor
  }
  {
    SqlitePreferenceStore store(path);
    EXPECT_TRUE(store.MovedAsidePath().empty());
    EXPECT_EQ(store.GetInt("CURRENT_LEVEL"), 41);
    EXPECT_EQ(store.GetInt("MIN"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetString(hostile), hostile);
    EXPECT_EQ(store.GetString(""), "empty key");
    EXPECT_EQ(store.GetString("TEXT"), "héllo \"quoted\"\nline");
    EXPECT_FALSE(store.HasKey("DELETED"));
    // The clear and the write after it are saved together when the block ends. Their order has to
    // hold: clearing last would leave 0 keys, not clearing would leave more than 1.
    store.DeleteAll();
    store.SetInt("AFTER_CLEAR", 3);
  }
  SqlitePreferenceStore store(path);
  EXPECT_EQ(store.KeyCount(), 1u);
  EXPECT_EQ(store.GetInt("AFTER_CLEAR"), 3);
}

TEST(SqlitePreferenceStore, WritesReachTheFileOnlyAtCommit) {
  TempDir dir;
  const std::string path = dir.File("prefs.db");
  SqlitePreferenceStore writer(path);
  writer.SetInt("COIN_TOTAL", 10);
  // This second store reads what is in the file, not the writer's memory. Being a temporary, it is
  // gone by the end of the line and can't hold a lock when the writer commits.
  EXPECT_FALSE(SqlitePreferenceStore(path).HasKey("COIN_TOTAL"));
  writer.Commit();
  EXPECT_EQ(writer.PendingWrites(), 0u);
  EXPECT_EQ(SqlitePreferenceStore(path).GetInt("COIN_TOTAL"), 10);
}

struct DamagedCase {
  const char* name;
  void (*damage)(const std::string& path);
  friend void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }
};

class UnreadableStore : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(UnreadableStore, IsMovedAsideAndAFreshStoreIsUsed) {
  TempDir dir;
  const std::string path = dir.File("prefs.db");
  GetParam().damage(path);
  // Taken after the damage, so it holds the exact bytes the store is about to find. The listener
  // also starts here, past any store that the damage itself opened.
  const std::string before = ReadBytes(path);
  LogCapture log;
  {
    SqlitePreferenceStore store(path);
    ASSERT_TRUE(store.IsPersistent());
    ASSERT_FALSE(store.MovedAsidePath().empty());
    EXPECT_EQ(ReadBytes(store.MovedAsidePath()), before);  // kept byte for byte
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("moved to " + store.MovedAsidePath()), std::string::npos) << log.errors[0];
    EXPECT_EQ(store.KeyCount(), 0u);
    store.SetInt("CURRENT_LEVEL", 5);
  }
  SqlitePreferenceStore reopened(path);
  EXPECT_TRUE(reopened.MovedAsidePath().empty());
  EXPECT_EQ(reopened.GetInt("CURRENT_LEVEL"), 5);
}

// Two cases are valid SQLite databases with other tables or columns, so it takes a look at the
// schema to reject them. The others are no database at all and one whose start is intact but whose
// later bytes are ruined.
INSTANTIATE_TEST_SUITE_P(
    Damage, UnreadableStore,
    ::testing::Values(
        DamagedCase{"GarbageBytes", [](const std::string& p) { WriteBytes(p, std::string(5000, '\x5a') + "not a db"); }},
        DamagedCase{"OtherTables", [](const std::string& p) { RawSql(p, "CREATE TABLE scores (name TEXT, points INT)"); }},
        DamagedCase{"OtherColumns", [](const std::string& p) { RawSql(p, "CREATE TABLE prefs (k TEXT, v TEXT)"); }},
        DamagedCase{"DamagedPages",
                    [](const std::string& p) {
                      {
                        // The inner block closes the store so that its rows are in the file before
                        // the bytes are overwritten. 400 values of 60 characters are 24000 bytes,
                        // enough to reach well past the damaged range.
                        SqlitePreferenceStore store(p);
                        for (int i = 0; i < 400; ++i) store.SetString("KEY_" + std::to_string(i), std::string(60, 'v'));
                      }
                      // Overwrites bytes 4096 to 8191 and spares the first 4096, so SQLite's
                      // header still looks right and the damage shows up further in.
                      WriteBytes(p, std::string(4096, '\xab'), 4096);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqlitePreferenceStore, AFileOfANewerGameIsLeftAlone) {
  TempDir dir;
  const std::string path = dir.File("prefs.db");
  RawSql(path, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, int_value INTEGER, "
               "text_value TEXT) WITHOUT ROWID; PRAGMA user_version=99;");
  const std::string before = ReadBytes(path);
  LogCapture log;
  SqlitePreferenceStore store(path);
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_TRUE(store.MovedAsidePath().empty());
  EXPECT_EQ(log.errors.size(), 1u);
  store.SetInt("CURRENT_LEVEL", 2);  // the run goes on in memory
  store.Save();
  EXPECT_EQ(store.GetInt("CURRENT_LEVEL"), 2);
  EXPECT_EQ(ReadBytes(path), before);
  // The one entry is prefs.db itself: no copy moved aside and no journal beside it, even while the
  // store is still open.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

TEST(SqlitePreferenceStore, RowsOfUnknownTypeReadAsMissing) {
  TempDir dir;
  const std::string path = dir.File("prefs.db");
  { SqlitePreferenceStore(path).SetInt("GOOD", 1); }
  // ODD has a type number the store doesn't know. HUGE has 9999999999 in its integer column, past
  // the int limit of 2147483647; cutting it to 32 bits would give 1410065407, whereas the read has
  // to return the fallback -5.
  RawSql(path, "INSERT INTO prefs VALUES ('ODD', 7, 1, NULL), ('HUGE', 0, 9999999999, NULL)");
  SqlitePreferenceStore store(path);
  EXPECT_TRUE(store.MovedAsidePath().empty());
  EXPECT_EQ(store.GetInt("GOOD"), 1);
  EXPECT_FALSE(store.HasKey("ODD"));
  EXPECT_EQ(store.GetInt("HUGE", -5), -5);
}

TEST(Preferences, TheFrameEndCommitsTheBoundStore) {
  TempDir dir;
  Preferences::Open(dir.path.string());
  Engine engine;
  engine.System<StoreCommitSystem>();
  Preferences::Store().SetInt("COUNT_PLAY_LEVEL", 3);
  engine.Step(1.0f / 60);
  // Read through a separate store while the bound one is still open, so neither its memory nor its
  // closing can supply the value.
  EXPECT_EQ(SqlitePreferenceStore(dir.File(Preferences::kFileName)).GetInt("COUNT_PLAY_LEVEL"), 3);
  Preferences::Close();
  EXPECT_FALSE(Preferences::IsOpen());
}

TEST(Preferences, AForgottenOpenFallsBackToMemoryWithALogLine) {
  // The open store is shared by the whole process, so one left by an earlier test is closed first;
  // the Close at the end drops the memory store in turn.
  Preferences::Close();
  LogCapture log;
  Preferences::Store().SetInt("CURRENT_LEVEL", 1);
  EXPECT_EQ(Preferences::Store().GetInt("CURRENT_LEVEL"), 1);
  EXPECT_EQ(log.errors.size(), 1u);
  Preferences::Close();
}

// A run of won levels on a disk that holds little more than the store: how the run ends each
// level and whether anything was lost.
struct SmallDiskCase {
  const char* name;
  bool levelEndCheckpoint;
  friend void PrintTo(const SmallDiskCase& c, std::ostream* os) { *os << c.name; }
};

class SmallDisk : public ::testing::TestWithParam<SmallDiskCase> {};

TEST_P(SmallDisk, KeepsEveryLevelWonUntilTheEnd) {
  TempDir dir;
  const std::string path = dir.File("prefs.db");
  // 163840 bytes. The run makes 300 * 4 = 1200 commits with 700 bytes of notes in each, 840000
  // bytes in total, so space used by earlier commits has to be reused for it to fit.
  kb::test::DiskQuota disk(160 * 1024);
  LogCapture log;
  {
    SqlitePreferenceStore store(path);
    ASSERT_TRUE(store.IsPersistent());
    for (int level = 1; level <= 300; ++level) {
      for (int frame = 0; frame < 4; ++frame) {  // a level's frames that write the record
        store.SetInt("CURRENT_LEVEL", level);
        store.SetInt("COIN_TOTAL", level * 10 + frame);
        store.SetString("LEVEL_NOTES", std::string(700, static_cast<char>('a' + frame)));
        store.Commit();
      }
      if (GetParam().levelEndCheckpoint) store.Checkpoint();
    }
    EXPECT_EQ(store.Problem(), PreferenceStore::WriteProblem::None);
    EXPECT_LE(disk.UsedBytes(), 160 * 1024);
  }
  // Checked after the block so that errors from the closing save count too. The front() call runs
  // just when the check fails, and then the list isn't empty.
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
  disk.SetBytes(int64_t{1} << 40);
  SqlitePreferenceStore reopened(path);
  EXPECT_EQ(reopened.GetInt("CURRENT_LEVEL"), 300);
  // 300 * 10 + 3, from the last frame of the last level.
  EXPECT_EQ(reopened.GetInt("COIN_TOTAL"), 3003);
}

INSTANTIATE_TEST_SUITE_P(Run, SmallDisk,
                         ::testing::Values(SmallDiskCase{"LevelEndsFoldTheJournal", true},
                                           SmallDiskCase{"CommitsOnly", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SqlitePreferenceStore, AFullDiskKeepsTheProgressInMemoryUntilThereIsRoomAgain) {
  TempDir dir;
  const std::string path = dir.File("prefs.db");
  kb::test::DiskQuota disk(int64_t{1} << 40);
  LogCapture log;
  {
    SqlitePreferenceStore store(path);
    store.SetInt("CURRENT_LEVEL", 2);
    store.Checkpoint();
    disk.SetBytes(disk.UsedBytes());  // not one byte more
    store.SetInt("CURRENT_LEVEL", 3);
    // The small number alone might fit into space the file already has; 30000 more bytes can't.
    store.SetString("SKINS", std::string(30000, 's'));
    store.Commit();
    EXPECT_EQ(store.Problem(), PreferenceStore::WriteProblem::DiskFull);
    for (int frame = 0; frame < 100; ++frame) store.Commit();
    ASSERT_EQ(log.errors.size(), 1u);  // said once, not every frame
    EXPECT_NE(log.errors[0].find("disk is full"), std::string::npos) << log.errors[0];
    EXPECT_EQ(store.GetInt("CURRENT_LEVEL"), 3);
    disk.SetBytes(int64_t{1} << 40);  // room again: the quit's save writes it all
  }
  EXPECT_EQ(log.errors.size(), 1u);
  SqlitePreferenceStore reopened(path);
  EXPECT_EQ(reopened.GetInt("CURRENT_LEVEL"), 3);
  EXPECT_EQ(reopened.GetString("SKINS").size(), 30000u);
}

// A store the run cannot write: it still shows what the player had, and is never written.
struct UnwritableCase {
  const char* name;
  void (*prepare)(const std::string& path, kb::test::DiskQuota& disk);
  friend void PrintTo(const UnwritableCase& c, std::ostream* os) { *os << c.name; }
};

class UnwritableStore : public ::testing::TestWithParam<UnwritableCase> {};

TEST_P(UnwritableStore, ShowsTheSavedProgressAndLeavesTheFileAsItIs) {
  TempDir dir;
  const std::string path = dir.File("prefs.db");
  kb::test::DiskQuota disk(int64_t{1} << 40);
  {
    SqlitePreferenceStore store(path);
    store.SetInt("CURRENT_LEVEL", 3);
    store.SetInt("COIN_TOTAL", 150);
    store.SetString("CURRENT_SKIN_HERO", "knight");
  }
  GetParam().prepare(path, disk);
  // Taken after prepare, since the newer version number is itself a change to the file.
  const std::string before = ReadBytes(path);
  LogCapture log;
  {
    SqlitePreferenceStore store(path);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(store.Problem(), PreferenceStore::WriteProblem::NotWritable);
    EXPECT_EQ(store.GetInt("CURRENT_LEVEL"), 3);
    EXPECT_EQ(store.GetInt("COIN_TOTAL"), 150);
    EXPECT_EQ(store.GetString("CURRENT_SKIN_HERO"), "knight");
    store.SetInt("CURRENT_LEVEL", 4);  // the run goes on in memory
    store.Checkpoint();
    store.Save();
    EXPECT_EQ(store.GetInt("CURRENT_LEVEL"), 4);
  }
  // The opening, Checkpoint, Save and the destructor share a single line. The bytes are compared
  // after the block because the destructor is one more chance to write.
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("in memory only"), std::string::npos) << log.errors[0];
  EXPECT_EQ(ReadBytes(path), before);
}

INSTANTIATE_TEST_SUITE_P(
    Store, UnwritableStore,
    ::testing::Values(UnwritableCase{"WriteProtected", [](const std::string&, kb::test::DiskQuota& disk) {
                                       disk.SetWriteProtected(true);
                                     }},
                      UnwritableCase{"FromANewerGame", [](const std::string& path, kb::test::DiskQuota&) {
                                       RawSql(path, "PRAGMA user_version=2");
                                     }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqlitePreferenceStore, AnEmptyFileOrAPipeIsSaidForWhatItIs) {
  TempDir dir;
  const std::string path = dir.File("prefs.db");
  WriteBytes(path, "");
  {
    std::vector<std::string> warnings;
    // LogCapture keeps errors alone, and this test wants a warning. The lambda refers to the local
    // vector, so it is removed again before that goes away.
    Log::SetListener([&](LogLevel level, const std::string& line) {
      if (level == LogLevel::Warning) warnings.push_back(line);
    });
    SqlitePreferenceStore store(path);
    Log::SetListener(nullptr);
    EXPECT_TRUE(store.IsPersistent());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("empty file (0 bytes)"), std::string::npos) << warnings[0];
  }
  fs::remove(path);
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  LogCapture log;
  SqlitePreferenceStore store(path);  // must not wait for a writer
  EXPECT_FALSE(store.IsPersistent());
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("not a regular file"), std::string::npos) << log.errors[0];
  EXPECT_TRUE(fs::is_fifo(path));
}
