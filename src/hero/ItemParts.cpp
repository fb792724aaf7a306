/*
 * Looks up an item's conventional child nodes by name and starts its idle bob. A null node is
 * accepted, and a missing child gives null, except for the view, which falls back to the node
 * itself.
 */
#include "hero/ItemParts.h"

#include "hero/Player.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"

namespace kb {

Label* ItemParts::PowerLabel(Node* node) {
  Node* power = node ? node->Find("Power") : nullptr;
  return power ? power->GetComponent<Label>() : nullptr;
}

Collider2D* ItemParts::Body(Node* node) {
  Node* body = node ? node->Find("Body") : nullptr;
  return body ? body->GetComponent<Collider2D>() : nullptr;
}

Node* ItemParts::View(Node* node) {
  Node* view = node ? node->Find("View") : nullptr;
  return view ? view : node;
}

Player* ItemParts::Hero(IUnit* affectTarget) { return dynamic_cast<Player*>(affectTarget); }

void ItemParts::StartWavy(Node* node) {
  if (!node) return;
  float y = node->LocalPosition().y;
  // The yoyo swings between y and y + 8; the random delay keeps neighbouring items out of step.
  Tweens::LocalMoveY(node, y + 8, 1.0f)
      .SetEase(Ease::InOutSine)
      .SetLoops(-1, LoopType::Yoyo)
      .SetDelay(Random::Range(0.0f, 0.5f));
}

}  // namespace kb
