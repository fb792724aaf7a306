/*
 * Gives a unit the kind read from the level data and plays a plain fight: a blow spends it at
 * once, and its own attack only waits before running the callback.
 */
#include "level/GenericUnit.h"

#include "level/LevelData.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"

namespace kb {

void GenericUnit::Setup(const LevelUnit& data) {
  Unit::Setup(data);
  SetType(data.type);
  _locked = data.type == EUnitType::Princess && data.lockObj;
}

void GenericUnit::OnBeingAttacked() {
  if (Type() == EUnitType::Princess || Type() == EUnitType::Hero) return;
  SetState(EUnitState::Invalid);
  for (Collider2D* c : GetNode()->GetComponentsInChildren<Collider2D>(true)) c->SetEnabled(false);
  if (Label* label = TxtDamage()) label->GetNode()->SetActive(false);
}

void GenericUnit::OnAttack(int, std::function<void()> callback) {
  // The callback is dropped here and does not run.
  if (Type() == EUnitType::Princess) return;
  _attackCallback = std::move(callback);
  isAttacking = true;
  Tweens::Delay(GetEngine(), kHitSeconds, [this] {
    isAttacking = false;
    // The member is emptied before the call, so a callback that starts another attack keeps its
    // new one.
    if (auto cb = std::exchange(_attackCallback, nullptr)) cb();
  }).SetTarget(this);
}

}  // namespace kb
