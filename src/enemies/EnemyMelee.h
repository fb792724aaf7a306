#pragma once
// A fighter with a visible weapon: its weapon skin is put on when it starts, it attacks with that
// weapon, idles in "IDLE" and dies in the way that answers the hero's weapon.
#include <string>
#include <vector>

#include "enemies/EnemyUnit.h"

namespace kb {

class SkeletonData;

class EnemyMelee : public EnemyUnit {
 public:
  bool IsAttackSword = false;
  bool IsAttackBlade = false;
  bool IsAttackHand = true;
  bool IsAttackLeg = false;
  std::string itemSwordSkin, itemBladeSkin, itemHandLegSkin;
  std::string currentSkin;
  std::vector<std::string> swordNames;

  EnemyMelee() { SetAnimations("ATK_hand", "IDLE", ""); }

  void Setup(const LevelUnit& data) override;
  void OnBeingAttacked() override;
  void PlayAttack() override;
  void PlayDead() override {}
  const SkeletonData* SkeletonDataAsset() const;

  // The attack animation its flags choose.
  std::string AttackName() const;

 protected:
  void StartEnemy() override;
};

}  // namespace kb
