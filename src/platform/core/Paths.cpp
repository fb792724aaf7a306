#include "platform/core/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace kb {
namespace {
std::string g_dataDir;
std::string g_assetsDir;
bool g_assetsResolved = false;
std::string g_exeDir;

bool LooksLikeAssets(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec) && fs::exists(p / "fonts", ec);
}
}  // namespace

std::string Paths::DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "keepbreaker").string();
  if (const char* home = std::getenv("HOME"); home && *home)
    return (fs::path(home) / ".local" / "share" / "keepbreaker").string();
  return (fs::temp_directory_path() / "keepbreaker").string();
}

const std::string& Paths::DataDir() {
  if (g_dataDir.empty()) g_dataDir = DefaultDataDir();
  std::error_code ec;
  fs::create_directories(g_dataDir, ec);
  // Asked for at every event: said once per folder, not once per call.
  static std::string reported;
  if (ec && reported != g_dataDir) {
    reported = g_dataDir;
    Log::Error("Cannot create the data folder ", g_dataDir, ": ", ec.message(),
               "; nothing of this run is written there");
  }
  return g_dataDir;
}

void Paths::SetDataDir(const std::string& dir) { g_dataDir = dir; }

void Paths::SetExecutablePath(const std::string& argv0) {
  std::error_code ec;
  fs::path exe = fs::canonical("/proc/self/exe", ec);
  if (ec) exe = fs::absolute(argv0, ec);
  g_exeDir = exe.parent_path().string();
  g_assetsResolved = false;
}

const std::string& Paths::AssetsDir() {
  if (g_assetsResolved) return g_assetsDir;
  g_assetsResolved = true;
  std::vector<fs::path> candidates;
  if (!g_exeDir.empty()) {
    candidates.push_back(fs::path(g_exeDir) / "assets");
    candidates.push_back(fs::path(g_exeDir).parent_path() / "assets");
  }
#ifdef KB_SOURCE_ASSETS_DIR
  candidates.push_back(KB_SOURCE_ASSETS_DIR);
#endif
  if (const char* env = std::getenv("KEEPBREAKER_ASSETS"); env && *env) candidates.push_back(env);
  for (const auto& c : candidates) {
    if (LooksLikeAssets(c)) {
      g_assetsDir = fs::weakly_canonical(c).string();
      return g_assetsDir;
    }
  }
  Log::Error("No assets folder found: looked next to the executable, in the source tree and in "
             "$KEEPBREAKER_ASSETS. Set KEEPBREAKER_ASSETS to the game's assets folder.");
  g_assetsDir.clear();
  return g_assetsDir;
}

void Paths::SetAssetsDir(const std::string& dir) {
  g_assetsDir = dir;
  g_assetsResolved = true;
}

std::string Paths::Asset(const std::string& relative) {
  const std::string& dir = AssetsDir();
  if (dir.empty()) return {};
  return (fs::path(dir) / relative).string();
}

void Paths::Reset() {
  g_dataDir.clear();
  g_assetsDir.clear();
  g_assetsResolved = false;
}

}  // namespace kb
