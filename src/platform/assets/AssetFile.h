#pragma once
// Reads whole files through SDL_RWops, the one way to files that works everywhere the game runs:
// on the desktop it opens the path on disk, on Android SDL reads a path relative to the assets
// folder from inside the APK. Every asset the game reads (levels, catalogues, skeletons, term
// tables, images, fonts) goes through here.
#include <functional>
#include <string>

struct SDL_RWops;

namespace kb {

class AssetFile {
 public:
  // The whole file in one string; false and "cannot open PATH" when it cannot be opened.
  static bool ReadAll(const std::string& path, std::string* text, std::string* error);
  // The whole stream in one string (streams that cannot tell their size are read as they come).
  // Closes the stream.
  static bool ReadAll(SDL_RWops* rw, const std::string& name, std::string* text, std::string* error);
  // An open stream on the path (nullptr when there is none). The caller closes it.
  static SDL_RWops* Open(const std::string& path);

  // Where streams come from: SDL_RWFromFile unless replaced (an archive or package reader, or a
  // test's files in memory). An empty function restores SDL_RWFromFile.
  using Opener = std::function<SDL_RWops*(const std::string& path)>;
  static void SetOpener(Opener opener);
};

}  // namespace kb
