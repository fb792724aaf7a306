#pragma once
// The second spider: its own attack, idle and death; it keeps its own height in the room.
#include "enemies/EnemyUnit.h"

namespace kb {

class EnemySpider2 final : public EnemyUnit {
 public:
  EnemySpider2() { SetAnimations("Attack2", "Idle2", "Die2"); }
};

}  // namespace kb
