/*
 * Defines the ways a skin is obtained and converts them to and from the names used in catalogue
 * files. SkinData::FromJson reads the required SkinType through SkinTypeFromName, and the
 * catalogue queries then filter on the result. A new value has to be added to the enum and to both
 * conversions, or entries naming it are refused.
 */
#pragma once
// How a skin is obtained. The values are stable: they order and group the shop's rows.
#include <optional>
#include <string_view>

namespace kb {

enum class SkinType {
  Coin = 0,
  Ads = 1,
  Daily = 2,
  Facebook = 3,
  Achievement = 4,
  Giftcode = 5,
  RescueParty = 6,
  TGLuckySpin = 7,
  ThanksGiving = 8,
  Noel = 9,
  Remove = 10,
};

// Catalogue files name the values; an unknown name is none.
inline std::optional<SkinType> SkinTypeFromName(std::string_view name) {
  // The comparison is exact, including case: "coin" matches nothing, and the catalogue entry
  // holding it is left out.
  if (name == "Coin") return SkinType::Coin;
  if (name == "Ads") return SkinType::Ads;
  if (name == "Daily") return SkinType::Daily;
  if (name == "Facebook") return SkinType::Facebook;
  if (name == "Achievement") return SkinType::Achievement;
  if (name == "Giftcode") return SkinType::Giftcode;
  if (name == "RescueParty") return SkinType::RescueParty;
  if (name == "TGLuckySpin") return SkinType::TGLuckySpin;
  if (name == "ThanksGiving") return SkinType::ThanksGiving;
  if (name == "Noel") return SkinType::Noel;
  if (name == "Remove") return SkinType::Remove;
  return std::nullopt;
}

inline const char* SkinTypeName(SkinType v) {
  // With no default label, a compiler that checks enum switches can warn when a new value has no
  // case here.
  switch (v) {
    case SkinType::Coin: return "Coin";
    case SkinType::Ads: return "Ads";
    case SkinType::Daily: return "Daily";
    case SkinType::Facebook: return "Facebook";
    case SkinType::Achievement: return "Achievement";
    case SkinType::Giftcode: return "Giftcode";
    case SkinType::RescueParty: return "RescueParty";
    case SkinType::TGLuckySpin: return "TGLuckySpin";
    case SkinType::ThanksGiving: return "ThanksGiving";
    case SkinType::Noel: return "Noel";
    case SkinType::Remove: return "Remove";
  }
  // Reached only by a number outside the listed values, such as 11 cast to SkinType.
  return "?";
}

}  // namespace kb
