#pragma once
// A ghost: it idles with the loop flag it is given (always looping after an attack) and does not
// walk. It keeps its own height in the room, and the hero's blows draw no blood from it.
#include "enemies/EnemyUnit.h"

namespace kb {

class EnemyGhost final : public EnemyUnit {
 public:
  void PlayIdle(bool isLoop) override { Play(IdleAnimation(), isLoop); }
  void PLayMove(bool) override {}
};

}  // namespace kb
