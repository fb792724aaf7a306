/*
 * Holds a set of gems that fly to the unit collecting them. Setup copies the level's values, Start
 * builds a row of gems from them, and Collect sends off the active ones and marks the holder
 * Invalid. Dispose stops the flights and clears the flag that bars a second Collect.
 */
#include "hero/GemHandles.h"

#include "hero/Gems.h"
#include "hero/ItemParts.h"
#include "level/LevelData.h"
#include "platform/core/Node.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace kb {

void GemHandles::Setup(const LevelUnit& data) {
  Item::Setup(data);
  _gemCount = data.gems;
  duration = data.duration;
  durationIncreasePerGem = data.durationIncreasePerGem;
}

// A holder from the level file gets its gems in a row across its look.
void GemHandles::Start() {
  // Gems assigned beforehand take precedence over the count from the level.
  if (!gems.empty() || _gemCount <= 0) return;
  Node* node = GetNode();
  Vec2 size{86, 70};
  if (auto* rect = node->GetComponent<RectTransform>()) size = rect->Size();
  for (int i = 0; i < _gemCount; ++i) {
    Node* gem = node->CreateChild("Gem" + std::to_string(i + 1));
    gem->SetLayer(node->Layer());
    // Centres each gem in an equal share of the width: two gems across 86 stand at 21.5 and 64.5.
    float x = size.x * (static_cast<float>(i) + 0.5f) / static_cast<float>(_gemCount);
    gem->SetLocalPosition({x, size.y * 0.5f});
    auto* look = gem->AddComponent<RectTransform>();
    look->SetSizeDelta({22, 22});
    auto* image = gem->AddComponent<Image>();
    image->SetShape(Image::ShapeKind::Circle);
    image->SetColor(Color::Hex(0x41e0ff));
    image->SetRaycastTarget(false);
    auto* body = gem->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    auto* coll = gem->AddComponent<CircleCollider2D>();
    coll->SetRadius(11);
    coll->SetIsTrigger(true);
    gems.emplace_back(gem->AddComponent<Gems>());
  }
}

void GemHandles::Collect(IUnit* target) {
  // A null target returns before the flag is set, so the holder is not used up by it.
  if (_flagCollectGem || !target) return;
  _flagCollectGem = true;
  Node* to = target->ThisObject();
  int i = 0;
  for (const Ref<Gems>& g : gems) {
    Gems* gem = g.Get();
    if (!gem || !gem->GetNode()->ActiveInHierarchy()) continue;
    // Gems passed over do not advance i, so the flight times rise evenly: 0.5 with an increase of
    // 0.1 gives 0.5, 0.6, 0.7.
    gem->CollectByPlayer(to, duration + static_cast<float>(i) * durationIncreasePerGem);
    ++i;
  }
  // Used up: it counts no more, and its own body leaves the search.
  SetState(EUnitState::Invalid);
  if (Collider2D* body = ItemParts::Body(GetNode())) body->SetEnabled(false);
}

void GemHandles::Dispose() {
  _flagCollectGem = false;
  for (const Ref<Gems>& g : gems)
    if (Gems* gem = g.Get()) gem->StopFlight();
}

}  // namespace kb
