/*
 * Sets the pivot, when the node has a rectangle, before the base dresses the skeleton.
 */
#include "enemies/EnemyBossChild.h"

#include "platform/core/Node.h"
#include "platform/ui/RectTransform.h"

namespace kb {

void EnemyBossChild::StartEnemy() {
  if (auto* rect = GetNode()->GetComponent<RectTransform>()) rect->SetPivot({0.5f, 0.0f});
  DressedBoss::StartEnemy();
}

}  // namespace kb
