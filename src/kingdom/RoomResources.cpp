/*
 * Tells whether a room is finished and converts its furniture's progress to and from text. The
 * text format is left to StageFlags; TransformData gives it a callback, through which the parsed
 * flags reach Apply.
 */
#include "kingdom/RoomResources.h"

#include <algorithm>

#include "kingdom/StageFlags.h"

namespace kb {

// A room without furniture counts as complete, as all_of is true for an empty list.
bool RoomResources::IsComplete() const {
  return std::all_of(Funitures.begin(), Funitures.end(), [](const FurnitureResources& f) { return f.IsComplete(); });
}

std::string RoomResources::ConvertData() const { return StageFlags::JoinGroups(Funitures); }

std::optional<std::vector<std::vector<bool>>> RoomResources::Parse(std::string_view text, std::string* why) {
  return StageFlags::ParseGroups(text, why);
}

void RoomResources::Apply(const std::vector<std::vector<bool>>& pieces) const {
  StageFlags::ApplyGroups(Funitures, &FurnitureResources::FurnitureLevels, pieces);
}

bool RoomResources::TransformData(std::string_view text) const {
  return StageFlags::ImportGroups(text, std::string("Room ") + RoomTypeName(roomType),
                                   [this](const StageFlags::Groups& g) { Apply(g); });
}

}  // namespace kb
