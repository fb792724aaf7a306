/*
 * Asks the host, if one is found, to remove a sleeping arm before dying.
 */
#include "enemies/EnemyKraken.h"

#include "enemies/IKrakenHost.h"

namespace kb {

void EnemyKraken::PlayDead() {
  if (IKrakenHost* host = IKrakenHost::Find(GetEngine())) host->RemoveKraken0();
  EnemyUnit::PlayDead();
}

}  // namespace kb
