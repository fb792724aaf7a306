#pragma once
// The first collider a ray met.
#include "platform/core/Math.h"

namespace kb {

class Collider2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;  // from the origin, world units
  float fraction = 0;  // distance / the ray's length
};

}  // namespace kb
