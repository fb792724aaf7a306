#pragma once
// The kraken's fighting arm: when it dies, one of the kraken's sleeping arms (handed to the game
// controller by EnemyKraken1) dies with it. The hero places his hit effects by its class.
#include "enemies/EnemyUnit.h"

namespace kb {

class EnemyKraken final : public EnemyUnit {
 public:
  void PlayDead() override;
};

}  // namespace kb
