#pragma once
// A fighter dressed as one of the named bosses (a head skin over its body skin). It strikes with
// "ATK", idles in "IDLE" and dies at the first blow in the way that answers the hero's weapon,
// always with the enemy-death sound. EnemyBoss ends a level; EnemyBossChild stands in the rooms.
#include <string>
#include <vector>

#include "enemies/EnemyUnit.h"
#include "enemies/WeaponDeath.h"
#include "level/NameBoss.h"

namespace kb {

class DressedBoss : public EnemyUnit {
 public:
  NameBoss nameBoss = NameBoss::Mommy;
  std::string currentSkin, currentHead;
  std::vector<std::string> headNames;

  void Setup(const LevelUnit& data) override;
  void OnBeingAttacked() override;
  void PlayAttack() override;
  void PlayDead() override {}

 protected:
  DressedBoss(EUnitType type, WeaponDeath::Table deaths);
  void StartEnemy() override;

 private:
  WeaponDeath::Table _deaths;
};

}  // namespace kb
