#pragma once
// A demon: its own attack and idle.
#include "enemies/EnemyUnit.h"

namespace kb {

class EnemyDemon final : public EnemyUnit {
 public:
  EnemyDemon() { SetAnimations("Attack2", "Idle2", "Die"); }
};

}  // namespace kb
