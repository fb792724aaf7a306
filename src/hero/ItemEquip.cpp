/*
 * Gives the hero a weapon. Setup takes its power and skin from the level data, Start shows the
 * power and bobs the look, and Collect retires the item before passing both on to him.
 */
#include "hero/ItemEquip.h"

#include "hero/ItemParts.h"
#include "hero/Player.h"
#include "level/LevelData.h"
#include "level/Unit.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"

namespace kb {

void ItemEquip::Setup(const LevelUnit& data) {
  Item::Setup(data);
  damage = data.damage;
  itemSwordSkin = data.itemSwordSkin;
}

void ItemEquip::Start() {
  if (!txtDamage) txtDamage.Reset(ItemParts::PowerLabel(GetNode()));
  if (Label* label = txtDamage.Get(); label && damage > 0) label->SetText(Unit::FormatThousands(damage));
  ItemParts::StartWavy(ItemParts::View(GetNode()));
}

void ItemEquip::Collect(IUnit* affectTarget) {
  Player* hero = ItemParts::Hero(affectTarget);
  if (!hero) return;
  SetState(EUnitState::Invalid);
  GetNode()->SetActive(false);
  // Other types still add power and pass on their skin, but leave the hero's own EquipType as it
  // was.
  if (EquipType == ItemType::Blade || EquipType == ItemType::Sword) hero->EquipType = EquipType;
  hero->IncreaseDamage(damage);
  hero->ChangeSword(itemSwordSkin);
}

void ItemEquip::AddJumpAnimation() {
  Node* view = ItemParts::View(GetNode());
  // The endless bob from Start must end first, or two tweens would move the same node.
  Tweens::Kill(view);
  Tweens::LocalJump(view, view->LocalPosition(), 20, 1, 0.6f).SetLoops(-1);
}

}  // namespace kb
