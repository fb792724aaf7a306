#pragma once
// A tap-fight boss, the dragon's head: it has no physics body, swoons when beaten, stops every
// track before the run-up, and its blows leave the hero idling in a loop.
#include "enemies/TapFightBoss.h"

namespace kb {

class EnemyDragonHead final : public TapFightBoss {
 public:
  EnemyDragonHead() : TapFightBoss("Swoon", true, true) {}

 protected:
  bool HasRigidbody() const override { return false; }
};

}  // namespace kb
