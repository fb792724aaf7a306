/*
 * Builds a SkinData from one catalogue entry and answers ownership and badge questions about it.
 * The field readers share one contract: false with a reason for a bad value, and true with the
 * default left in place when an optional field is absent. Ownership is not kept in the struct but
 * read from and written to the player's record under Id on each call, so copies of one skin agree.
 */
#include "record/SkinData.h"

#include "platform/json/Json.h"
#include "record/Constants.h"
#include "record/Data.h"

namespace kb {

bool SkinData::IsUnlocked() const { return Data::IsUnlocked(Id); }
void SkinData::SetIsUnlocked(bool owned) const { Data::SetIsUnlocked(Id, owned); }

// The skin's own SkinType is not checked, and NumberMedalTarget defaults to 0, which a total of 0
// medals already meets. Ask this only of skins offered in the rescue party. A Top100 skin has no
// medal price to reach, so it never shows this badge.
bool SkinData::HasNotiRescueParty() const {
  if (IsUnlocked() || RescuePartyType == kb::RescuePartyType::Top100) return false;
  return Data::TotalGoldMedal() >= NumberMedalTarget;
}

bool SkinData::HasNotiTG() const {
  if (IsUnlocked() || TGType == kb::TGType::Top100) return false;
  return Data::GetInt(Constants::TOTAL_LETTER, 0) >= NumberTurkeyTarget;
}

namespace {

// Always returns false, so a reader can record its reason and fail in one return statement. A
// caller that wants no reason may pass null.
bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

// Reads an enum field by name: missing gives the default (or fails when required).
template <class E, class FromName>
bool ReadEnum(const Json& entry, const char* field, bool required, E& out, FromName fromName, std::string* error) {
  Json v = entry.Get(field);
  if (v.IsNull()) return required ? Fail(error, std::string("missing \"") + field + "\"") : true;
  auto parsed = fromName(v.AsString());
  // A value of another JSON type is refused here too, and `out` is written only after both checks.
  if (!v.IsString() || !parsed) return Fail(error, std::string("\"") + field + "\" has an unknown value " + v.Dump());
  out = *parsed;
  return true;
}

bool ReadText(const Json& entry, const char* field, bool required, std::string& out, std::string* error) {
  Json v = entry.Get(field);
  if (v.IsNull()) return required ? Fail(error, std::string("missing \"") + field + "\"") : true;
  if (!v.IsString() || (required && v.AsString().empty()))
    return Fail(error, std::string("\"") + field + "\" must be a non-empty text");
  out = v.AsString();
  return true;
}

bool ReadCount(const Json& entry, const char* field, int& out, std::string* error) {
  Json v = entry.Get(field);
  if (v.IsNull()) return true;
  // The fallback of -1 fails the same test as a negative count, so both give one message.
  if (!v.IsInteger() || v.AsInt(-1) < 0) return Fail(error, std::string("\"") + field + "\" must be a whole number 0 or more");
  out = v.AsInt();
  return true;
}

}  // namespace

std::optional<SkinData> SkinData::FromJson(const Json& entry, std::string* error) {
  if (!entry.IsObject()) {
    Fail(error, "not an object");
    return std::nullopt;
  }
  SkinData d;
  // The && chain stops at the first failing reader, so `error` describes the earliest bad field in
  // this order.
  bool ok = ReadText(entry, "SkinName", true, d.SkinName, error) && ReadText(entry, "Id", true, d.Id, error) &&
            ReadEnum(entry, "SkinType", true, d.SkinType, SkinTypeFromName, error) &&
            ReadText(entry, "Name", false, d.Name, error) &&
            ReadEnum(entry, "RescuePartyType", false, d.RescuePartyType, RescuePartyTypeFromName, error) &&
            ReadEnum(entry, "TGType", false, d.TGType, TGTypeFromName, error) && ReadCount(entry, "Coin", d.Coin, error) &&
            ReadText(entry, "Giftcode", false, d.Giftcode, error) &&
            ReadCount(entry, "NumberMedalTarget", d.NumberMedalTarget, error) &&
            ReadCount(entry, "DayDaily", d.DayDaily, error) &&
            ReadCount(entry, "NumberAchievement", d.NumberAchievement, error) &&
            ReadCount(entry, "NumberTurkeyTarget", d.NumberTurkeyTarget, error) &&
            ReadText(entry, "FeatureHead", false, d.FeatureHead, error);
  if (!ok) return std::nullopt;
  if (d.SkinType == kb::SkinType::Giftcode && d.Giftcode.empty()) {
    // A gift-code skin without a code could be claimed with an empty entry.
    Fail(error, "a Giftcode skin needs its \"Giftcode\"");
    return std::nullopt;
  }
  if (d.Name.empty()) d.Name = d.Id;
  return d;
}

}  // namespace kb
