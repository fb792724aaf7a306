#include "enemies/EnemyKraken1.h"

#include "enemies/IKrakenHost.h"

namespace kb {

void EnemyKraken1::StartEnemy() {
  if (IKrakenHost* host = IKrakenHost::Find(GetEngine())) host->SetKraken0s(Kraken0s);
}

}  // namespace kb
