/*
 * Routes calls to one process-wide store through two pointers. g_bound is the store in use, while
 * g_owned is set only for a store created here. Close compares them to tell a store it must save
 * from one whose destructor saves.
 */
#include "platform/storage/Preferences.h"

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/storage/SqlitePreferenceStore.h"

namespace kb {
namespace {
std::unique_ptr<PreferenceStore> g_owned;
PreferenceStore* g_bound = nullptr;
}  // namespace

SqlitePreferenceStore& Preferences::Open(const std::string& dataDir) {
  Close();
  std::string dir = dataDir.empty() ? Paths::DataDir() : dataDir;
  // An error here is dropped: without the folder the store cannot open its file and falls back to
  // memory.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  auto store = std::make_unique<SqlitePreferenceStore>((std::filesystem::path(dir) / kFileName).string());
  SqlitePreferenceStore& ref = *store;
  g_owned = std::move(store);
  g_bound = g_owned.get();
  return ref;
}

PreferenceStore& Preferences::OpenInMemory() {
  Close();
  g_owned = std::make_unique<SqlitePreferenceStore>(":memory:");
  g_bound = g_owned.get();
  return *g_bound;
}

void Preferences::Bind(PreferenceStore* store) {
  // Close destroys the owned store, so binding that same store again must skip it.
  if (store != g_owned.get()) Close();
  g_bound = store;
}

PreferenceStore& Preferences::Store() {
  if (!g_bound) {
    Log::Error("No preference store was opened; this run keeps its progress in memory only");
    OpenInMemory();
  }
  return *g_bound;
}

bool Preferences::IsOpen() { return g_bound != nullptr; }

void Preferences::Commit() {
  if (g_bound) g_bound->Commit();
}

void Preferences::Save() {
  if (g_bound) g_bound->Save();
}

void Preferences::Checkpoint() {
  if (g_bound) g_bound->Checkpoint();
}

PreferenceStore::WriteProblem Preferences::Problem() {
  return g_bound ? g_bound->Problem() : PreferenceStore::WriteProblem::None;
}

void Preferences::Close() {
  // A caller's store is saved but not destroyed.
  if (g_bound && g_bound != g_owned.get()) g_bound->Save();
  g_bound = nullptr;
  g_owned.reset();  // saves on the way out
}

}  // namespace kb
