#pragma once
// The golden dragon: as the dragon, and its attack is heard as a hit.
#include "enemies/EnemyUnit.h"

namespace kb {

class EnemyDragonGold final : public EnemyUnit {
 public:
  EnemyDragonGold() { SetAnimations("Attack", "Idle", "Swoon"); }
  void PlayAttack() override;
  void PlayIdle(bool isLoop) override;
};

}  // namespace kb
