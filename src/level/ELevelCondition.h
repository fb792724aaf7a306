#pragma once
// What wins a level. The numbers are part of the level content: keep them stable.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kb {

enum class ELevelCondition : int32_t {
  KillAll = 0,
  CollectChest = 1,
  SaveKissy = 2,
  CollectGold = 3,
  KillDemon = 4,
  KillDragon = 5,
  KillGhost = 6,
  KillWolf = 7,
  KillBear = 8,
  KillBone = 9,
  KillYeti = 10,
  KillPoliceStick = 11,
  KillSpider = 12,
  KillDragonGold = 13,
  KillFire = 14,
  KillBoss = 15,
};

inline constexpr std::array<std::string_view, 16> kLevelConditionNames = {
    "KillAll",  "CollectChest", "SaveKissy", "CollectGold",     "KillDemon",   "KillDragon",
    "KillGhost", "KillWolf",    "KillBear",  "KillBone",        "KillYeti",    "KillPoliceStick",
    "KillSpider", "KillDragonGold", "KillFire", "KillBoss"};

inline std::string_view ToString(ELevelCondition c) {
  auto i = static_cast<size_t>(c);
  return i < kLevelConditionNames.size() ? kLevelConditionNames[i] : std::string_view("?");
}

inline std::optional<ELevelCondition> ParseLevelCondition(std::string_view name) {
  for (size_t i = 0; i < kLevelConditionNames.size(); ++i)
    if (kLevelConditionNames[i] == name) return static_cast<ELevelCondition>(i);
  return std::nullopt;
}

// The conditions a kill can end: all enemies of the visit towers dead (the kind names are labels only).
inline bool IsKillCondition(ELevelCondition c) {
  auto v = static_cast<int32_t>(c);
  return v == 0 || (v >= 4 && v <= 14);
}

}  // namespace kb
