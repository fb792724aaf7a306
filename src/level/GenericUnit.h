#pragma once
// The stand-in for a unit class no subsystem has registered: it has the parsed kind and power, dies
// when struck and strikes back after a short wind-up, so any level can be built, shown and played.
#include <functional>

#include "level/Unit.h"

namespace kb {

class GenericUnit : public Unit {
 public:
  EUnitType Type() const override { return _type; }
  void OnBeingAttacked() override;
  void OnAttack(int damage, std::function<void()> callback) override;
  void DarknessRise() override {}
  void LightReturn() override {}
  bool HasLockImage() const override { return _locked; }
  void Setup(const LevelUnit& data) override;

  // Seconds from the start of its attack to the blow.
  static constexpr float kHitSeconds = 0.4f;

 protected:
  void SetType(EUnitType type) override { _type = type; }

 private:
  EUnitType _type = EUnitType::Enemy;
  bool _locked = false;
  std::function<void()> _attackCallback;
};

}  // namespace kb
