/*
 * Finds or builds the chest's skeleton at start; when the hero collects it, the opening plays once
 * and the chest turns Invalid while its node stays active.
 */
#include "hero/ItemChest.h"

#include "hero/ItemParts.h"
#include "platform/physics/Collider2D.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace kb {

void ItemChest::Start() {
  if (!coll2D) coll2D.Reset(ItemParts::Body(GetNode()));
  if (!skeleton) {
    Node* view = ItemParts::View(GetNode());
    SkeletonRenderer* s = view->GetComponent<SkeletonRenderer>();
    // A look without a skeleton gets a SkeletonGraphic here, so the later animations have
    // something to play on.
    if (!s) {
      s = view->AddComponent<SkeletonGraphic>();
      s->SetSkeletonData("ItemChest");
    }
    skeleton.Reset(s);
  }
}

void ItemChest::Collect(IUnit* affectTarget) {
  if (!ItemParts::Hero(affectTarget)) return;
  PlayWin(false);
  SetState(EUnitState::Invalid);
}

void ItemChest::PlayWin(bool) {
  if (SkeletonRenderer* s = skeleton.Get()) s->Player().SetAnimation(0, "Animation", false);
}

void ItemChest::PlayLose(bool) {
  if (SkeletonRenderer* s = skeleton.Get()) s->Player().SetAnimation(0, "Fire", false);
}

}  // namespace kb
