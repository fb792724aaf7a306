/*
 * Serves reads from the _values map and uses SQLite only to load that map at open and to write
 * changes back. The constructor sorts a path into three outcomes: opened for writing, moved aside
 * and replaced, or run from memory with _db null. Setters change the map and note the key in
 * _dirty, or set _clearAll; CommitPending hands both to WriteBatch and clears them only after
 * success. FoldJournal moves committed pages from the journal into the file, so it follows a
 * commit wherever the result must reach the main file.
 */
#include "platform/storage/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/WallClock.h"

namespace fs = std::filesystem;

namespace kb {
namespace {

constexpr int kSchemaVersion = 1;
constexpr int kApplicationId = 0x4B425052;  // "KBPR" in the file header
// These tags are stored in each row, so changing one would make existing rows load as the wrong
// type or be skipped.
constexpr int kTypeInt = 0;
constexpr int kTypeText = 1;

// CheckSchema compares the column names with its own list, so a change here must be made there
// too.
const char* const kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
    "int_value INTEGER, text_value TEXT) WITHOUT ROWID";

// Runs sql, calling row for each result row; returns SQLite's code and the message on failure.
int Query(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& row, std::string* error) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  // A row keeps the loop going and SQLITE_DONE ends it with rc still SQLITE_OK; another step
  // result becomes the returned code.
  while (rc == SQLITE_OK) {
    int step = sqlite3_step(st);
    if (step == SQLITE_ROW) {
      if (row) row(st);
      continue;
    }
    if (step != SQLITE_DONE) rc = step;
    break;
  }
  // The message belongs to the connection and later calls may replace it, so it is copied before
  // the statement is finalized.
  if (rc != SQLITE_OK && error) *error = sqlite3_errmsg(db);
  sqlite3_finalize(st);
  return rc;
}

// The byte count keeps text with embedded zero bytes whole, and it is asked for after the text
// because fetching the text may convert the value. A NULL column gives an empty string.
std::string ColumnText(sqlite3_stmt* st, int col) {
  const unsigned char* p = sqlite3_column_text(st, col);
  return p ? std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(sqlite3_column_bytes(st, col)))
           : std::string();
}

// Damage that lives in the file itself, as opposed to a file we cannot reach right now.
bool IsDamage(int rc) {
  // Extended codes carry the primary one in their low byte: 267 & 0xff is 11, SQLITE_CORRUPT.
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

std::string Stamp() {
  std::time_t t = std::chrono::system_clock::to_time_t(WallClock::Now());
  std::tm tmv{};
  localtime_r(&t, &tmv);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tmv);
  return buf;
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::string path) : _path(std::move(path)) {
  // SQLite is not opened at all here: _db stays null and the map alone holds the values.
  if (_path.empty() || _path == ":memory:") {
    OpenInMemory();
    return;
  }
  std::error_code ec;
  // A missing file is no error at this point: exists is false, both checks are passed over and
  // TryOpen creates it.
  const fs::file_status status = fs::status(_path, ec);
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    // A pipe or a device would block the open or hand over whatever it holds.
    Log::Error("The preference store ", _path,
               " is not a regular file; it is left as it is and this run keeps its progress in memory only");
    OpenInMemory();
    _problem = WriteProblem::NotWritable;
    return;
  }
  if (fs::exists(status) && fs::file_size(_path, ec) == 0 && !ec)
    Log::Warn("The preference store ", _path, " is an empty file (0 bytes): no progress was found, the game starts anew");
  std::string reason;
  OpenResult result = TryOpen(_path, &reason);
  // Only damage moves the file. The second TryOpen then finds the path free and creates a new
  // store; if that fails too, the run drops to the read-only path below.
  if (result == OpenResult::Unreadable) {
    if (!MoveAside(reason)) {
      OpenInMemory();
      _problem = WriteProblem::NotWritable;
      return;
    }
    result = TryOpen(_path, &reason);
  }
  if (result == OpenResult::Ok) {
    _persistent = true;
    return;
  }
  // The file cannot be written (read-only, a full disk, a newer game's format): what it holds
  // is still the player's, so it is read and the run goes on with it in memory.
  const size_t read = ReadOnly();
  Log::Error("The preference store ", _path, " cannot be written (", reason, "); ",
             read > 0 ? "its " + std::to_string(read) + " value(s) were read, " : std::string(),
             "the file is left as it is and this run keeps its progress in memory only");
  _problem = WriteProblem::NotWritable;
}

