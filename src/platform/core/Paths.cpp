/*
 * Finds the data and assets folders and builds asset paths from the latter. Each choice is made on
 * first use and kept in file-level variables. The assets folder is the first candidate that passes
 * LooksLikeAssets, and the result stands until a setter or Reset changes it. Giving the
 * executable's location before the first AssetsDir call lets the folders around it take part;
 * giving it later starts a new search on the next call.
 */
#include "platform/core/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace kb {
namespace {
std::string g_dataDir;
std::string g_assetsDir;
// Also true after a search that found nothing, so the error is logged once and not at every asset
// request.
bool g_assetsResolved = false;
// Skeletons and levels are read ahead on worker threads, which may ask for the folder first.
std::recursive_mutex g_assetsMutex;
std::string g_exeDir;

// The error_code overloads make a missing or unreadable path count as false instead of throwing.
bool LooksLikeAssets(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec) && fs::exists(p / "fonts", ec);
}
}  // namespace

std::string Paths::DefaultDataDir() {
  // A variable that is set but empty counts as unset.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "keepbreaker").string();
  if (const char* home = std::getenv("HOME"); home && *home)
    return (fs::path(home) / ".local" / "share" / "keepbreaker").string();
  return (fs::temp_directory_path() / "keepbreaker").string();
}

const std::string& Paths::DataDir() {
  if (g_dataDir.empty()) g_dataDir = DefaultDataDir();
  std::error_code ec;
  // Runs at every call, so a folder deleted meanwhile comes back; an existing one is no error.
  fs::create_directories(g_dataDir, ec);
  // Asked for at every event: said once per folder, not once per call.
  static std::string reported;
  if (ec && reported != g_dataDir) {
    reported = g_dataDir;
    Log::Error("Cannot create the data folder ", g_dataDir, ": ", ec.message(),
               "; nothing of this run is written there");
  }
  // The path is returned even when the folder could not be created.
  return g_dataDir;
}

void Paths::SetDataDir(const std::string& dir) { g_dataDir = dir; }

void Paths::SetExecutablePath(const std::string& argv0) {
  std::error_code ec;
  // On Linux this link names the running program whatever argv0 says. Where it cannot be read,
  // argv0 is taken relative to the current directory.
  fs::path exe = fs::canonical("/proc/self/exe", ec);
  if (ec) exe = fs::absolute(argv0, ec);
  std::lock_guard lock(g_assetsMutex);
  g_exeDir = exe.parent_path().string();
  g_assetsResolved = false;
}

const std::string& Paths::AssetsDir() {
  std::lock_guard lock(g_assetsMutex);
  if (g_assetsResolved) return g_assetsDir;
  g_assetsResolved = true;
  // The environment comes first so a built or installed game can be pointed at other assets.
  struct Candidate {
    fs::path dir;
    const char* from;
  };
  std::vector<Candidate> candidates;
  const char* env = std::getenv("KEEPBREAKER_ASSETS");
  if (env && *env) candidates.push_back({env, "$KEEPBREAKER_ASSETS"});
  if (!g_exeDir.empty()) {
    // For an executable in /opt/game/bin this tries /opt/game/bin/assets, /opt/game/assets and
    // /opt/game/share/keepbreaker, in that order.
    const fs::path exe(g_exeDir);
    candidates.push_back({exe / "assets", "beside the executable"});
    candidates.push_back({exe.parent_path() / "assets", "above the executable"});
    // The installed layout: PREFIX/bin/keepbreaker and PREFIX/share/keepbreaker/.
    candidates.push_back({exe.parent_path() / "share" / "keepbreaker", "the installed share folder"});
  }
#ifdef KB_SOURCE_ASSETS_DIR
  // A development fallback: the source tree the game was built from.
  candidates.push_back({KB_SOURCE_ASSETS_DIR, "the source tree"});
#endif
  if (env && *env && !LooksLikeAssets(env))
    Log::Warn("KEEPBREAKER_ASSETS=", env, " is not an assets folder (it has no fonts/); looking elsewhere");
  for (const auto& c : candidates) {
    if (LooksLikeAssets(c.dir)) {
      g_assetsDir = fs::weakly_canonical(c.dir).string();
      Log::Info("Assets: ", g_assetsDir, " (", c.from, ")");
      return g_assetsDir;
    }
  }
  Log::Error("No assets folder found: looked in $KEEPBREAKER_ASSETS, beside and above the executable, in "
             "../share/keepbreaker and in the source tree. Set KEEPBREAKER_ASSETS to the game's assets folder.");
  // A repeated search may still hold the folder found earlier.
  g_assetsDir.clear();
  return g_assetsDir;
}

void Paths::SetExecutableDir(const std::string& dir) {
  std::lock_guard lock(g_assetsMutex);
  g_exeDir = dir;
  g_assetsResolved = false;
}

// Taken as given: marking it resolved skips both the search and the fonts check.
void Paths::SetAssetsDir(const std::string& dir) {
  std::lock_guard lock(g_assetsMutex);
  g_assetsDir = dir;
  g_assetsResolved = true;
}

std::string Paths::Asset(const std::string& relative) {
  const std::string& dir = AssetsDir();
  // Without this an unknown folder would yield a path relative to the current directory.
  if (dir.empty()) return {};
  return (fs::path(dir) / relative).string();
}

// Keeps the executable's folder, so the next search can still look around it.
void Paths::Reset() {
  g_dataDir.clear();
  g_assetsDir.clear();
  g_assetsResolved = false;
}

}  // namespace kb
