#include "kingdom/RoomResources.h"

#include <algorithm>

#include "kingdom/StageFlags.h"
#include "platform/core/Log.h"

namespace kb {

bool RoomResources::IsComplete() const {
  return std::all_of(Funitures.begin(), Funitures.end(), [](const FurnitureResources& f) { return f.IsComplete(); });
}

std::string RoomResources::ConvertData() const {
  std::string out;
  for (const FurnitureResources& f : Funitures) out += f.ConvertData() + "|";
  if (!out.empty()) out.pop_back();
  return out;
}

std::optional<std::vector<std::vector<bool>>> RoomResources::Parse(std::string_view text, std::string* why) {
  std::vector<std::vector<bool>> out;
  for (const std::string& part : StageFlags::Split(text, '|')) {
    auto flags = StageFlags::Parse(part, why);
    if (!flags) return std::nullopt;
    out.push_back(std::move(*flags));
  }
  return out;
}

void RoomResources::Apply(const std::vector<std::vector<bool>>& pieces) const {
  const size_t n = std::min(pieces.size(), Funitures.size());
  for (size_t i = 0; i < n; ++i) StageFlags::Apply(Funitures[i].FurnitureLevels, pieces[i]);
}

bool RoomResources::TransformData(std::string_view text) const {
  std::string why;
  auto pieces = Parse(text, &why);
  if (!pieces) {
    Log::Warn("Room ", RoomTypeName(roomType), " import refused, nothing changed: ", why);
    return false;
  }
  Apply(*pieces);
  return true;
}

}  // namespace kb
