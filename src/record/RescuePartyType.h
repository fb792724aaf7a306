/*
 * Gives the reward classes fixed numbers and converts them to and from their catalogue names. The
 * two functions mirror each other, so a new value has to be added to the enum and to both.
 */
#pragma once
// The rescue-party reward class of a skin.
#include <optional>
#include <string_view>

namespace kb {

enum class RescuePartyType {
  None = 0,
  Hero = 1,
  Princess = 2,
  Top100 = 3,
  Hero2 = 4,
  Gold = 5,
};

// Catalogue files name the values; an unknown name is none.
inline std::optional<RescuePartyType> RescuePartyTypeFromName(std::string_view name) {
  if (name == "None") return RescuePartyType::None;
  if (name == "Hero") return RescuePartyType::Hero;
  if (name == "Princess") return RescuePartyType::Princess;
  if (name == "Top100") return RescuePartyType::Top100;
  if (name == "Hero2") return RescuePartyType::Hero2;
  if (name == "Gold") return RescuePartyType::Gold;
  // Matching is exact, so "hero" ends here; the name "None" is a known value and does not.
  return std::nullopt;
}

inline const char* RescuePartyTypeName(RescuePartyType v) {
  switch (v) {
    case RescuePartyType::None: return "None";
    case RescuePartyType::Hero: return "Hero";
    case RescuePartyType::Princess: return "Princess";
    case RescuePartyType::Top100: return "Top100";
    case RescuePartyType::Hero2: return "Hero2";
    case RescuePartyType::Gold: return "Gold";
  }
  // Reached only by a number outside the enum, such as a cast 7.
  return "?";
}

}  // namespace kb
