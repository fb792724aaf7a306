#pragma once
// The named boss at the end of a boss level, fought by power like any enemy.
#include "enemies/DressedBoss.h"

namespace kb {

class SkeletonData;

class EnemyBoss final : public DressedBoss {
 public:
  EnemyBoss() : DressedBoss(EUnitType::Boss, WeaponDeath::Table::Boss) {}
  const SkeletonData* SkeletonDataAsset() const;
};

}  // namespace kb
