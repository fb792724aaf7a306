#pragma once
// The seasonal-event reward class of a skin.
#include <optional>
#include <string_view>

namespace kb {

enum class TGType {
  Gold = 0,
  Hero = 1,
  Top100 = 2,
};

// Catalogue files name the values; an unknown name is none.
inline std::optional<TGType> TGTypeFromName(std::string_view name) {
  if (name == "Gold") return TGType::Gold;
  if (name == "Hero") return TGType::Hero;
  if (name == "Top100") return TGType::Top100;
  return std::nullopt;
}

inline const char* TGTypeName(TGType v) {
  switch (v) {
    case TGType::Gold: return "Gold";
    case TGType::Hero: return "Hero";
    case TGType::Top100: return "Top100";
  }
  return "?";
}

}  // namespace kb
