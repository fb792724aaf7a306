/*
 * Shows a level's lock and, on a win, opens it, waits 1.5 seconds, fades it for another 0.5 and
 * hides its node.
 */
#include "hero/ItemLock.h"

#include "hero/ItemParts.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tween/Tweens.h"

namespace kb {

void ItemLock::Start() {
  SetState(EUnitState::Invalid);
  if (!skeleton) {
    Node* view = ItemParts::View(GetNode());
    SkeletonRenderer* s = view->GetComponent<SkeletonRenderer>();
    if (!s) {
      s = view->AddComponent<SkeletonGraphic>();
      s->SetSkeletonData("ItemLock");
    }
    skeleton.Reset(s);
  }
}

void ItemLock::PlayWin(bool) {
  SkeletonRenderer* s = skeleton.Get();
  if (s) s->Player().SetAnimation(0, "Open", false);
  Ref<ItemLock> self(this);
  Ref<SkeletonRenderer> skel(s);
  // The lock or its skeleton may be destroyed during the wait, so both references are checked
  // again when the delay ends.
  Tweens::Delay(GetEngine(), 1.5f, [self, skel] {
    if (!self) return;
    auto done = [self] {
      if (!self) return;
      // The state leaves Invalid only here, just before the node is hidden, about 2 seconds after
      // PlayWin (1.5 without a skeleton).
      self->SetState(EUnitState::Normal);
      self->GetNode()->SetActive(false);
    };
    if (SkeletonRenderer* r = skel.Get()) Tweens::Color(r, Color::Clear(), 0.5f).OnComplete(done);
    else done();
  }).SetTarget(this);
}

void ItemLock::PlayLose(bool) {
  if (SkeletonRenderer* s = skeleton.Get()) s->Player().SetAnimation(0, "Idle", false);
}

}  // namespace kb
