#pragma once
// The kraken's head: when it starts it hands the skeletons of the kraken's sleeping arms to the
// game controller. Its room draws it 30 places up the tower's order instead of 5.
#include <vector>

#include "enemies/EnemyUnit.h"

namespace kb {

class EnemyKraken1 final : public EnemyUnit {
 public:
  // The sleeping arms; a head built without them grows one per fighting arm (EnemyKraken) of
  // the level, drawn from "kraken_arm", so each arm that dies takes one of them along.
  std::vector<Ref<Node>> Kraken0s;
  static constexpr float kArmSpacing = 70;  // interface pixels between grown arms

 protected:
  void StartEnemy() override;

 private:
  void GrowArms();
};

}  // namespace kb
