#pragma once
// A circle collider of Radius() around Offset() in the node's local space; the radius grows with
// the larger of the node's two scales.
#include "platform/physics/Collider2D.h"

namespace kb {

class CircleCollider2D : public Collider2D {
 public:
  float Radius() const { return _radius; }
  void SetRadius(float radius);
  Shape ComputeShape(const Affine& nodeToFrame) const override;

 private:
  float _radius = 0.5f;
};

}  // namespace kb
