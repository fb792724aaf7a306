/*
 * Adds a hit sound to the shared attack and borrows the dragon's random idle.
 */
#include "enemies/EnemyDragonGold.h"

#include "enemies/EnemyDragon.h"

namespace kb {

void EnemyDragonGold::PlayAttack() {
  EnemyUnit::PlayAttack();
  PlaySound(SoundType::HeroHit);
}

void EnemyDragonGold::PlayIdle(bool) { Play(EnemyDragon::RandomIdle(), true); }

}  // namespace kb
