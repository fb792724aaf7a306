/*
 * Scales the hero's power by a factor from the level data. Start writes the factor on the label
 * and bobs the look; Collect retires the sign, then has the hero multiply or divide.
 */
#include "hero/ItemMultiOrDivi.h"

#include <cstdio>

#include "hero/ItemParts.h"
#include "hero/Player.h"
#include "level/LevelData.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"

namespace kb {

std::string ItemMultiOrDivi::LabelText(bool multi, float factor) {
  char buf[32];
  // %g drops trailing zeros and keeps six significant digits, so 2.50 reads 2.5.
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(factor));
  // The two escaped bytes are the division sign in UTF-8.
  return std::string(multi ? "x" : "\xC3\xB7") + buf;
}

void ItemMultiOrDivi::Setup(const LevelUnit& data) {
  Item::Setup(data);
  damage = data.factor;
  multi = data.multi;
}

void ItemMultiOrDivi::Start() {
  if (!txtDamage) txtDamage.Reset(ItemParts::PowerLabel(GetNode()));
  if (Label* label = txtDamage.Get(); label && damage > 0) label->SetText(LabelText(multi, damage));
  ItemParts::StartWavy(ItemParts::View(GetNode()));
}

void ItemMultiOrDivi::Collect(IUnit* affectTarget) {
  Player* hero = ItemParts::Hero(affectTarget);
  if (!hero) return;
  SetState(EUnitState::Invalid);
  GetNode()->SetActive(false);
  // The test is on EquipType, not on `multi`; with any other type the sign disappears and the
  // hero's power stays as it was.
  if (EquipType == ItemType::Division) {
    hero->PlayAnim("hurt_thorn", false);
    hero->Division(damage);
  } else if (EquipType == ItemType::Multiplication) {
    hero->PlayAnim("hurt_thorn", false);
    hero->MultiDamge(damage);
  }
}

void ItemMultiOrDivi::AddJumpAnimation() {
  Node* view = ItemParts::View(GetNode());
  // Ends the bob from Start, which would otherwise move the same node as the jump.
  Tweens::Kill(view);
  Tweens::LocalJump(view, view->LocalPosition(), 20, 1, 0.6f).SetLoops(-1);
}

}  // namespace kb
