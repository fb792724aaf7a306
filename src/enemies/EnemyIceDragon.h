#pragma once
// A tap-fight boss, the ice dragon: it swoons when beaten.
#include "enemies/TapFightBoss.h"

namespace kb {

class EnemyIceDragon final : public TapFightBoss {
 public:
  EnemyIceDragon() : TapFightBoss("Swoon", false, false) {}
};

}  // namespace kb
