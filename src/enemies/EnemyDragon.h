#pragma once
// A dragon: at every idle it picks one of its three idles at random; it swoons instead of dying.
#include "enemies/EnemyUnit.h"

namespace kb {

class EnemyDragon final : public EnemyUnit {
 public:
  EnemyDragon() { SetAnimations("Attack", "Idle", "Swoon"); }
  void PlayIdle(bool isLoop) override;
  // "Idle", "Idle2" or "Idle3", each as likely.
  static const char* RandomIdle();
};

}  // namespace kb
