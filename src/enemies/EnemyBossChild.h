#pragma once
// An ordinary enemy of the rooms dressed as a named boss. It stands on the bottom centre of its
// rectangle, and a hammer or knuckle kill plays its bare-hand death.
#include "enemies/DressedBoss.h"

namespace kb {

class EnemyBossChild final : public DressedBoss {
 public:
  EnemyBossChild() : DressedBoss(EUnitType::Enemy, WeaponDeath::Table::BossChild) {}

 protected:
  void StartEnemy() override;
};

}  // namespace kb
