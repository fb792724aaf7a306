#pragma once
// One gem of a gem holder: flies to the hero when the holder is used.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace kb {

class CircleCollider2D;
class Rigidbody2D;
class Tween;

class Gems : public Component {
 public:
  void CollectByPlayer(Node* parent, float duration);
  void StopFlight();
  bool IsFlying() const { return static_cast<bool>(_tween); }

  Ref<Rigidbody2D> _rigid;
  Ref<CircleCollider2D> _coll;
  Ref<Tween> _tween;

 protected:
  void Start() override;
};

}  // namespace kb
