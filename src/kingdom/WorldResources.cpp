/*
 * Answers whether a world is open, finished or has a stage the player can pay for, using the
 * record and the castles' stages, and turns the built flags into text and back. The text format
 * belongs to StageFlags, so writing, parsing and importing must all keep going through it to
 * understand each other.
 */
#include "kingdom/WorldResources.h"

#include <algorithm>

#include "kingdom/StageFlags.h"
#include "record/Data.h"

namespace kb {

bool WorldResources::IsUnlocked() const { return std::max(Data::MaxLevel(), Data::CurrentLevel()) >= LevelUnlock; }

bool WorldResources::IsComplete() const {
  // A world with no castles counts as complete, since all_of holds on an empty list.
  return std::all_of(Castles.begin(), Castles.end(), [](const CastleResources& c) { return c.IsComplete(); });
}

bool WorldResources::HasAffordableStage() const {
  const int coins = Data::CoinTotal();
  for (const CastleResources& castle : Castles)
    for (const CastleData& stage : castle.Castles)
      if (!stage.IsUnlocked() && coins >= stage.Cost) return true;
  return false;
}

std::string WorldResources::ConvertData() const { return StageFlags::JoinGroups(Castles); }

std::optional<std::vector<std::vector<bool>>> WorldResources::Parse(std::string_view text, std::string* why) {
  return StageFlags::ParseGroups(text, why);
}

void WorldResources::Apply(const std::vector<std::vector<bool>>& castles) const {
  StageFlags::ApplyGroups(Castles, &CastleResources::Castles, castles);
}

bool WorldResources::TransformData(std::string_view text) const {
  return StageFlags::ImportGroups(text, std::string("World ") + WorldTypeName(WorldType),
                                   [this](const StageFlags::Groups& g) { Apply(g); });
}

}  // namespace kb
