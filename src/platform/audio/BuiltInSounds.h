#pragma once
// The game's sounds, made in code: one short effect per sound type ("ButtonClick", "Win", "Lose",
// "HeroHit", "EnemyCut", "HeroDie", "EnemyDie", "HeroCut", "Trap", "PickItem", "EnemyHit",
// "HeroLevelUp", "WinPopUp", "LosePopUp") and two music loops ("music_home", "music_game").
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace kb {

class BuiltInSounds {
 public:
  static const std::vector<std::string>& Names();
  // The clip of a built-in name, its samples made when first needed (an empty clip for any other name).
  static AudioClip Make(const std::string& name);
};

}  // namespace kb
