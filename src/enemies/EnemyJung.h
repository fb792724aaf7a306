#pragma once
// A jung: a moment into its attack it throws a copy of its effect `Fx` one unit to its left,
// unless it has died by then.
#include "enemies/EnemyUnit.h"
#include "platform/core/Object.h"

namespace kb {

class ParticleSystem;

class EnemyJung final : public EnemyUnit {
 public:
  static constexpr float kFxDelaySeconds = 0.6f;
  Ref<ParticleSystem> Fx;  // the effect to copy; may be empty

  void PlayAttack() override;
  void PlayDead() override;
  bool IsDeadMarked() const { return _isDead; }

 private:
  void SpawnFx();
  bool _isDead = false;
};

}  // namespace kb
