#include "flow/ArrowHandle.h"

#include "hero/Player.h"
#include "level/LevelLayers.h"
#include "platform/core/Node.h"
#include "platform/physics/Collider2D.h"

namespace kb {

namespace {
// Colliders sit on a unit's "Body" child: the unit's tag is that of the nearest tagged node.
const std::string& TagOf(const Node* n) {
  const Node* at = n;
  while (at && at->CompareTag("Untagged")) at = at->Parent();
  return at ? at->Tag() : n->Tag();
}
}  // namespace

void ArrowHandle::OnTriggerEnter2D(Collider2D* other) {
  if (!other) return;
  Node* n = other->GetNode();
  const std::string& tag = TagOf(n);
  if (tag == LevelLayers::kEnemyTag || tag != LevelLayers::kPlayerTag) return;
  Player* hero = n->GetComponentInParent<Player>();
  if (!hero || hero->State() == EUnitState::Invalid) return;
  if (_callback) _callback(GetNode());
}

}  // namespace kb
