/*
 * Binds the SDL2_image functions at run time on first use and hands the same table, or the same
 * null, to each later caller.
 */
#include "platform/render/ImageLibrary.h"

#include "platform/core/Log.h"
#include "platform/core/SharedLibrary.h"

namespace kb {

const ImageLibrary* ImageLibrary::Get() {
  // The static's initialiser runs once even when threads race here, and a failed attempt is kept
  // as null, so neither the opening nor the warning is repeated.
  static const ImageLibrary* const library = []() -> const ImageLibrary* {
    static SharedLibrary so{"libSDL2_image-2.0.so.0", "libSDL2_image.so"};
    static ImageLibrary f;
    if (!so.Bind(f.Init, "IMG_Init") || !so.Bind(f.Load_RW, "IMG_Load_RW") || !so.Bind(f.SavePNG, "IMG_SavePNG")) {
      Log::Warn("Cannot open the image library SDL2_image: ", so.Error());
      return nullptr;
    }
    f.Init(IMG_INIT_PNG);
    return &f;
  }();
  return library;
}

}  // namespace kb
