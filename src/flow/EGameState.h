#pragma once
#include <cstdint>

namespace kb {

// Where the level stands: the hero takes drags only while Playing.
enum class EGameState : int32_t { None = 0, Playing = 1, Win = 2, Lose = 3 };

}  // namespace kb
