#pragma once
// A horned beast: its death is heard.
#include "enemies/EnemyUnit.h"

namespace kb {

class EnemyHorn final : public EnemyUnit {
 public:
  void PlayDead() override {
    EnemyUnit::PlayDead();
    PlaySound(SoundType::EnemyDie);
  }
};

}  // namespace kb
