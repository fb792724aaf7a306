/*
 * Gives out the skeleton data the boss's player holds, null without a skeleton.
 */
#include "enemies/EnemyBoss.h"

#include "platform/skeleton/SkeletonRenderer.h"

namespace kb {

const SkeletonData* EnemyBoss::SkeletonDataAsset() const {
  SkeletonRenderer* view = skeleton.Get();
  return view ? view->Player().Data() : nullptr;
}

}  // namespace kb
