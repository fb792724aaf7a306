#include "platform/assets/AssetFile.h"

#include <SDL.h>

#include <filesystem>
#include <mutex>
#include <system_error>

namespace kb {
namespace {

std::mutex g_openerMutex;
AssetFile::Opener g_opener;

}  // namespace

SDL_RWops* AssetFile::Open(const std::string& path) {
  AssetFile::Opener opener;
  {
    std::lock_guard lock(g_openerMutex);  // skeletons are read on worker threads too
    opener = g_opener;
  }
  if (opener) return opener(path);
  // A file on disk that is not there is answered here: SDL would keep its error text in storage
  // it never frees on threads it did not start (skeletons are read ahead on such threads).
  // Relative paths always go to SDL, which on Android reads them from the APK.
  std::error_code ec;
  if (std::filesystem::path(path).is_absolute() && !std::filesystem::is_regular_file(path, ec)) return nullptr;
  return SDL_RWFromFile(path.c_str(), "rb");
}

void AssetFile::SetOpener(Opener opener) {
  std::lock_guard lock(g_openerMutex);
  g_opener = std::move(opener);
}

bool AssetFile::ReadAll(const std::string& path, std::string* text, std::string* error) {
  SDL_RWops* rw = path.empty() ? nullptr : Open(path);
  if (!rw) {
    if (error) *error = "cannot open " + path;
    return false;
  }
  return ReadAll(rw, path, text, error);
}

bool AssetFile::ReadAll(SDL_RWops* rw, const std::string& name, std::string* text, std::string* error) {
  text->clear();
  const Sint64 size = SDL_RWsize(rw);
  bool ok = true;
  if (size > 0) {
    // Straight into one string of the file's size: no stream buffer and no second copy.
    text->resize(size_t(size));
    size_t got = 0;
    while (got < text->size()) {
      const size_t n = SDL_RWread(rw, text->data() + got, 1, text->size() - got);
      if (n == 0) break;
      got += n;
    }
    text->resize(got);
    ok = got == size_t(size);
  } else if (size < 0) {  // a stream that cannot tell its size: read it as it comes
    char chunk[16384];
    while (const size_t n = SDL_RWread(rw, chunk, 1, sizeof chunk)) text->append(chunk, n);
  }
  SDL_RWclose(rw);
  if (!ok && error) *error = "cannot read all of " + name;
  return ok;
}

}  // namespace kb
