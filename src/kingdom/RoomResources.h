#pragma once
// One room of the factory: its pieces of furniture, in the order of the room's slots.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kingdom/FurnitureResources.h"
#include "kingdom/RoomType.h"

namespace kb {

struct RoomResources {
  RoomType roomType = RoomType::Receptionist;
  std::vector<FurnitureResources> Funitures;
  std::string upgradedFrame;    // look of the open tab
  std::string unUpgradedFrame;  // look of the locked tab
  bool isDefaultRoom = false;

  bool IsComplete() const;
  std::string ConvertData() const;
  bool TransformData(std::string_view text) const;

  static std::optional<std::vector<std::vector<bool>>> Parse(std::string_view text, std::string* why);
  void Apply(const std::vector<std::vector<bool>>& pieces) const;
};

}  // namespace kb
