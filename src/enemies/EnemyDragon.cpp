/*
 * Picks an idle afresh at each PlayIdle call and loops it whatever flag is passed.
 */
#include "enemies/EnemyDragon.h"

#include "platform/core/Random.h"

namespace kb {

const char* EnemyDragon::RandomIdle() {
  static constexpr const char* kIdles[] = {"Idle", "Idle2", "Idle3"};
  return kIdles[Random::Range(0, 3)];
}

void EnemyDragon::PlayIdle(bool) { Play(RandomIdle(), true); }

}  // namespace kb
