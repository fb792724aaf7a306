#pragma once
// The unit and item classes a level file may name, their kind and the fields each may carry
// (besides "class", "id" and "note").
#include <string_view>
#include <vector>

#include "level/EUnitType.h"

namespace kb {

struct LevelClass {
  enum class Group { Hero, Princess, Enemy, Melee, BossChild, Boss, TapBoss, MultiOrDivi, Equip, Chest, Lock, Teleport, Trap, Gems };

  std::string_view name;
  EUnitType type;
  Group group;

  // None for a class the game does not know.
  static const LevelClass* Find(std::string_view name);
  std::vector<std::string_view> Fields() const;
};

}  // namespace kb
