#pragma once
// Whether a unit or item still takes part in the level. Searches and room checks skip Invalid ones.
#include <cstdint>

namespace kb {

enum class EUnitState : int32_t {
  Normal = 0,
  Invalid = 1,  // dead, taken, opened or otherwise spent; never set back during a level
};

}  // namespace kb
