#pragma once
// Where the level stands, as the game controller keeps it.
#include <cstdint>

namespace kb {

enum class EGameState : int32_t { None = 0, Playing = 1, Win = 2, Lose = 3 };

}  // namespace kb
