#pragma once
// A spider: half a second into its attack its effect `particle` plays, and its blow lands a
// moment after the attack's hit event. Dying cancels the effect still to come. It keeps its own
// height in the room.
#include "enemies/EnemyUnit.h"
#include "platform/core/Object.h"

namespace kb {

class ParticleSystem;
class Sequence;

class EnemySpider final : public EnemyUnit {
 public:
  static constexpr float kParticleDelaySeconds = 0.5f;
  static constexpr float kBlowDelaySeconds = 0.3f;
  Ref<ParticleSystem> particle;  // may be empty

  void PlayAttack() override;
  void OnBeingAttacked() override;

 protected:
  void OnAttackLanded() override;

 private:
  Ref<Sequence> _particleStep;
};

}  // namespace kb
