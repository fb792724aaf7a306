#pragma once
// A skeleton in the interface, whose local unit is the interface pixel: it draws the same data at
// the same size as in the world, one skeleton unit being 100 interface pixels (times Scale / 100).
#include "platform/skeleton/SkeletonRenderer.h"

namespace kb {

class SkeletonGraphic : public SkeletonRenderer {
 public:
  static constexpr float kPixelsPerUnit = 100.0f;
  SkeletonGraphic() : SkeletonRenderer(kPixelsPerUnit) {}
};

}  // namespace kb
