#pragma once
// Which named monster a boss (or a boss's child) is dressed as.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kb {

enum class NameBoss : int32_t { Mommy = 0, Huggy = 1, Blue = 2, AmongUs = 3 };

inline constexpr std::array<std::string_view, 4> kNameBossNames = {"Mommy", "Huggy", "Blue", "AmongUs"};

inline std::string_view ToString(NameBoss n) {
  auto i = static_cast<size_t>(n);
  return i < kNameBossNames.size() ? kNameBossNames[i] : std::string_view("?");
}

inline std::optional<NameBoss> ParseNameBoss(std::string_view name) {
  for (size_t i = 0; i < kNameBossNames.size(); ++i)
    if (kNameBossNames[i] == name) return static_cast<NameBoss>(i);
  return std::nullopt;
}

}  // namespace kb