// Fills _values from the file if either mode works, then drops the connection. The count comes
// from the map, which OpenInMemory leaves alone.
size_t SqlitePreferenceStore::ReadOnly() {
  std::error_code ec;
  if (!fs::exists(_path, ec)) return 0;
  // Read-only first; then as a file nothing else changes, which needs no journal index beside
  // it (a read-only folder cannot hold one).
  std::string uri = "file:";
  for (char c : fs::absolute(_path, ec).string()) {
    // In a URI these characters start the query, the fragment or an escape, so a path with "a?b"
    // is passed as "a%3Fb".
    if (c == '?' || c == '#' || c == '%') {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
      uri += hex;
    } else {
      uri += c;
    }
  }
  for (const char* mode : {"?mode=ro", "?immutable=1"}) {
    CloseDb();
    if (sqlite3_open_v2((uri + mode).c_str(), &_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK)
      continue;
    std::string error;
    bool empty = true;
    // The first mode that loads everything ends the loop with _values filled; a failed one may
    // have loaded part of the rows, which the clear below discards.
    if (CheckSchema(&error, &empty) == SQLITE_OK && !empty && LoadValues(&error) == SQLITE_OK) break;
    _values.clear();
  }
  OpenInMemory();
  return _values.size();
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  // Save forces an attempt even during the retry pause, so what is still pending afterwards has
  // had its last chance. A memory-only store has its pending marks cleared there and logs no loss.
  Save();
  if (_db && PendingWrites() > 0)
    Log::Error("The preference store ", _path, " closes with ", PendingWrites(),
               " change(s) it could not write; they are lost");
  CloseDb();
}

// Leaves _db open and both statements ready on Ok; each failure goes through fail, which closes
// everything, so the caller can rename the file or open it again.
SqlitePreferenceStore::OpenResult SqlitePreferenceStore::TryOpen(const std::string& path, std::string* reason) {
  int rc = sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // The code alone decides the outcome. Passing SQLITE_OK with a reason gives Unavailable, which
  // keeps the file in place. The message is taken as a string of its own because CloseDb ends the
  // connection that holds the original.
  auto fail = [&](int code, std::string why) {
    std::replace(why.begin(), why.end(), '\n', ' ');  // one log line
    *reason = why;
    CloseDb();
    return IsDamage(code) ? OpenResult::Unreadable : OpenResult::Unavailable;
  };
  // SQLite leaves the handle null only when it could not allocate it, and then there is no
  // connection to ask for a message.
  if (rc != SQLITE_OK) return fail(rc, _db ? sqlite3_errmsg(_db) : "out of memory");
  // Another connection's lock is waited for up to 1000 ms before a call reports busy.
  sqlite3_busy_timeout(_db, 1000);
  // SQLite may open a write-protected file for reading only and still report success, so this has
  // to be asked separately.
  if (sqlite3_db_readonly(_db, "main") == 1) return fail(SQLITE_READONLY, "the file is read-only");

  // Only reads until the file is known to be ours: a file we leave alone stays as it was.
  // The first read of the file: garbage bytes fail here.
  std::string error, verdict;
  // The argument 1 stops the check at the first problem. A sound file yields the single row "ok";
  // a problem comes back as a row too, not as an error code, hence the two tests.
  rc = Query(_db, "PRAGMA integrity_check(1)", [&](sqlite3_stmt* st) { verdict = ColumnText(st, 0); }, &error);
  if (rc != SQLITE_OK) return fail(rc, error);
  if (verdict != "ok") return fail(SQLITE_CORRUPT, "integrity check: " + verdict);

  // A new file reports 0, which passes the version test and is given its number once the table
  // exists.
  int version = 0;
  Query(_db, "PRAGMA user_version", [&](sqlite3_stmt* st) { version = sqlite3_column_int(st, 0); }, nullptr);
  // A newer game wrote this file: keep it for that game rather than calling it broken.
  if (version > kSchemaVersion)
    return fail(SQLITE_OK, "it was written by a newer version of the game (format " + std::to_string(version) + ")");

  bool empty = false;
  rc = CheckSchema(&error, &empty);
  if (rc != SQLITE_OK) return fail(rc, error);
  if (empty) {
    std::string create = std::string(kCreateTable) + "; PRAGMA application_id=" + std::to_string(kApplicationId) +
                         "; PRAGMA user_version=" + std::to_string(kSchemaVersion) + ";";
    char* msg = nullptr;
    // sqlite3_exec runs all three statements, where Query would prepare only the first.
    rc = sqlite3_exec(_db, create.c_str(), nullptr, nullptr, &msg);
    std::string why = msg ? msg : "";
    sqlite3_free(msg);
    if (rc != SQLITE_OK) return fail(rc, "cannot create the table: " + why);
  }
  std::string mode;
  // SQLite answers with the mode now in force and reports no error when it keeps another one, so
  // the returned text has to be compared.
  rc = Query(_db, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* st) { mode = ColumnText(st, 0); }, &error);
  if (rc != SQLITE_OK) return fail(rc, error);
  if (mode != "wal") Log::Warn("The preference store ", path, " runs without its write-ahead journal (", mode, ")");
  // In WAL mode NORMAL makes each commit survive a killed process; the journal is synced to
  // the disk at every checkpoint, which Save forces at pause and quit.
  if (!Exec("PRAGMA synchronous=NORMAL", &error)) return fail(SQLITE_OK, error);
  if ((rc = LoadValues(&error)) != SQLITE_OK) return fail(rc, error);
  if (!Prepare(&error)) return fail(SQLITE_OK, error);
  return OpenResult::Ok;
}

