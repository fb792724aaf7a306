/*
 * Turns the local circle into one in the frame's space, as a circle even under uneven scales.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace kb {

void CircleCollider2D::SetRadius(float radius) { _radius = std::fabs(radius); }

Collider2D::Shape CircleCollider2D::ComputeShape(const Affine& nodeToFrame) const {
  Shape s;
  s.isCircle = true;
  s.center = nodeToFrame.Apply(Offset());
  Vec2 scale = nodeToFrame.ScaleXY();
  // Scales of 2 and -3 turn radius 0.5 into 1.5.
  s.radius = _radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
  s.valid = s.radius > 1e-4f;
  return s;
}

}  // namespace kb
