#pragma once
// A combatant standing in a room: the hero, every enemy and boss, the princess. It carries its power
// (`damage`) and shows it in a label above itself. Kinds derive from Unit, return their EUnitType
// and implement the fight operations; IAnim is added by kinds that animate.
//
// Creation step (at the unit's first frame, before anything is drawn): the label shows the power
// with thousands separators ("12,500"; goblins and kappas show the negative), and a seasonal token
// attached under the unit at creation is removed. Kinds put their own start-up in StartUnit().
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "level/IAttack.h"
#include "level/IUnit.h"

namespace kb {

struct LevelUnit;
class ITurkey;

class Unit : public Component, public IUnit, public IAttack {
 public:
  std::string bossFace;  // portrait sprite path an asset may assign; nothing reads it
  EUnitState state = EUnitState::Normal;
  Ref<Label> txtDamage;  // may be empty
  int32_t damage = 0;
  bool isAttacking = false;
  bool isAttacked = false;
  // Set from the level file: the seasonal event gives this unit a token to carry.
  bool carriesTurkey = false;
  Color ColorBlood = Color::Hex(0xb3141b);

  // IUnit / IAttack: plain access, the same for every kind.
  Node* ThisObject() const final { return GetNode(); }
  EUnitState State() const final { return state; }
  void SetState(EUnitState s) final { state = s; }
  int32_t Damage() const final { return damage; }
  void SetDamage(int32_t d) final { damage = d; }
  Label* TxtDamage() const final { return txtDamage.Get(); }
  std::string_view ClassName() const override { return _className; }

  // Each kind answers its kind and implements these.
  EUnitType Type() const override = 0;
  void OnBeingAttacked() override = 0;
  void OnAttack(int damage, std::function<void()> callback) override = 0;
  void DarknessRise() override = 0;
  void LightReturn() override = 0;

  virtual void PlayHurt() {}
  virtual void PlayDie() {}
  virtual void PlayChainIdle() {}
  virtual void StopAnimation() {}
  // A caged princess (her lock image is present) stands higher in her room.
  virtual bool HasLockImage() const { return false; }

  // If a seasonal token hangs anywhere under the unit, send it flying to the counter.
  void CheckTurkey();

  // Takes the level file's fields for this unit (class name, power, blood colour). Kinds with more
  // fields override it and call this first. Called by the unit factory right after creation.
  virtual void Setup(const LevelUnit& data);
  void SetClassName(std::string name) { _className = std::move(name); }

  // The power as the label writes it: "12,500", "-7" for goblins and kappas.
  std::string PowerText() const;
  static std::string FormatThousands(int64_t value);
  // Classes whose power the hero does not take; their label shows it negated.
  static bool IsNegativePowerClass(std::string_view className);

 protected:
  virtual void SetType(EUnitType type) = 0;
  // Runs once at the first frame, after the creation step.
  virtual void StartUnit() {}
  // Writes the power into the label now (no-op without a label).
  void RefreshLabel();

 private:
  void Start() final;
  ITurkey* FindTurkey() const;

  std::string _className;
};

}  // namespace kb
