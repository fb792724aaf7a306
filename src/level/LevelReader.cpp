/*
 * Turns single JSON fields into typed values and gathers the problems found, so one pass over a
 * level can report more than the first. Each reader fetches its value, runs its checks and writes
 * the output only after the last one passes, so a wrong field leaves the caller's default just as
 * an absent one does. The caller therefore has to look at the error list to tell a good read from
 * a bad one.
 */
#include "level/LevelReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kb {

void LevelReader::Error(const std::string& place, std::string problem) {
  errors.push_back(LevelError{_file, place, std::move(problem)});
}

std::string LevelReader::Field(const std::string& place, std::string_view key) {
  return place.empty() ? std::string(key) : place + "." + std::string(key);
}

// A misspelled key would otherwise pass unnoticed, since the readers take a field they can't find
// as absent.
void LevelReader::CheckKeys(const Json& obj, const std::string& place, const std::vector<std::string_view>& allowed,
                            std::string_view what) {
  for (const std::string& key : obj.Keys())
    if (key != "note" && std::find(allowed.begin(), allowed.end(), key) == allowed.end())
      Error(place, "unknown field \"" + key + "\" for " + std::string(what));
}

void LevelReader::Bool(const Json& obj, const std::string& place, std::string_view key, bool& out) {
  Json v = obj.Get(key);
  if (v.IsNull()) return;
  if (!v.IsBool()) return Error(Field(place, key), "must be true or false");
  out = v.AsBool();
}

void LevelReader::Text(const Json& obj, const std::string& place, std::string_view key, std::string& out) {
  Json v = obj.Get(key);
  if (v.IsNull()) return;
  if (!v.IsString()) return Error(Field(place, key), "must be a text");
  out = v.AsString();
}

void LevelReader::Power(const Json& obj, const std::string& place, std::string_view key, int32_t& out,
                        bool required, int64_t min) {
  Json v = obj.Get(key);
  std::string at = Field(place, key);
  if (v.IsNull()) {
    if (required) Error(place, "no " + std::string(key) + " (the power)");
    return;
  }
  if (!v.IsNumber()) return Error(at, "must be a whole number, not " + std::string(Json::TypeName(v.GetType())));
  double d = v.AsDouble();
  // Infinity equals its own floor, so finiteness is tested apart; 3.0 passes as whole and 3.5 does
  // not.
  if (!std::isfinite(d) || std::floor(d) != d) return Error(at, "must be a whole number, not " + v.Dump());
  // Must come before the cast, because converting an out-of-range double to an integer is
  // undefined.
  if (d < std::numeric_limits<int32_t>::min() || d > std::numeric_limits<int32_t>::max())
    return Error(at, v.Dump() + " is outside the 32-bit range");
  if (d < static_cast<double>(min)) return Error(at, v.Dump() + " is below " + std::to_string(min));
  out = static_cast<int32_t>(d);
}

void LevelReader::Float(const Json& obj, const std::string& place, std::string_view key, float& out,
                        bool required, bool positive) {
  Json v = obj.Get(key);
  std::string at = Field(place, key);
  if (v.IsNull()) {
    if (required) Error(place, "no " + std::string(key));
    return;
  }
  if (!v.IsNumber()) return Error(at, "must be a number, not " + std::string(Json::TypeName(v.GetType())));
  double d = v.AsDouble();
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
    return Error(at, v.Dump() + " is too large");
  float f = static_cast<float>(d);
  // The sign is judged after narrowing: 1e-60 is positive as a double but becomes 0 as a float,
  // and is refused here.
  if (positive && !(f > 0)) return Error(at, "must be above 0, not " + v.Dump() + " (a factor of 0 or below)");
  if (!positive && f < 0) return Error(at, v.Dump() + " is below 0");
  out = f;
}

void LevelReader::Equip(const Json& obj, const std::string& place, const std::vector<ItemType>& allowed,
                        ItemType& out) {
  Json v = obj.Get("EquipType");
  if (v.IsNull()) return;
  // A value that isn't text ends up as no type, so it gets the same error as an unknown name.
  auto t = v.IsString() ? ParseItemType(v.AsString()) : std::nullopt;
  if (!t || std::find(allowed.begin(), allowed.end(), *t) == allowed.end()) {
    std::string names;
    for (ItemType a : allowed) names += (names.empty() ? "" : ", ") + std::string(ToString(a));
    return Error(Field(place, "EquipType"), v.Dump() + " is not one of " + names);
  }
  out = *t;
}

}  // namespace kb
