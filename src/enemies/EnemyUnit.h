#pragma once
// What every enemy kind shares: the animated body, the physics parts that go away on death, the
// attack-event relay, and the fight as the hero drives it. An enemy never acts on its own:
//   OnAttack(power, callback)  play the attack; the callback runs when the blow lands ("Start ATK")
//   "End ATK"                  back to idle
//   OnBeingAttacked()          die: Invalid, collider and body off, label hidden, death animation
// Kinds differ by their animation names (set in their constructor) and by a few overrides.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "level/IAnim.h"
#include "level/Unit.h"
#include "platform/core/Object.h"
#include "services/SoundType.h"

namespace kb {

class Collider2D;
class Rigidbody2D;
class SkeletonAttackHandle;
class SkeletonRenderer;
class Sequence;
class TrackEntry;

class EnemyUnit : public Unit, public IAnim {
 public:
  Ref<SkeletonRenderer> skeleton;
  Ref<Rigidbody2D> rigid;  // some bosses have none
  Ref<Collider2D> coll2D;
  Ref<SkeletonAttackHandle> attackHandle;
  std::function<void()> _callbackAttackPlayer;

  EUnitType Type() const override { return _type; }
  void OnBeingAttacked() override;
  void OnAttack(int damage, std::function<void()> callback) override;
  // Darkness changes nothing for enemies.
  void DarknessRise() override {}
  void LightReturn() override {}

  SkeletonRenderer* Skeleton() const override;
  void PlayIdle(bool isLoop) override;
  void PlayAttack() override;
  void PLayMove(bool isLoop) override;
  void PlayDead() override;
  void PlayWin(bool) override {}
  void PlayLose(bool) override {}

  // Fills the parts still empty from the standard unit layout: the skeleton under the child
  // "View" (made, and drawn from the file named after the class, when there is none) with the
  // attack relay beside it, the collider of the child "Body", a kinematic body on the unit, the
  // label of the child "Power". The kind then stands in its own idle.
  void AttachParts();

  const std::string& AttackAnimation() const { return _attackAnimation; }
  const std::string& IdleAnimation() const { return _idleAnimation; }
  const std::string& DeathAnimation() const { return _deathAnimation; }

 protected:
  explicit EnemyUnit(EUnitType type = EUnitType::Enemy) : _type(type) {}
  void SetType(EUnitType type) override { _type = type; }
  void SetAnimations(std::string attack, std::string idle, std::string death);

  // Hands the relay its two actions, then StartEnemy().
  void StartUnit() override;
  virtual void StartEnemy() {}
  virtual bool HasRigidbody() const { return true; }
  // The skeleton file the kind is drawn from (assets/skeletons/NAME.json): its class name.
  virtual std::string SkeletonName() const { return std::string(ClassName()); }
  // The relay's two moments.
  virtual void OnAttackLanded();
  virtual void OnAttackEnded();

  // The death steps every kind shares, before its own death animation.
  void Die();
  bool IsDead() const { return state == EUnitState::Invalid; }

  // Plays on track 0, replacing what plays there; null without a skeleton or that animation.
  TrackEntry* Play(std::string_view animation, bool loop);
  // Plays an attack once. Its blow lands at the relay's hit event and the attack ends at its end
  // event; a clip that completes without them lands and ends then, and a missing clip after
  // kMissingAttackSeconds, so a fight never waits for ever on a faulty skeleton.
  void PlayAttackClip(std::string_view animation);
  static constexpr float kMissingAttackSeconds = 0.4f;
  void PlaySound(SoundType sound);
  // Puts on a new skin "skin" made of `skins` and then `bodySkin`, slots back in the set-up pose.
  void DressSkeleton(const std::vector<std::string>& skins, const std::string& bodySkin);
  // A one-shot timer of the tween system, stopped with the enemy and by the stop-all of the game.
  Sequence& After(float seconds, std::function<void()> fn);

 private:
  void RelayBlow();
  void RelayEnd();

  EUnitType _type;
  bool _blowPending = false;
  bool _endPending = false;
  std::string _attackAnimation = "Attack";
  std::string _idleAnimation = "Idle";
  std::string _deathAnimation = "Die";
};

}  // namespace kb
