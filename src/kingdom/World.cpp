#include "kingdom/World.h"

#include "kingdom/KingdomArt.h"
#include "kingdom/WorldResources.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "record/Data.h"

namespace kb {

namespace {
Vec2 SlotPosition(Node* slot) {
  auto* rect = slot->GetComponent<RectTransform>();
  return rect ? rect->AnchoredPosition() : slot->LocalPosition();
}

void Place(Node* n, Vec2 at) {
  if (auto* rect = n->GetComponent<RectTransform>())
    rect->SetAnchoredPosition(at);
  else
    n->SetLocalPosition(at);
}
}  // namespace

void World::Build(int castleIndex) {
  if (castleIndex < 0 || static_cast<size_t>(castleIndex) >= castles.size() || !castles[static_cast<size_t>(castleIndex)]) return;
  const Vec2 at = SlotPosition(castles[static_cast<size_t>(castleIndex)].Get());
  if (Node* h = hammer.Get()) {
    Place(h, at + kHammerOffset);
    h->SetActive(true);
    h->SetAsLastSibling();
  }
  _building = true;
  Tweens::Kill(this);
  Tweens::Delay(GetEngine(), kBuildSeconds, [this, at] {
    if (ParticleSystem* s = smoke.Get()) {
      Place(s->GetNode(), at + kSmokeOffset);
      s->GetNode()->SetAsLastSibling();
      s->Restart();
    }
    if (!Data::IsBuildFirstKingdomItem()) Data::SetIsBuildFirstKingdomItem(true);
    EndBuild();
  }).SetTarget(this);
}

void World::EndBuild() {
  _building = false;
  if (Node* h = hammer.Get()) h->SetActive(false);
}

void World::OnDisable() {
  // Leaving the world mid-build finishes it at once: the stage is already paid for and stored.
  if (!_building) return;
  Tweens::Kill(this);
  if (!Data::IsBuildFirstKingdomItem()) Data::SetIsBuildFirstKingdomItem(true);
  EndBuild();
}

void World::ReturnOriginalPosition() {
  Node* parent = originalParentTransform.Get();
  if (!parent) return;
  GetNode()->SetParent(parent, false);
  GetNode()->SetAsFirstSibling();
}

void World::Redraw(const WorldResources& world) {
  for (size_t i = 0; i < castles.size() && i < world.Castles.size(); ++i) {
    Node* slot = castles[i].Get();
    if (!slot) continue;
    slot->DestroyChildren();
    const CastleData* stage = world.Castles[i].CastleCurrent();
    const std::string plot = world.Castles[i].Castles.empty() ? "keep/0" : KingdomArt::Style(world.Castles[i].Castles[0].Sprite) + "/0";
    KingdomArt::Castle(slot, stage ? stage->Sprite : plot, worldType);
  }
}

}  // namespace kb