// SQLITE_OK with *empty set means a file without tables, which TryOpen fills and ReadOnly rejects.
// SQLITE_OK without it means the expected table is there.
int SqlitePreferenceStore::CheckSchema(std::string* reason, bool* empty) {
  std::vector<std::string> tables;
  int rc = Query(_db, "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%'",
                 [&](sqlite3_stmt* st) { tables.push_back(ColumnText(st, 0)); }, reason);
  if (rc != SQLITE_OK) return rc;
  *empty = tables.empty();
  if (tables.empty()) return SQLITE_OK;
  bool hasPrefs = false;
  std::string list;
  for (const auto& t : tables) {
    hasPrefs |= t == "prefs";
    list += (list.empty() ? "" : ", ") + t;
  }
  if (!hasPrefs) {
    *reason = "it holds no preference table (tables: " + list + ")";
    // SQLite found no fault itself; this code is chosen so that IsDamage answers true and TryOpen
    // reports the file as Unreadable, which gets it moved aside.
    return SQLITE_CORRUPT;
  }
  std::set<std::string> columns;
  bool keyIsPrimary = false;
  // In each row, column 1 is the name and column 5 the place within the primary key, counted from
  // 1, with 0 for a column outside it.
  rc = Query(_db, "PRAGMA table_info(prefs)", [&](sqlite3_stmt* st) {
    std::string name = ColumnText(st, 1);
    columns.insert(name);
    if (name == "key" && sqlite3_column_int(st, 5) == 1) keyIsPrimary = true;
  }, reason);
  if (rc != SQLITE_OK) return rc;
  // Comparing sets ignores column order but rejects an extra column as well as a missing one.
  if (columns != std::set<std::string>{"key", "type", "int_value", "text_value"} || !keyIsPrimary) {
    *reason = "its preference table has an unknown layout";
    return SQLITE_CORRUPT;
  }
  return SQLITE_OK;
}

int SqlitePreferenceStore::LoadValues(std::string* reason) {
  _values.clear();
  std::vector<std::string> skipped;
  int rc = Query(_db, "SELECT key, type, int_value, text_value FROM prefs", [&](sqlite3_stmt* st) {
    std::string key = ColumnText(st, 0);
    int type = sqlite3_column_int(st, 1);
    Value v;
    if (type == kTypeInt && sqlite3_column_type(st, 2) == SQLITE_INTEGER) {
      sqlite3_int64 n = sqlite3_column_int64(st, 2);
      // SQLite integers have 64 bits. A stored 3000000000 exceeds 2147483647 and is skipped, since
      // the cast to int would change its value.
      if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
        skipped.push_back(key);
        return;
      }
      v.number = static_cast<int>(n);
    } else if (type == kTypeText && sqlite3_column_type(st, 3) != SQLITE_NULL) {
      v.isText = true;
      v.text = ColumnText(st, 3);
    } else {
      // A skipped row stays in the table and merely reads as missing; setting its key later
      // replaces it.
      skipped.push_back(key);
      return;
    }
    _values[key] = std::move(v);
  }, reason);
  if (rc != SQLITE_OK) return rc;
  if (!skipped.empty()) {
    std::string names;
    for (size_t i = 0; i < skipped.size() && i < 5; ++i) names += (i ? ", \"" : "\"") + skipped[i] + "\"";
    Log::Warn("The preference store ", _path, " has ", skipped.size(),
              " value(s) of no known type, read as missing: ", names, skipped.size() > 5 ? ", ..." : "");
  }
  return SQLITE_OK;
}

