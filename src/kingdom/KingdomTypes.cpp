/*
 * Turns world and room types into names and back through two tables indexed by the enum's value.
 * The order of each table must match its enum, so a new type needs its name at the same index. An
 * unknown type gets a default name, while an unknown name gives no type.
 */
#include <array>

#include "kingdom/RoomType.h"
#include "kingdom/WorldType.h"

namespace kb {

namespace {
constexpr std::array<const char*, 6> kWorldNames{"Desert", "Earth", "Iceland", "Inferno", "Jade", "Olympus"};
constexpr std::array<const char*, 6> kRoomNames{"Receptionist", "Storage", "Lounge", "Showroom", "ProductionLine", "Bedroom"};
}  // namespace

const char* WorldTypeName(WorldType type) {
  // A negative value would turn into a huge size_t, so the one comparison below covers both ends.
  const auto i = static_cast<size_t>(type);
  return i < kWorldNames.size() ? kWorldNames[i] : "Earth";
}

std::optional<WorldType> WorldTypeFromName(std::string_view name) {
  // The match is exact, so "desert" in small letters finds nothing.
  for (size_t i = 0; i < kWorldNames.size(); ++i)
    if (name == kWorldNames[i]) return static_cast<WorldType>(i);
  return std::nullopt;
}

const char* RoomTypeName(RoomType type) {
  const auto i = static_cast<size_t>(type);
  return i < kRoomNames.size() ? kRoomNames[i] : "Receptionist";
}

std::optional<RoomType> RoomTypeFromName(std::string_view name) {
  for (size_t i = 0; i < kRoomNames.size(); ++i)
    if (name == kRoomNames[i]) return static_cast<RoomType>(i);
  return std::nullopt;
}

}  // namespace kb
