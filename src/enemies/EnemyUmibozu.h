#pragma once
// A tap-fight boss, the umibozu: it dies when beaten.
#include "enemies/TapFightBoss.h"

namespace kb {

class EnemyUmibozu final : public TapFightBoss {
 public:
  EnemyUmibozu() : TapFightBoss("Die", false, false) {}
};

}  // namespace kb
