#pragma once
// The preference store in one SQLite file (WAL journal). Every value is held in memory from the
// moment the store opens, so reads never touch the disk and see the last write at once; writes
// mark their key dirty, and Commit writes the dirty keys of a frame in one transaction, so a
// killed process keeps every finished frame and never sees half of one.
//
// A file that is not a readable store (garbage, damaged pages, someone else's tables) is renamed
// to "<file>.corrupt-YYYYMMDD-HHMMSS" next to it and a fresh store takes its place; a file that
// merely cannot be written now (locked, no permission, a full disk, a newer game's format) is
// read as far as it can be and otherwise left untouched, and the run keeps its values in memory.
// Either way a clear line goes to the log. Main thread only.
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/storage/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace kb {

class SqlitePreferenceStore : public PreferenceStore {
 public:
  // Opens or creates the store at path (":memory:" keeps it in memory only).
  explicit SqlitePreferenceStore(std::string path);
  // Commits what is pending and folds the journal into the file.
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  int GetInt(const std::string& key, int fallback = 0) override;
  void SetInt(const std::string& key, int value) override;
  std::string GetString(const std::string& key, const std::string& fallback = {}) override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  // Folds the journal into the main file, commits, and folds again (pause and quit), so the
  // values also outlive a power cut and the last commit finds the journal's space free.
  void Save() override;
  // Writes the keys changed since the last commit in one transaction. On failure they stay
  // pending and a later commit tries again; a full disk first gets the journal folded into the
  // file (which frees its space) and one more try at once.
  void Commit() override;
  // Commits and folds the journal into the file (the end of every level): the journal stays
  // small on a small disk, and a damaged journal can only cost what came after.
  void Checkpoint() override;
  WriteProblem Problem() const override { return _problem; }

  const std::string& Path() const { return _path; }
  // False when the values live in memory only (asked for, or the file could not be used).
  bool IsPersistent() const { return _persistent; }
  // Where an unreadable file found at open was moved; empty when none was.
  const std::string& MovedAsidePath() const { return _movedAside; }
  size_t PendingWrites() const { return _dirty.size() + (_clearAll ? 1 : 0); }
  size_t KeyCount() const { return _values.size(); }

 private:
  struct Value {
    bool isText = false;
    int number = 0;
    std::string text;
  };
  enum class OpenResult { Ok, Unreadable, Unavailable };

  OpenResult TryOpen(const std::string& path, std::string* reason);
  int CheckSchema(std::string* reason, bool* empty);  // SQLite's code
  int LoadValues(std::string* reason);
  // Reads the values of a file that cannot be written, then closes it; returns how many.
  size_t ReadOnly();
  bool Prepare(std::string* reason);
  void CloseDb();
  void OpenInMemory();
  bool MoveAside(const std::string& reason);
  bool Exec(const char* sql, std::string* error = nullptr);
  int Run(const char* sql, std::string* error);  // SQLite's code
  int WriteKey(const std::string& key, const Value* value, std::string* error);
  int WriteBatch(std::string* error);
  // force: try now even while failing (else a failing store tries every kRetryFrames commits).
  void CommitPending(bool force);
  void FoldJournal();
  void MarkDirty(const std::string& key) { _dirty.insert(key); }

  std::string _path;
  std::string _movedAside;
  sqlite3* _db = nullptr;
  sqlite3_stmt* _upsert = nullptr;
  sqlite3_stmt* _delete = nullptr;
  bool _persistent = false;
  bool _clearAll = false;     // a DeleteAll waits to be committed
  static constexpr int kRetryFrames = 30;
  bool _commitFailing = false;  // the last commit failed (logged once until it works again)
  bool _foldFailing = false;    // the last fold of the journal failed (logged once likewise)
  int _framesSinceTry = 0;
  WriteProblem _problem = WriteProblem::None;
  std::unordered_map<std::string, Value> _values;
  std::unordered_set<std::string> _dirty;
};

}  // namespace kb
