/*
 * Turns the weapon flags and skins of the level data into a dressed skeleton, an attack clip and a
 * sound. Setup copies the fields and must run before StartEnemy dresses from them; PlayAttack
 * reads the flags anew at each attack.
 */
#include "enemies/EnemyMelee.h"

#include "enemies/WeaponDeath.h"
#include "level/LevelData.h"
#include "platform/skeleton/SkeletonRenderer.h"

namespace kb {

void EnemyMelee::Setup(const LevelUnit& data) {
  EnemyUnit::Setup(data);
  IsAttackSword = data.IsAttackSword;
  IsAttackBlade = data.IsAttackBlade;
  IsAttackHand = data.IsAttackHand;
  IsAttackLeg = data.IsAttackLeg;
  itemSwordSkin = data.itemSwordSkin;
  itemBladeSkin = data.itemBladeSkin;
  itemHandLegSkin = data.itemHandLegSkin;
  currentSkin = data.currentSkin;
}

void EnemyMelee::StartEnemy() {
  const std::string& weapon = IsAttackBlade ? itemBladeSkin : IsAttackSword ? itemSwordSkin : itemHandLegSkin;
  // When the chosen skin is empty, swordNames keeps what it held.
  if (!weapon.empty()) swordNames = {weapon};
  if (!swordNames.empty()) DressSkeleton(swordNames, currentSkin);
}

std::string EnemyMelee::AttackName() const {
  if (IsAttackSword) return "ATK_kiem";
  if (IsAttackBlade) return "ATK_blade";
  // The first set flag wins: with hand and leg both true the answer is "ATK_hand", so a leg attack
  // needs IsAttackHand false.
  if (IsAttackHand) return "ATK_hand";
  if (IsAttackLeg) return "ATK_leg";
  return "ATK_hand";
}

void EnemyMelee::PlayAttack() {
  PlayAttackClip(AttackName());
  PlaySound(IsAttackSword || IsAttackBlade ? SoundType::EnemyCut : SoundType::HeroHit);
}

void EnemyMelee::OnBeingAttacked() {
  Die();
  std::string death = WeaponDeath::Animation(WeaponDeath::Table::Melee);
  if (!death.empty()) Play(death, false);
}

const SkeletonData* EnemyMelee::SkeletonDataAsset() const {
  SkeletonRenderer* view = skeleton.Get();
  return view ? view->Player().Data() : nullptr;
}

}  // namespace kb
