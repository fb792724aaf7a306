#pragma once
// One piece of furniture of a room: its levels, lowest first. The first level is free.
#include <string>
#include <string_view>
#include <vector>

#include "kingdom/StageData.h"

namespace kb {

struct FurnitureResources {
  std::vector<FurnitureData> FurnitureLevels;

  // The last unlocked level, in list order; null when none is.
  const FurnitureData* FurnitureCurrent() const;
  bool IsComplete() const;
  // Unlocks the first level not unlocked (it takes no coins itself).
  void Upgrade() const;
  std::string ConvertData() const;
  bool TransformData(std::string_view text) const;
};

}  // namespace kb
