/*
 * Takes power from the hero who uses the trap. Setup reads the amount, Start shows it with a minus
 * sign, and Collect checks the type, plays the poison animation if needed and leaves the power
 * change to Hurt.
 */
#include "hero/ItemTrap.h"

#include "hero/ItemParts.h"
#include "hero/Player.h"
#include "level/LevelData.h"
#include "level/Unit.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "platform/ui/Label.h"
#include "services/SoundController.h"

namespace kb {

void ItemTrap::Setup(const LevelUnit& data) {
  Item::Setup(data);
  damage = data.damage;
}

void ItemTrap::Start() {
  if (!txtDamage) txtDamage.Reset(ItemParts::PowerLabel(GetNode()));
  if (Label* label = txtDamage.Get(); label && damage > 0) label->SetText("-" + Unit::FormatThousands(damage));
  if (!skeleton) skeleton.Reset(ItemParts::View(GetNode())->GetComponent<SkeletonRenderer>());
}

void ItemTrap::Collect(IUnit* affectTarget) {
  Player* hero = ItemParts::Hero(affectTarget);
  if (!hero) return;
  // Other types do nothing at all, not even the sound.
  if (EquipType != ItemType::Trap && EquipType != ItemType::Poision) return;
  if (EquipType == ItemType::Poision)
    if (SkeletonRenderer* s = skeleton.Get()) s->Player().SetAnimation(0, "thuoc_doc_boc_khoi", false);
  Hurt(hero);
  // Plays whether or not the hero survived Hurt.
  SoundController::Play(SoundType::Trap);
}

void ItemTrap::Hurt(Player* hero) {
  // A hero who dies here has already gone through the death of the power change.
  if (!hero->IncreaseDamage(-damage)) return;
  // Reached only when the hero survives; after a fatal hit the trap keeps its state and stays
  // visible.
  SetState(EUnitState::Invalid);
  hero->PlayAnim(EquipType == ItemType::Trap ? "hurt_thorn" : "hurt_poision", false);
  if (Label* label = txtDamage.Get()) label->GetNode()->SetActive(false);
  GetNode()->SetActive(false);
}

}  // namespace kb
