#pragma once
// Plays clips on a node: Play starts its clip from the beginning (looping when Loop is on, as for
// music; a new Play or clip replaces what it played), PlayOneShot adds an effect on top, Stop ends
// everything it plays. It stops when disabled or destroyed.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace kb {

class AudioSystem;

class AudioSource : public Component {
 public:
  const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
  void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
  // A clip of the AudioLibrary; false (logged once) when there is none of that name.
  bool SetClip(std::string_view name);
  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  float Volume() const { return _volume; }
  void SetVolume(float volume);

  void Play();
  void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1);
  void Stop();
  // Something this source started is still sounding.
  bool IsPlaying() const;

 protected:
  void OnDisable() override { Stop(); }

 private:
  AudioSystem& Audio() const;
  const std::string& SourceName() const;
  std::shared_ptr<const AudioClip> _clip;
  bool _loop = false;
  float _volume = 1;
  int _voice = 0;
  std::vector<int> _oneShots;
};

}  // namespace kb
