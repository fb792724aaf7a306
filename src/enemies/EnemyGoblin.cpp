/*
 * Plays the shared death, then deactivates the node when a timer runs out.
 */
#include "enemies/EnemyGoblin.h"

#include "platform/core/Node.h"

namespace kb {

void EnemyGoblin::PlayDead() {
  EnemyUnit::PlayDead();
  After(kHideSeconds, [this] { GetNode()->SetActive(false); });
}

}  // namespace kb
