#pragma once
// A projectile that tells its shooter when it reaches the living hero: its trigger collider
// ignores enemies and anything that is not the hero's, and a hero already Invalid.
#include <functional>

#include "platform/core/Component.h"
#include "platform/physics/PhysicsListener.h"

namespace kb {

class ArrowHandle : public Component, public PhysicsListener {
 public:
  // Called with the projectile's own node.
  void Initialize(std::function<void(Node*)> callback) { _callback = std::move(callback); }

  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  std::function<void(Node*)> _callback;
};

}  // namespace kb
