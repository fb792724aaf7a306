/*
 * Loads SDL2_mixer at run time and fills a table of function pointers, handing it out only when
 * every one was found.
 */
#include "platform/audio/MixerLibrary.h"

#include "platform/core/Log.h"
#include "platform/core/SharedLibrary.h"

namespace kb {

const MixerLibrary* MixerLibrary::Get() {
  // The initialiser runs once, even with several threads calling, and its result is kept: after a
  // failure later calls return the same null without another try.
  static const MixerLibrary* const library = []() -> const MixerLibrary* {
    // Static, so the library object lasts beyond this call, as the bound pointers need.
    static SharedLibrary so{"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"};
    static MixerLibrary f;
    if (!so.Bind(f.OpenAudio, "Mix_OpenAudio") || !so.Bind(f.CloseAudio, "Mix_CloseAudio") ||
        !so.Bind(f.QuerySpec, "Mix_QuerySpec") || !so.Bind(f.AllocateChannels, "Mix_AllocateChannels") ||
        !so.Bind(f.QuickLoad_RAW, "Mix_QuickLoad_RAW") || !so.Bind(f.FreeChunk, "Mix_FreeChunk") ||
        !so.Bind(f.PlayChannel, "Mix_PlayChannel") || !so.Bind(f.HaltChannel, "Mix_HaltChannel") ||
        !so.Bind(f.Volume, "Mix_Volume") || !so.Bind(f.Playing, "Mix_Playing")) {
      Log::Warn("Cannot open the sound library SDL2_mixer: ", so.Error());
      return nullptr;
    }
    return &f;
  }();
  return library;
}

}  // namespace kb
