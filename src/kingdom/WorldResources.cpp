#include "kingdom/WorldResources.h"

#include <algorithm>

#include "kingdom/StageFlags.h"
#include "platform/core/Log.h"
#include "record/Data.h"

namespace kb {

bool WorldResources::IsUnlocked() const { return std::max(Data::MaxLevel(), Data::CurrentLevel()) >= LevelUnlock; }

bool WorldResources::IsComplete() const {
  return std::all_of(Castles.begin(), Castles.end(), [](const CastleResources& c) { return c.IsComplete(); });
}

bool WorldResources::HasAffordableStage() const {
  const int coins = Data::CoinTotal();
  for (const CastleResources& castle : Castles)
    for (const CastleData& stage : castle.Castles)
      if (!stage.IsUnlocked() && coins >= stage.Cost) return true;
  return false;
}

std::string WorldResources::ConvertData() const {
  std::string out;
  for (const CastleResources& c : Castles) out += c.ConvertData() + "|";
  if (!out.empty()) out.pop_back();
  return out;
}

std::optional<std::vector<std::vector<bool>>> WorldResources::Parse(std::string_view text, std::string* why) {
  std::vector<std::vector<bool>> out;
  for (const std::string& part : StageFlags::Split(text, '|')) {
    auto flags = StageFlags::Parse(part, why);
    if (!flags) return std::nullopt;
    out.push_back(std::move(*flags));
  }
  return out;
}

void WorldResources::Apply(const std::vector<std::vector<bool>>& castles) const {
  const size_t n = std::min(castles.size(), Castles.size());
  for (size_t i = 0; i < n; ++i) StageFlags::Apply(Castles[i].Castles, castles[i]);
}

bool WorldResources::TransformData(std::string_view text) const {
  std::string why;
  auto castles = Parse(text, &why);
  if (!castles) {
    Log::Warn("World ", WorldTypeName(WorldType), " import refused, nothing changed: ", why);
    return false;
  }
  Apply(*castles);
  return true;
}

}  // namespace kb