// Both statements are compiled once and reused by WriteKey for each key. If the second fails, the
// first is finalized by the CloseDb in TryOpen's failure path.
bool SqlitePreferenceStore::Prepare(std::string* reason) {
  const char* upsert = "INSERT OR REPLACE INTO prefs (key, type, int_value, text_value) VALUES (?1, ?2, ?3, ?4)";
  const char* del = "DELETE FROM prefs WHERE key = ?1";
  if (sqlite3_prepare_v3(_db, upsert, -1, SQLITE_PREPARE_PERSISTENT, &_upsert, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v3(_db, del, -1, SQLITE_PREPARE_PERSISTENT, &_delete, nullptr) != SQLITE_OK) {
    *reason = sqlite3_errmsg(_db);
    return false;
  }
  return true;
}

// Statements go before their connection. Finalizing null does nothing and the pointers are reset,
// so this can be called repeatedly.
void SqlitePreferenceStore::CloseDb() {
  sqlite3_finalize(_upsert);
  sqlite3_finalize(_delete);
  _upsert = _delete = nullptr;
  if (_db) sqlite3_close_v2(_db);
  _db = nullptr;
}

// Values already loaded stay in the map, which ReadOnly relies on. A null _db is what tells
// CommitPending and FoldJournal that there is no file.
void SqlitePreferenceStore::OpenInMemory() {
  CloseDb();
  _persistent = false;
}

bool SqlitePreferenceStore::MoveAside(const std::string& reason) {
  std::error_code ec;
  std::string base = _path + ".corrupt-" + Stamp();
  std::string target = base;
  // Two damaged files within the same second would share a name, so the second gets "-2" and the
  // next "-3".
  for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
  fs::rename(_path, target, ec);
  if (ec) {
    Log::Error("The preference store ", _path, " could not be read (", reason, ") and could not be moved aside (",
               ec.message(), "); the file is left as it is and this run keeps its progress in memory only");
    return false;
  }
  // The journal belongs to the damaged file: left behind, it would be replayed into the new one.
  for (const char* companion : {"-wal", "-shm", "-journal"}) {
    // The suffix goes after the new name because SQLite looks for a journal under the database's
    // full name plus "-wal" or "-journal".
    if (fs::exists(_path + companion, ec)) fs::rename(_path + companion, target + companion, ec);
  }
  _movedAside = target;
  Log::Error("The preference store ", _path, " could not be read (", reason, "); it was moved to ", target,
             " and the game starts on a fresh store");
  return true;
}

bool SqlitePreferenceStore::Exec(const char* sql, std::string* error) { return Run(sql, error) == SQLITE_OK; }

int SqlitePreferenceStore::Run(const char* sql, std::string* error) {
  char* msg = nullptr;
  int rc = sqlite3_exec(_db, sql, nullptr, nullptr, &msg);
  if (rc != SQLITE_OK && error) *error = msg ? msg : sqlite3_errstr(rc);
  sqlite3_free(msg);
  return rc;
}

// A null value means the key is to be deleted. SQLITE_STATIC makes SQLite use the caller's bytes
// without copying, so key and value must stay unchanged until the bindings are cleared below.
int SqlitePreferenceStore::WriteKey(const std::string& key, const Value* value, std::string* error) {
  sqlite3_stmt* st = value ? _upsert : _delete;
  sqlite3_reset(st);
  sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (value) {
    sqlite3_bind_int(st, 2, value->isText ? kTypeText : kTypeInt);
    if (value->isText) {
      sqlite3_bind_null(st, 3);
      sqlite3_bind_text(st, 4, value->text.data(), static_cast<int>(value->text.size()), SQLITE_STATIC);
    } else {
      sqlite3_bind_int(st, 3, value->number);
      sqlite3_bind_null(st, 4);
    }
  }
  int rc = sqlite3_step(st);
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
  if (rc != SQLITE_DONE) {
    *error = sqlite3_errmsg(_db);
    return rc;
  }
  return SQLITE_OK;
}

int SqlitePreferenceStore::WriteBatch(std::string* error) {
  // IMMEDIATE takes the write lock at the start, so a competing writer shows up here and not
  // midway through the keys.
  int rc = Run("BEGIN IMMEDIATE", error);
  // The table is emptied before the keys are written: after DeleteAll and then SetInt("a", 1), the
  // other order would delete the new "a" too.
  if (rc == SQLITE_OK && _clearAll) rc = Run("DELETE FROM prefs", error);
  if (rc == SQLITE_OK) {
    for (const std::string& key : _dirty) {
      auto it = _values.find(key);
      // A dirty key no longer in the map was deleted since the last commit, so it goes to WriteKey
      // as null.
      if ((rc = WriteKey(key, it == _values.end() ? nullptr : &it->second, error)) != SQLITE_OK) break;
    }
  }
  if (rc == SQLITE_OK) rc = Run("COMMIT", error);
  // Some errors, a full disk among them, can make SQLite roll back by itself. Autocommit is then
  // on again and a second ROLLBACK would itself fail.
  if (rc != SQLITE_OK && !sqlite3_get_autocommit(_db)) Run("ROLLBACK", nullptr);
  return rc;
}

void SqlitePreferenceStore::Commit() { CommitPending(false); }

void SqlitePreferenceStore::CommitPending(bool force) {
  if (PendingWrites() == 0) return;
  if (!_db) {  // memory only: the map is all there is
    _dirty.clear();
    _clearAll = false;
    return;
  }
  // While the disk refuses writes, a transaction every frame would only cost frame time.
  if (_commitFailing && !force && ++_framesSinceTry < kRetryFrames) return;
  _framesSinceTry = 0;
  std::string error;
  int rc = WriteBatch(&error);
  if ((rc & 0xff) == SQLITE_FULL) {
    // The journal grows with each commit until it is folded into the file: most often it is
    // what filled the disk, and folding it frees its space.
    FoldJournal();
    rc = WriteBatch(&error);
  }
  if (rc != SQLITE_OK) {
    // Taken from the last attempt, so a disk that was full at first but fails differently on the
    // retry is reported as NotWritable.
    const bool full = (rc & 0xff) == SQLITE_FULL;
    if (!_commitFailing)
      Log::Error("The preference store ", _path, " could not write ", PendingWrites(), " change(s) (", error,
                 "); they stay in memory and are tried again");
    _commitFailing = true;
    _problem = full ? WriteProblem::DiskFull : WriteProblem::NotWritable;
    return;
  }
  if (_commitFailing) Log::Info("The preference store ", _path, " writes again");
  _commitFailing = false;
  _problem = WriteProblem::None;
  // Only a finished transaction clears the marks; after a failure the next batch rebuilds
  // everything from the map, using the newest values.
  _dirty.clear();
  _clearAll = false;
}

void SqlitePreferenceStore::FoldJournal() {
  if (!_db) return;
  // TRUNCATE copies the journal's pages into the file and then cuts the journal to zero length,
  // which is what gives the disk space back.
  int rc = sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (rc != SQLITE_OK && !_foldFailing)
    Log::Warn("The preference store ", _path, " could not fold its journal into the file (", sqlite3_errmsg(_db),
              "); it is tried again at the next save");
  else if (rc == SQLITE_OK && _foldFailing)
    Log::Info("The preference store ", _path, " folds its journal again");
  _foldFailing = rc != SQLITE_OK;
}

void SqlitePreferenceStore::Checkpoint() {
  // Committing first puts the pending keys in the journal, so the fold that follows carries them
  // into the file.
  CommitPending(true);
  FoldJournal();
}

void SqlitePreferenceStore::Save() {
  FoldJournal();
  CommitPending(true);
  FoldJournal();
}

int SqlitePreferenceStore::GetInt(const std::string& key, int fallback) {
  auto it = _values.find(key);
  return it == _values.end() || it->second.isText ? fallback : it->second.number;
}

void SqlitePreferenceStore::SetInt(const std::string& key, int value) {
  auto [it, inserted] = _values.try_emplace(key);
  Value& v = it->second;
  // A new entry already holds number 0, so without the inserted test SetInt on a missing key with
  // 0 would look unchanged and never be written.
  if (!inserted && !v.isText && v.number == value) return;
  v.isText = false;
  v.number = value;
  v.text.clear();
  MarkDirty(key);
}

std::string SqlitePreferenceStore::GetString(const std::string& key, const std::string& fallback) {
  auto it = _values.find(key);
  return it == _values.end() || !it->second.isText ? fallback : it->second.text;
}

void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) {
  auto [it, inserted] = _values.try_emplace(key);
  Value& v = it->second;
  if (!inserted && v.isText && v.text == value) return;
  v.isText = true;
  // Resetting the number leaves nothing of an earlier integer behind, as SetInt does with the
  // text.
  v.number = 0;
  v.text = value;
  MarkDirty(key);
}

bool SqlitePreferenceStore::HasKey(const std::string& key) { return _values.count(key) > 0; }

void SqlitePreferenceStore::DeleteKey(const std::string& key) {
  // Deleting an unknown key leaves nothing to commit.
  if (_values.erase(key) > 0) MarkDirty(key);
}

void SqlitePreferenceStore::DeleteAll() {
  _values.clear();
  // Earlier marks are covered by emptying the whole table; keys set from here on are marked again
  // and written after it.
  _dirty.clear();
  _clearAll = true;
}

}  // namespace kb
