#pragma once
// Sound through SDL2_mixer: every clip is converted once to the device's format and played on a
// mixer channel.
#include <map>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace kb {

class MixerAudioBackend : public AudioBackend {
 public:
  // Opens the audio device; null (and a log line) when it cannot.
  static std::unique_ptr<MixerAudioBackend> Open();
  ~MixerAudioBackend() override;

  const char* Name() const override { return "sdl-mixer"; }
  int Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;

 private:
  MixerAudioBackend() = default;
  struct Converted {
    std::shared_ptr<const AudioClip> clip;  // kept alive while its chunk exists
    std::vector<unsigned char> buffer;
    Mix_Chunk* chunk = nullptr;
  };
  Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
  int ChannelOf(int voice) const;

  int _frequency = 44100;
  unsigned short _format = 0;
  int _channels = 2;
  std::map<const AudioClip*, std::unique_ptr<Converted>> _chunks;
  std::vector<int> _channelVoice;  // the voice each mixer channel plays
  int _next = 0;
};

}  // namespace kb
