#pragma once
// The themed worlds of the kingdom. The numbers are stored in the record (WORLD_CURRENT).
#include <cstdint>
#include <optional>
#include <string_view>

namespace kb {

enum class WorldType : int32_t { Desert = 0, Earth = 1, Iceland = 2, Inferno = 3, Jade = 4, Olympus = 5 };

// "Earth"; also the term key of the world's name.
const char* WorldTypeName(WorldType type);
std::optional<WorldType> WorldTypeFromName(std::string_view name);

}  // namespace kb
