#pragma once
// Something a room holds that the hero uses rather than fights: signs that multiply or divide his
// power, weapons, traps, a chest, a lock, teleports, gems. Items share the room contract IUnit
// with the units, so searches and room checks treat both alike.
#include <string>
#include <string_view>

#include "level/IUnit.h"
#include "level/ItemType.h"
#include "platform/core/Component.h"

namespace kb {

struct LevelUnit;

class Item : public Component, public IUnit {
 public:
  Node* ThisObject() const override { return GetNode(); }
  EUnitState State() const override { return _state; }
  void SetState(EUnitState state) override { _state = state; }
  EUnitType Type() const override { return _type; }
  void DarknessRise() override {}
  void LightReturn() override {}
  std::string_view ClassName() const override { return _className; }

  // The hero uses the item. Every kind acts only when affectTarget is the hero.
  virtual void Collect(IUnit* affectTarget) = 0;

  // Takes the level file's fields (class name, EquipType). Kinds with more fields call this first.
  virtual void Setup(const LevelUnit& data);
  void SetClassName(std::string name) { _className = std::move(name); }

  ItemType EquipType = ItemType::None;

 protected:
  EUnitType _type = EUnitType::Item;

 private:
  EUnitState _state = EUnitState::Normal;
  std::string _className;
};

}  // namespace kb
