#pragma once
// The long-lived player of one-shot effects. Its clip list is indexed by SoundType; the player's
// sound switch of the record decides whether anything is heard.
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "record/Singleton.h"
#include "services/SoundType.h"

namespace kb {

class AudioSource;

class SoundController : public Singleton<SoundController> {
 public:
  // Plays the clip of this type once, when it exists and sound is on.
  void PlayOnce(SoundType soundType);
  // Plays through the single instance, when there is one.
  static void Play(SoundType soundType);

  AudioSource* onceAudio = nullptr;
  std::vector<std::shared_ptr<const AudioClip>> audioClips;

 protected:
  // Takes the audio source of its node (adding one) and the built-in clip of each sound type.
  void Awake() override;
};

}  // namespace kb
