#pragma once
// The SDL2_image functions the game calls, from the library opened the first time an image file
// is read or a screenshot written rather than linked: with its codecs (tiff, webp, jpeg, avif and
// theirs) it would be loaded at every start, and most runs never read or write an image.
#include <SDL_image.h>

namespace kb {

struct ImageLibrary {
  decltype(&IMG_Init) Init = nullptr;
  decltype(&IMG_Load_RW) Load_RW = nullptr;
  decltype(&IMG_SavePNG) SavePNG = nullptr;

  // Opened on the first call (from any thread), with PNG started; null, with one log line, when
  // the library or one of its functions is missing.
  static const ImageLibrary* Get();
};

}  // namespace kb
