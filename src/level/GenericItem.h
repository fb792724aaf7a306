#pragma once
// The stand-in for an item class no subsystem has registered: it carries the parsed kind and data.
#include <string>

#include "level/IUnit.h"
#include "level/LevelData.h"
#include "platform/core/Component.h"

namespace kb {

class GenericItem : public Component, public IUnit {
 public:
  Node* ThisObject() const override { return GetNode(); }
  EUnitState State() const override { return _state; }
  void SetState(EUnitState s) override { _state = s; }
  EUnitType Type() const override { return _data.type; }
  void DarknessRise() override {}
  void LightReturn() override {}
  std::string_view ClassName() const override { return _data.className; }

  void Setup(const LevelUnit& data);
  const LevelUnit& Data() const { return _data; }

 private:
  LevelUnit _data;
  EUnitState _state = EUnitState::Normal;
};

}  // namespace kb
