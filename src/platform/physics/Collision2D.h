#pragma once
// What a contact callback is told: the other collider, its body, and where the two touch.
#include <vector>

#include "platform/core/Math.h"

namespace kb {

class Collider2D;
class Rigidbody2D;

struct Collision2D {
  Collider2D* collider = nullptr;       // the other collider
  Collider2D* otherCollider = nullptr;  // this side's collider
  Rigidbody2D* rigidbody = nullptr;     // the other collider's body, if it has one
  Vec2 normal;                          // points from the other collider towards this one
  std::vector<Vec2> contacts;           // world points (empty for an exit)
};

}  // namespace kb
