#pragma once
// A skeleton in the world: one skeleton unit is one world unit (times Scale).
#include "platform/skeleton/SkeletonRenderer.h"

namespace kb {

class SkeletonAnimation : public SkeletonRenderer {
 public:
  SkeletonAnimation() : SkeletonRenderer(1.0f) {}
};

}  // namespace kb
