#pragma once
// The physics layers and tags of a built level. The hero's search looks at SearchMask(); floors
// carry the tag "Ground" (the search drops them), rooms "Slot", the hero "Player", enemies "Enemy".
#include <cstdint>

namespace kb {

class LevelLayers {
 public:
  static constexpr const char* kGroundTag = "Ground";
  static constexpr const char* kSlotTag = "Slot";
  static constexpr const char* kPlayerTag = "Player";
  static constexpr const char* kEnemyTag = "Enemy";

  static int Enemy();   // "Enemy": enemies, boss children and bosses (the tap fight's ray looks here)
  static int Item();    // "Item": items, gem holders and the princess
  static int Player();  // "Player": the hero
  static int Room();    // "Room": the rooms' touch areas
  // What the hero's target search overlaps.
  static uint32_t SearchMask();
};

}  // namespace kb
