/*
 * Moves the hero between two linked teleports. Start finds the partner by id; Collect then chains
 * tweens that fade the hero out, place him at the partner, fade him in and finally retire both
 * teleports. Update shrinks the particles once he is in the tap fight with a boss.
 */
#include "hero/ItemTeleport.h"

#include "hero/ItemParts.h"
#include "hero/Player.h"
#include "level/LevelData.h"
#include "level/LevelMap.h"
#include "platform/core/Engine.h"
#include "platform/render/Drawable.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "platform/tween/Tweens.h"

namespace kb {

void ItemTeleport::Setup(const LevelUnit& data) {
  Item::Setup(data);
  id = data.id;
  partnerId = data.itemTeleport;
}

ItemTeleport* ItemTeleport::Partner() const { return itemTeleport.Get(); }

void ItemTeleport::Start() {
  if (!canvasGroup) {
    CanvasGroup* group = GetNode()->GetComponent<CanvasGroup>();
    canvasGroup.Reset(group ? group : GetNode()->AddComponent<CanvasGroup>());
  }
  // A partner set beforehand takes precedence over the id.
  if (!itemTeleport && !partnerId.empty()) {
    // Partners name each other by id; both stand under the same level map.
    LevelMap* map = GetNode()->GetComponentInParent<LevelMap>();
    Node* root = map ? map->GetNode() : nullptr;
    // The loop does not stop at a match, so with duplicate ids the last one is kept.
    if (root)
      for (ItemTeleport* t : root->GetComponentsInChildren<ItemTeleport>(true))
        if (t != this && t->id == partnerId) itemTeleport.Reset(t);
  }
}

void ItemTeleport::Update() {
  if (_shrinking || !teleportParticle) return;
  Player* hero = GetEngine().FindObjectOfType<Player>();
  if (hero && hero->IsTapFightingBoss()) {
    // Set before the tween starts, so the shrinking begins once and not again on each frame.
    _shrinking = true;
    Tweens::Scale(teleportParticle.Get(), 0.0f, 1.0f);
  }
}

void ItemTeleport::FadeAway(ItemTeleport* teleport, float seconds) {
  // Collect passes Partner() unchecked, so a null teleport must be accepted here.
  if (!teleport || !teleport->canvasGroup) return;
  Ref<ItemTeleport> t(teleport);
  CanvasGroup* group = teleport->canvasGroup.Get();
  Tweens::Fade(group, 0, seconds).OnComplete([t] {
    if (!t) return;
    t->SetState(EUnitState::Invalid);
    t->GetNode()->SetActive(false);
  });
}

void ItemTeleport::Collect(IUnit* affectTarget) {
  Player* hero = ItemParts::Hero(affectTarget);
  if (!hero) return;
  SkeletonRenderer* look = hero->Skeleton();
  Ref<Player> h(hero);
  Ref<ItemTeleport> self(this);
  auto arrive = [h, self] {
    Player* p = h.Get();
    ItemTeleport* me = self.Get();
    if (!p || !me) return;
    // With no partner the hero stays in place and simply fades back in.
    if (ItemTeleport* partner = me->Partner()) {
      p->GetNode()->SetPosition(partner->GetNode()->Position());
      if (Node* parent = partner->GetNode()->Parent()) p->GetNode()->SetParent(parent, true);
    }
    auto done = [h, self] {
      if (h) h->PlayIdle(true);
      if (ItemTeleport* me2 = self.Get()) {
        // With a visible hero this teleport is gone 1.5 seconds after Collect (0.5 out, 0.5 in,
        // 0.5 fade) and the partner after 3; both keep their state until their fade ends.
        me2->FadeAway(me2, 0.5f);
        me2->FadeAway(me2->Partner(), 2.0f);
      }
    };
    if (SkeletonRenderer* s = p->Skeleton()) Tweens::Color(s, Color::White(), 0.5f).OnComplete(done);
    else done();
  };
  if (look) Tweens::Color(look, Color(0, 0, 0, 0), 0.5f).OnComplete(arrive);
  else arrive();
}

}  // namespace kb
