#pragma once
// Where the game keeps the player's data and where it finds its assets.
#include <string>

namespace kb {

class Paths {
 public:
  // The data folder: --data-dir, else $XDG_DATA_HOME/keepbreaker, else ~/.local/share/keepbreaker.
  // Created on first use.
  static const std::string& DataDir();
  static void SetDataDir(const std::string& dir);
  static std::string DefaultDataDir();

  // The assets folder: $KEEPBREAKER_ASSETS, then assets/ beside or above the executable, then
  // ../share/keepbreaker (installed), then the source tree the game was built from. The folder
  // used is logged. Empty when none exists.
  static const std::string& AssetsDir();
  static void SetAssetsDir(const std::string& dir);
  // Remembers the executable's path so "next to the executable" can be resolved.
  static void SetExecutablePath(const std::string& argv0);
  // The executable's folder as given (tests and embedders that know it better).
  static void SetExecutableDir(const std::string& dir);

  // assets/<relative>; empty when the assets folder is unknown.
  static std::string Asset(const std::string& relative);
  static void Reset();
};

}  // namespace kb
