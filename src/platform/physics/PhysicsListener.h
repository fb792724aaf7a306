#pragma once
// Mix into a component to hear about the contacts of colliders on its node (or on any node whose
// colliders belong to the Rigidbody2D of its node). Called at step 5 of the frame, after the world
// stepped, so a callback may move, enable, disable or destroy anything.
#include "platform/physics/Collision2D.h"

namespace kb {

class Collider2D;

class PhysicsListener {
 public:
  virtual ~PhysicsListener() = default;
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

}  // namespace kb
