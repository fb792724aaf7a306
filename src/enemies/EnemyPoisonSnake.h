#pragma once
// A tap-fight boss, the poison snake: it swoons when beaten.
#include "enemies/TapFightBoss.h"

namespace kb {

class EnemyPoisonSnake final : public TapFightBoss {
 public:
  EnemyPoisonSnake() : TapFightBoss("Swoon", false, false) {}
};

}  // namespace kb
