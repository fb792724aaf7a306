/*
 * Carries an enemy from assembly to death. AttachParts finds or builds the body and must run
 * before StartUnit, which wires only a relay that already exists. An attack arms _blowPending and
 * _endPending; relay events, the clip's completion or a timer then use up each flag once, so the
 * first to come acts and later ones do nothing. Die clears both flags and switches the physics
 * off.
 */
#include "enemies/EnemyUnit.h"

#include <utility>

#include "enemies/SkeletonAttackHandle.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/SoundController.h"

namespace kb {

void EnemyUnit::SetAnimations(std::string attack, std::string idle, std::string death) {
  _attackAnimation = std::move(attack);
  _idleAnimation = std::move(idle);
  _deathAnimation = std::move(death);
}

void EnemyUnit::AttachParts() {
  Node* node = GetNode();
  Node* view = node->Find("View");
  if (!view) view = node->CreateChild("View");
  if (!skeleton) {
    SkeletonRenderer* found = view->GetComponentInChildren<SkeletonRenderer>(true);
    if (!found) {
      // The look of the kind stands on the middle of the unit's floor line, feet down.
      Node* holder = view->CreateChild("Skeleton");
      if (auto* rect = node->GetComponent<RectTransform>()) holder->SetLocalPosition({rect->Size().x / 2, 0});
      found = holder->AddComponent<SkeletonGraphic>();
    }
    skeleton.Reset(found);
  }
  // Data already loaded is kept. The load has to come before PlayIdle, which needs the clips.
  if (!skeleton->Player().HasData() && !ClassName().empty()) skeleton->SetSkeletonData(SkeletonName());
  PlayIdle(true);
  if (!attackHandle) {
    Node* at = skeleton->GetNode();
    SkeletonAttackHandle* relay = at->GetComponent<SkeletonAttackHandle>();
    attackHandle.Reset(relay ? relay : at->AddComponent<SkeletonAttackHandle>());
  }
  if (!coll2D) {
    Node* body = node->Find("Body");
    coll2D.Reset(body ? body->GetComponent<Collider2D>() : node->GetComponentInChildren<Collider2D>(true));
  }
  // A kind whose HasRigidbody is false gets no body here; Die copes with an empty rigid.
  if (!rigid && HasRigidbody()) {
    Rigidbody2D* found = node->GetComponent<Rigidbody2D>();
    if (!found) {
      // Rooms place their units; the body only has to leave the world when the enemy dies.
      found = node->AddComponent<Rigidbody2D>();
      found->SetBodyType(RigidbodyType2D::Kinematic);
      found->SetGravityScale(0);
    }
    rigid.Reset(found);
  }
  if (!txtDamage)
    if (Node* power = node->Find("Power")) txtDamage.Reset(power->GetComponent<Label>());
}

void EnemyUnit::StartUnit() {
  // Without a relay an attack still lands and ends, when its clip completes.
  if (SkeletonAttackHandle* relay = attackHandle.Get())
    relay->Initialize([this] { RelayBlow(); }, [this] { RelayEnd(); });
  StartEnemy();
}

void EnemyUnit::OnAttack(int, std::function<void()> callback) {
  _callbackAttackPlayer = std::move(callback);
  PlayAttack();
}

void EnemyUnit::RelayBlow() {
  // The flag is cleared before the callback runs, so a repeated hit event finds false, and an
  // attack started from inside the callback keeps its newly armed flag.
  if (!std::exchange(_blowPending, false)) return;
  OnAttackLanded();
}

void EnemyUnit::RelayEnd() {
  if (!std::exchange(_endPending, false)) return;
  OnAttackEnded();
}

void EnemyUnit::PlayAttackClip(std::string_view animation) {
  _blowPending = _endPending = true;
  if (TrackEntry* entry = Play(animation, false)) {
    entry->Complete.Connect([this](TrackEntry&) {
      // The blow goes before the end, since the end starts the idle. If the hit event already
      // came, only RelayEnd acts here; if both came, neither does.
      RelayBlow();
      RelayEnd();
    });
    return;
  }
  Log::WarnOnce("enemy-attack:" + std::string(ClassName()) + ":" + std::string(animation),
                std::string(ClassName()) + " cannot play its attack '" + std::string(animation) + "'; the blow lands anyway");
  // A death during this wait clears both flags, and the timer then does nothing.
  After(kMissingAttackSeconds, [this] {
    RelayBlow();
    RelayEnd();
  });
}

void EnemyUnit::OnAttackLanded() {
  // The callback stays stored after the blow until the next OnAttack replaces it.
  if (_callbackAttackPlayer) _callbackAttackPlayer();
}

void EnemyUnit::OnAttackEnded() { PlayIdle(true); }

void EnemyUnit::OnBeingAttacked() {
  // Die comes first, so nothing is pending when the death clip replaces the attack on track 0.
  Die();
  PlayDead();
}

void EnemyUnit::Die() {
  state = EUnitState::Invalid;
  // An attack cut short by death lands nothing more.
  _blowPending = _endPending = false;
  if (Collider2D* c = coll2D.Get()) c->SetEnabled(false);
  if (Rigidbody2D* body = rigid.Get()) body->SetSimulated(false);
  if (Label* label = txtDamage.Get()) label->GetNode()->SetActive(false);
}

SkeletonRenderer* EnemyUnit::Skeleton() const { return skeleton.Get(); }

void EnemyUnit::PlayIdle(bool) { Play(_idleAnimation, true); }
void EnemyUnit::PlayAttack() { PlayAttackClip(_attackAnimation); }
void EnemyUnit::PLayMove(bool) { Play("Run", true); }
void EnemyUnit::PlayDead() { Play(_deathAnimation, false); }

TrackEntry* EnemyUnit::Play(std::string_view animation, bool loop) {
  SkeletonRenderer* view = skeleton.Get();
  // PlayAttackClip relies on the null to tell that no completion will come and a timer is needed.
  return view ? view->Player().SetAnimation(0, animation, loop) : nullptr;
}

void EnemyUnit::DressSkeleton(const std::vector<std::string>& skins, const std::string& bodySkin) {
  SkeletonRenderer* view = skeleton.Get();
  if (!view) return;
  std::vector<std::string> parts = skins;
  if (!bodySkin.empty()) parts.push_back(bodySkin);
  SkeletonPlayer& player = view->Player();
  player.CombineSkins("skin", parts);
  // The new skin must be in place before the slots are reset; Apply then poses the skeleton again
  // at once.
  player.SetSlotsToSetupPose();
  player.Apply();
}

void EnemyUnit::PlaySound(SoundType sound) { SoundController::Play(sound); }

Sequence& EnemyUnit::After(float seconds, std::function<void()> fn) {
  // Callers capture `this` in fn, so the target matters: it ties the timer to the enemy's life.
  return Tweens::Delay(GetEngine(), seconds, std::move(fn)).SetTarget(this);
}

}  // namespace kb
