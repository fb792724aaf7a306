#pragma once
// The kind of a unit or item, which the target search and the room checks switch on.
#include <cstdint>

namespace kb {

enum class EUnitType : int32_t {
  Hero = 0,
  Enemy = 1,
  Item = 2,
  Gem = 3,
  Princess = 4,
  Boss = 5,
  BossChild = 6,  // declared for completeness; boss children report Enemy
};

}  // namespace kb
