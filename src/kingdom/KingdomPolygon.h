#pragma once
// A filled polygon in its rectangle's local space (the centre is 0, 0): the roofs, flags and
// slanted edges of the kingdom's art, which rectangles and circles cannot draw.
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Graphic.h"

namespace kb {

class KingdomPolygon : public Graphic {
 public:
  KingdomPolygon() : Graphic(false) {}
  std::vector<Vec2> points;

  void Draw(Painter& painter) override;
};

}  // namespace kb
