/*
 * Times a copied particle effect against the attack: PlayAttack starts a delay, and its callback
 * spawns the copy unless PlayDead has run by then.
 */
#include "enemies/EnemyJung.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/fx/ParticleSystem.h"

namespace kb {

void EnemyJung::PlayAttack() {
  EnemyUnit::PlayAttack();
  After(kFxDelaySeconds, [this] {
    // Death does not stop this timer, so the flag is tested when it fires.
    if (!_isDead) SpawnFx();
  });
}

void EnemyJung::PlayDead() {
  EnemyUnit::PlayDead();
  _isDead = true;
}

void EnemyJung::SpawnFx() {
  ParticleSystem* fx = Fx.Get();
  if (!fx) return;
  // The copy stands beside the jung in its room, so it goes with the level.
  Node* copy = GetNode()->Parent() ? GetNode()->Parent()->CreateChild(fx->GetNode()->Name())
                                   : GetEngine().CreateNode(fx->GetNode()->Name());
  // A jung at (5, 2) puts its copy at (4, 2).
  copy->SetPosition(GetNode()->Position() + Vec2{-1, 0});
  copy->SetLocalScale(fx->GetNode()->LocalScale());
  auto* effect = copy->AddComponent<ParticleSystem>();
  effect->SetSettings(fx->Settings());
  effect->SetSortingLayer(fx->SortingLayer());
  effect->SetSortingOrder(fx->SortingOrder());
  effect->Play();
}

}  // namespace kb
