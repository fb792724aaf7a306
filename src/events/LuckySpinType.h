#pragma once
// What a wheel slot pays. The seasonal wheel has the two more kinds.
#include <optional>
#include <string_view>

namespace kb {

enum class LuckySpinType {
  Coin = 0,
  Candy = 1,
};

enum class TGLuckySpinType {
  Coin = 0,
  Skin = 1,
  Turkey = 2,
};

inline std::optional<LuckySpinType> LuckySpinTypeFromName(std::string_view name) {
  if (name == "Coin") return LuckySpinType::Coin;
  if (name == "Candy") return LuckySpinType::Candy;
  return std::nullopt;
}

inline std::optional<TGLuckySpinType> TGLuckySpinTypeFromName(std::string_view name) {
  if (name == "Coin") return TGLuckySpinType::Coin;
  if (name == "Skin") return TGLuckySpinType::Skin;
  if (name == "Turkey") return TGLuckySpinType::Turkey;
  return std::nullopt;
}

}  // namespace kb
