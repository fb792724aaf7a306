/*
 * Keeps a countdown per voice: Play starts it, and Update runs it down and erases the voice, which
 * is what ends IsPlaying.
 */
#include "platform/audio/SilentAudioBackend.h"

namespace kb {

int SilentAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, float, bool loop) {
  // Returns 0 as the mixer does for an empty clip.
  if (!clip || clip->Samples().empty()) return 0;
  _voices[++_next] = {clip->Duration(), loop};
  return _next;
}

void SilentAudioBackend::Update(float dt) {
  for (auto it = _voices.begin(); it != _voices.end();) {
    Voice& v = it->second;
    if (!v.loop) v.remaining -= dt;
    if (!v.loop && v.remaining <= 0)
      it = _voices.erase(it);
    else
      ++it;
  }
}

}  // namespace kb
