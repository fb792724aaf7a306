#pragma once
// The long-lived background music: the home tune or the game tune, heard only while the player's
// music switch of the record is on.
#include <memory>

#include "platform/audio/AudioClip.h"
#include "record/Singleton.h"

namespace kb {

class AudioSource;

class MusicController : public Singleton<MusicController> {
 public:
  // Makes clip the music; plays it from its start when music is on, else stops the music.
  void PlayMusic(std::shared_ptr<const AudioClip> clip);
  void PlayHome() { PlayMusic(music_home); }
  void PlayGame() { PlayMusic(music_game); }

  AudioSource* backgroundMusic = nullptr;
  std::shared_ptr<const AudioClip> music_home, music_game;

 protected:
  // Takes (or adds) the looping audio source of its node and the two built-in tunes.
  void Awake() override;
};

}  // namespace kb
