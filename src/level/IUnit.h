#pragma once
// What the target search, the room checks and the level-wide darkness ask of anything standing in a
// room: units (Unit) and items alike. Implemented by scene components, so a node's IUnit is found
// with GetComponent<IUnit>() / GetComponentsInChildren<IUnit>().
#include <string_view>

#include "level/EUnitState.h"
#include "level/EUnitType.h"

namespace kb {

class Node;

class IUnit {
 public:
  virtual ~IUnit() = default;

  virtual Node* ThisObject() const = 0;
  virtual EUnitState State() const = 0;
  virtual void SetState(EUnitState state) = 0;
  virtual EUnitType Type() const = 0;
  virtual void DarknessRise() = 0;
  virtual void LightReturn() = 0;

  // The level-file class this thing was built from ("EnemyGoblin", "ItemLock", ...). A few rules
  // single out classes by name (goblin and kappa labels, spider anchoring, the lock), and several
  // file classes may share one implementation, so the name is data rather than the C++ type.
  virtual std::string_view ClassName() const = 0;
};

}  // namespace kb
