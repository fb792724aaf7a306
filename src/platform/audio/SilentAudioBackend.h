#pragma once
// Plays nothing, but keeps time: a voice counts as playing for its clip's length (a looping one
// until stopped), so the game behaves as with sound. Used headless, in tests and without a device.
#include <map>

#include "platform/audio/AudioBackend.h"

namespace kb {

class SilentAudioBackend : public AudioBackend {
 public:
  const char* Name() const override { return "silent"; }
  int Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
  void Stop(int voice) override { _voices.erase(voice); }
  void SetVolume(int, float) override {}
  bool IsPlaying(int voice) const override { return _voices.count(voice) > 0; }
  void Update(float dt) override;

 private:
  struct Voice {
    float remaining;
    bool loop;
  };
  std::map<int, Voice> _voices;
  int _next = 0;
};

}  // namespace kb
