#pragma once
// The kraken's head: when it starts it hands the skeletons of the kraken's sleeping arms to the
// game controller. Its room draws it 30 places up the tower's order instead of 5.
#include <vector>

#include "enemies/EnemyUnit.h"

namespace kb {

class EnemyKraken1 final : public EnemyUnit {
 public:
  std::vector<Ref<Node>> Kraken0s;

 protected:
  void StartEnemy() override;
};

}  // namespace kb
