/*
 * Adds two delays to the shared attack, one for the particles and one for the blow.
 */
#include "enemies/EnemySpider.h"

#include "platform/fx/ParticleSystem.h"
#include "platform/tween/Sequence.h"

namespace kb {

void EnemySpider::PlayAttack() {
  EnemyUnit::PlayAttack();
  _particleStep = &After(kParticleDelaySeconds, [this] {
    if (ParticleSystem* fx = particle.Get()) fx->Play();
  });
}

void EnemySpider::OnAttackLanded() {
  After(kBlowDelaySeconds, [this] { EnemyUnit::OnAttackLanded(); });
}

void EnemySpider::OnBeingAttacked() {
  // Killed before the base death runs, so the particles of an interrupted attack do not play over
  // it.
  if (Sequence* step = _particleStep.Get()) step->Kill();
  _particleStep.Reset();
  EnemyUnit::OnBeingAttacked();
}

}  // namespace kb
