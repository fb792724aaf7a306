#pragma once
// One skin of a skin catalogue. Whether the player owns it lives in the record, under its Id.
#include <optional>
#include <string>

#include "record/RescuePartyType.h"
#include "record/SkinType.h"
#include "record/TGType.h"

namespace kb {

class Json;

struct SkinData {
  std::string SkinName;  // the skin's name in the skeleton data; what the record stores as worn
  std::string Id;        // unique; the record key of the owned flag
  std::string Name;      // an analytics value; the player sees ShownName()
  kb::SkinType SkinType = kb::SkinType::Coin;
  kb::RescuePartyType RescuePartyType = kb::RescuePartyType::None;
  kb::TGType TGType = kb::TGType::Gold;
  int Coin = 0;               // price of a Coin skin
  std::string Giftcode;       // the code that unlocks a Giftcode skin
  int NumberMedalTarget = 0;  // gold medals for a rescue-party skin
  int DayDaily = 0;
  int NumberAchievement = 0;
  int NumberTurkeyTarget = 0;  // seasonal tokens for a seasonal skin
  std::string FeatureHead;     // head skin of the hero's head feature

  // The term of the name the player sees ("Skin_" + Name); a name without one shows as written.
  std::string NameTerm() const { return "Skin_" + Name; }

  bool IsUnlocked() const;
  void SetIsUnlocked(bool owned) const;
  // Badges: enough medals / seasonal tokens to claim it, and not owned yet.
  bool HasNotiRescueParty() const;
  bool HasNotiTG() const;

  // An entry of a catalogue file. SkinName, Id and SkinType are required; the rest default.
  // None, with the reason in `error`, when the entry cannot be used.
  static std::optional<SkinData> FromJson(const Json& entry, std::string* error);

  bool operator==(const SkinData&) const = default;
};

}  // namespace kb
