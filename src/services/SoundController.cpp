/*
 * Maps a sound type to a clip by its number and plays it on one shared source, if sound is on.
 */
#include "services/SoundController.h"

#include "platform/audio/AudioLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Node.h"
#include "record/Data.h"

namespace kb {

void SoundController::Awake() {
  onceAudio = GetNode()->GetComponent<AudioSource>();
  if (!onceAudio) onceAudio = GetNode()->AddComponent<AudioSource>();
  // A list filled beforehand is kept. Otherwise names are looked up in enum order, so that
  // positions match SoundType.
  if (audioClips.empty())
    for (std::string_view name : kSoundTypeNames) audioClips.push_back(AudioLibrary::Find(name));
}

void SoundController::PlayOnce(SoundType soundType) {
  auto i = static_cast<size_t>(soundType);
  if (i >= audioClips.size() || !audioClips[i] || !onceAudio) return;
  if (!Data::SoundState()) return;
  onceAudio->PlayOneShot(audioClips[i]);
}

void SoundController::Play(SoundType soundType) {
  if (SoundController* s = Instance()) s->PlayOnce(soundType);
}

}  // namespace kb
