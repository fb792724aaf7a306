/*
 * Runs the boss's side of a fight through two flags, isAttacking and isAttacked, and the cached
 * hero. PlayAttack() marks the hero as attacked and starts the clip; OnAttackLanded() and
 * OnAttackEnded() follow it, and the latter clears both marks.
 */
#include "enemies/TapFightBoss.h"

#include "platform/core/Engine.h"
#include "platform/skeleton/SkeletonRenderer.h"

namespace kb {

TapFightBoss::TapFightBoss(std::string death, bool heroIdleLoops, bool clearsTracksOnStop)
    : EnemyUnit(EUnitType::Boss), _heroIdleLoops(heroIdleLoops), _clearsTracksOnStop(clearsTracksOnStop) {
  SetAnimations("Attack", "Idle", std::move(death));
}

Unit* TapFightBoss::Hero() {
  // While no hero is found the reference stays empty, so the next call searches again.
  if (!_hero)
    for (Unit* unit : GetEngine().FindObjectsOfType<Unit>(true))
      if (unit->Type() == EUnitType::Hero) {
        _hero.Reset(unit);
        break;
      }
  return _hero.Get();
}

void TapFightBoss::PlayAttack() {
  if (isAttacking || isAttacked) return;
  if (Unit* hero = Hero()) hero->OnBeingAttacked();
  isAttacking = true;
  PlayAttackClip(AttackAnimation());
}

void TapFightBoss::OnAttackLanded() {
  EnemyUnit::OnAttackLanded();
  // The cast of a null hero yields null, so this covers a missing hero too.
  if (auto* anim = dynamic_cast<IAnim*>(Hero()))
    if (SkeletonRenderer* view = anim->Skeleton()) view->Player().SetAnimation(0, "Die2", false);
}

void TapFightBoss::OnAttackEnded() {
  Unit* hero = Hero();
  if (hero) hero->isAttacked = false;
  isAttacking = false;
  Play(IdleAnimation(), true);
  if (auto* anim = dynamic_cast<IAnim*>(hero)) anim->PlayIdle(_heroIdleLoops);
}

void TapFightBoss::OnBeingAttacked() {
  isAttacking = false;
  isAttacked = true;
}

void TapFightBoss::PlayHurt() { Play("Hurt", false); }

void TapFightBoss::PlayDie() {
  Die();
  Play(DeathAnimation(), false);
}

void TapFightBoss::PlayChainIdle() {
  // The counter is read before it is raised: 1 gives "Idle", 2 "Idle2", 3 "Idle", 4 "Idle3", and 5
  // onward "Idle".
  const char* name = _cnt == 2 ? "Idle2" : _cnt == 4 ? "Idle3" : "Idle";
  ++_cnt;
  if (TrackEntry* entry = Play(name, true)) entry->Complete.Connect([this](TrackEntry&) { PlayChainIdle(); });
}

void TapFightBoss::StopAnimation() {
  if (!_clearsTracksOnStop) return;
  if (SkeletonRenderer* view = skeleton.Get()) view->Player().ClearTracks();
}

}  // namespace kb
