#pragma once
// The one place the game binds its preference store. Boot opens the file in the data folder;
// everything else (the player record, the language choice) reaches it through Store() and
// talks to the PreferenceStore interface only. Tests bind a store of their own or call Close().
#include <memory>
#include <string>

#include "platform/storage/PreferenceStore.h"

namespace kb {

class SqlitePreferenceStore;

class Preferences {
 public:
  static constexpr const char* kFileName = "prefs.db";

  // Opens dataDir/prefs.db (Paths::DataDir() when empty) and binds it, replacing any store
  // bound before (which is saved and closed first).
  static SqlitePreferenceStore& Open(const std::string& dataDir = {});
  // Binds a fresh store that lives in memory only.
  static PreferenceStore& OpenInMemory();
  // Binds a store owned by the caller; it must outlive the binding (nullptr unbinds).
  static void Bind(PreferenceStore* store);

  // The bound store. With none bound, a memory-only one is bound and the problem logged, so
  // a forgotten Open costs this run's progress but never crashes.
  static PreferenceStore& Store();
  static bool IsOpen();

  // The bound store's frame-end commit and full save; nothing happens when none is bound.
  static void Commit();
  static void Save();
  static void Checkpoint();
  // The bound store's write problem (None with no store bound).
  static PreferenceStore::WriteProblem Problem();
  // Saves and closes the store Open or OpenInMemory made, and unbinds (quit, and between tests).
  static void Close();
};

}  // namespace kb
