/*
 * Copies a boss's name and skins out of the level data, dresses the skeleton in them and plays the
 * fight clips and sounds. Setup must run before StartEnemy, which reads the copied skins.
 */
#include "enemies/DressedBoss.h"

#include "level/LevelData.h"

namespace kb {

DressedBoss::DressedBoss(EUnitType type, WeaponDeath::Table deaths) : EnemyUnit(type), _deaths(deaths) {
  SetAnimations("ATK", "IDLE", "");
}

void DressedBoss::Setup(const LevelUnit& data) {
  EnemyUnit::Setup(data);
  nameBoss = data.nameBoss;
  currentSkin = data.currentSkin;
  currentHead = data.currentHead;
}

void DressedBoss::StartEnemy() {
  // An empty currentHead keeps the headNames already there; if those are empty too, currentSkin is
  // not put on either.
  if (!currentHead.empty()) headNames = {currentHead};
  if (!headNames.empty()) DressSkeleton(headNames, currentSkin);
}

void DressedBoss::PlayAttack() {
  EnemyUnit::PlayAttack();
  PlaySound(SoundType::HeroHit);
}

void DressedBoss::OnBeingAttacked() {
  Die();
  std::string death = WeaponDeath::Animation(_deaths);
  if (!death.empty()) Play(death, false);
  PlaySound(SoundType::EnemyDie);
}

}  // namespace kb
