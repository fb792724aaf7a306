#pragma once
// A tap-fight boss, the wendigo: it dies when beaten.
#include "enemies/TapFightBoss.h"

namespace kb {

class EnemyWendigo final : public TapFightBoss {
 public:
  EnemyWendigo() : TapFightBoss("Die", false, false) {}
};

}  // namespace kb
