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

  // The assets folder: next to the executable, then the source tree, then $KEEPBREAKER_ASSETS.
  // Empty when none exists (callers log the problem).
  static const std::string& AssetsDir();
  static void SetAssetsDir(const std::string& dir);
  // Remembers the executable's path so "next to the executable" can be resolved.
  static void SetExecutablePath(const std::string& argv0);

  // assets/<relative>; empty when the assets folder is unknown.
  static std::string Asset(const std::string& relative);
  static void Reset();
};

}  // namespace kb
