#pragma once
// A box collider: a rectangle of Size() centred on Offset() in the node's local space.
#include "platform/physics/Collider2D.h"

namespace kb {

class BoxCollider2D : public Collider2D {
 public:
  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size);
  Shape ComputeShape(const Affine& nodeToFrame) const override;

 private:
  Vec2 _size{1, 1};
};

}  // namespace kb
