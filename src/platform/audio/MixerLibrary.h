#pragma once
// The SDL2_mixer functions the game calls, from the library opened the first time sound is wanted
// rather than linked: with its decoders (fluidsynth, glib, jack, sndfile, opus and more) it is a
// fifth of the libraries the game would load at every start, and a headless run plays no sound.
#include <SDL_mixer.h>

namespace kb {

struct MixerLibrary {
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_QuerySpec) QuerySpec = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_PlayChannel) PlayChannel = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_Volume) Volume = nullptr;
  decltype(&Mix_Playing) Playing = nullptr;

  // Opened on the first call (from any thread); null, with one log line, when the library or one
  // of its functions is missing.
  static const MixerLibrary* Get();
};

}  // namespace kb
