#pragma once
// The one-shot effects of the game, by their index in the sound player's clip list.
#include <array>
#include <cstdint>
#include <string_view>

namespace kb {

enum class SoundType : int32_t {
  ButtonClick = 0,
  Win = 1,
  Lose = 2,
  HeroHit = 3,
  EnemyCut = 4,
  HeroDie = 5,
  EnemyDie = 6,
  HeroCut = 7,
  Trap = 8,
  PickItem = 9,
  EnemyHit = 10,
  HeroLevelUp = 11,
  WinPopUp = 12,
  LosePopUp = 13,
};

inline constexpr std::array<std::string_view, 14> kSoundTypeNames = {
    "ButtonClick", "Win",     "Lose",     "HeroHit",  "EnemyCut",    "HeroDie",  "EnemyDie",
    "HeroCut",     "Trap",    "PickItem", "EnemyHit", "HeroLevelUp", "WinPopUp", "LosePopUp"};

inline std::string_view ToString(SoundType t) {
  auto i = static_cast<size_t>(t);
  return i < kSoundTypeNames.size() ? kSoundTypeNames[i] : std::string_view("?");
}

}  // namespace kb
