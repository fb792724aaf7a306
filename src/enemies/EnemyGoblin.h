#pragma once
// A goblin: its label shows the power negated and the hero does not take it (the unit's class
// name says so); a second after it dies, the whole goblin disappears.
#include "enemies/EnemyUnit.h"

namespace kb {

class EnemyGoblin final : public EnemyUnit {
 public:
  static constexpr float kHideSeconds = 1.0f;
  void PlayDead() override;
};

}  // namespace kb
