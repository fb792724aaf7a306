/*
 * Loads the first of several file names that SDL can open, at the first Open or function lookup,
 * and remembers the outcome.
 */
#include "platform/core/SharedLibrary.h"

#include <SDL.h>

namespace kb {

SharedLibrary::SharedLibrary(std::initializer_list<const char*> names) : _names(names.begin(), names.end()) {}

SharedLibrary::~SharedLibrary() = default;

bool SharedLibrary::Open() {
  if (_tried) return _handle != nullptr;
  // Set before the attempts, so a failed load is remembered and not repeated at each lookup.
  _tried = true;
  for (const std::string& name : _names) {
    _handle = SDL_LoadObject(name.c_str());
    if (_handle) {
      _error.clear();
      return true;
    }
    if (_error.empty()) _error = SDL_GetError();  // the first name's reason says the most
  }
  return false;
}

void* SharedLibrary::Function(const char* name) {
  if (!Open()) return nullptr;
  void* f = SDL_LoadFunction(_handle, name);
  if (!f) _error = std::string(_names.front()) + " has no " + name;
  return f;
}

}  // namespace kb
