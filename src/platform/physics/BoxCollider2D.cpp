#include "platform/physics/BoxCollider2D.h"

#include <cmath>

namespace kb {
namespace {
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
}  // namespace

void BoxCollider2D::SetSize(Vec2 size) { _size = {std::fabs(size.x), std::fabs(size.y)}; }

Collider2D::Shape BoxCollider2D::ComputeShape(const Affine& nodeToFrame) const {
  Shape s;
  Vec2 h = _size / 2;
  Vec2 o = Offset();
  s.points[0] = nodeToFrame.Apply({o.x - h.x, o.y - h.y});
  s.points[1] = nodeToFrame.Apply({o.x + h.x, o.y - h.y});
  s.points[2] = nodeToFrame.Apply({o.x + h.x, o.y + h.y});
  s.points[3] = nodeToFrame.Apply({o.x - h.x, o.y + h.y});
  // Box2D welds corners closer than a quarter of a centimetre; a smaller box has no shape.
  constexpr float kMinEdge = 0.003f;
  Vec2 e1 = s.points[1] - s.points[0], e2 = s.points[3] - s.points[0];
  s.valid = e1.Length() > kMinEdge && e2.Length() > kMinEdge && std::fabs(Cross(e1, e2)) > 1e-5f;
  return s;
}

}  // namespace kb
