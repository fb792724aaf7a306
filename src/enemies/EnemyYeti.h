#pragma once
// A yeti: it swoons instead of dying.
#include "enemies/EnemyUnit.h"

namespace kb {

class EnemyYeti final : public EnemyUnit {
 public:
  EnemyYeti() { SetAnimations("Attack", "Idle", "Swoon"); }
};

}  // namespace kb
