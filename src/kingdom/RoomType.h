#pragma once
// The rooms of the factory. The numbers are stored in the record (ROOM_CURRENT).
#include <cstdint>
#include <optional>
#include <string_view>

namespace kb {

enum class RoomType : int32_t { Receptionist = 0, Storage = 1, Lounge = 2, Showroom = 3, ProductionLine = 4, Bedroom = 5 };

// "ProductionLine"; also the term key of the room's tab title.
const char* RoomTypeName(RoomType type);
std::optional<RoomType> RoomTypeFromName(std::string_view name);

}  // namespace kb
