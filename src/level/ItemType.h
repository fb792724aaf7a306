#pragma once
// The `EquipType` of items and of the hero: a weapon, a trap or a power sign.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kb {

enum class ItemType : int32_t {
  None = 0,
  Blade = 1,
  Sword = 2,
  Hammer = 3,
  Knuckle = 4,
  Trap = 5,
  Poision = 6,
  Multiplication = 7,
  Division = 8,
};

inline constexpr std::array<std::string_view, 9> kItemTypeNames = {
    "None", "Blade", "Sword", "Hammer", "Knuckle", "Trap", "Poision", "Multiplication", "Division"};

inline std::string_view ToString(ItemType t) {
  auto i = static_cast<size_t>(t);
  return i < kItemTypeNames.size() ? kItemTypeNames[i] : std::string_view("?");
}

inline std::optional<ItemType> ParseItemType(std::string_view name) {
  for (size_t i = 0; i < kItemTypeNames.size(); ++i)
    if (kItemTypeNames[i] == name) return static_cast<ItemType>(i);
  return std::nullopt;
}

}  // namespace kb
