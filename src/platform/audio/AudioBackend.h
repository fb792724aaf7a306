#pragma once
// Where sound goes: SDL2_mixer on a device, or nowhere. Voices are numbered by the back end and
// never reused, so an old number simply reads as not playing.
#include <memory>

#include "platform/audio/AudioClip.h"

namespace kb {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* Name() const = 0;
  // Starts a clip; returns its voice, or 0 when it cannot play.
  virtual int Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual bool IsPlaying(int voice) const = 0;
  // Once per frame with the unscaled frame time.
  virtual void Update(float) {}
};

}  // namespace kb
