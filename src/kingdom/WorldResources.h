#pragma once
// One world of the kingdom: its castles, its look, and the level from which it is open.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kingdom/CastleResources.h"
#include "kingdom/WorldType.h"

namespace kb {

struct WorldResources {
  kb::WorldType WorldType = kb::WorldType::Earth;
  int LevelUnlock = 0;  // the level index (0 = the first level) from which the world is open
  std::vector<CastleResources> Castles;
  std::string background;  // the world's look (see KingdomArt)

  // Open once the highest level reached gets to LevelUnlock. The highest level, not the level
  // being played: that counter starts again after the last level and would close the world.
  bool IsUnlocked() const;
  bool IsComplete() const;
  // Some castle has a stage not built that the coins pay for.
  bool HasAffordableStage() const;
  std::string ConvertData() const;
  bool TransformData(std::string_view text) const;

  // The castles' flags of a ConvertData text; none, with the reason, when malformed.
  static std::optional<std::vector<std::vector<bool>>> Parse(std::string_view text, std::string* why);
  void Apply(const std::vector<std::vector<bool>>& castles) const;
};

}  // namespace kb
