/*
 * Points one audio source at whichever tune is asked for. The clip is set even while music is off;
 * only playback depends on the switch.
 */
#include "services/MusicController.h"

#include "platform/audio/AudioLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Node.h"
#include "record/Data.h"

namespace kb {

void MusicController::Awake() {
  backgroundMusic = GetNode()->GetComponent<AudioSource>();
  // Looping is set only on a source added here; one already present keeps its own setting.
  if (!backgroundMusic) {
    backgroundMusic = GetNode()->AddComponent<AudioSource>();
    backgroundMusic->SetLoop(true);
  }
  if (!music_home) music_home = AudioLibrary::Find("music_home");
  if (!music_game) music_game = AudioLibrary::Find("music_game");
}

void MusicController::PlayMusic(std::shared_ptr<const AudioClip> clip) {
  if (!backgroundMusic) return;
  backgroundMusic->SetClip(std::move(clip));
  if (Data::MusicState()) backgroundMusic->Play();
  else backgroundMusic->Stop();
}

}  // namespace kb
