#pragma once
// The fight contract between the hero and whatever he fights.
#include <cstdint>
#include <functional>

namespace kb {

class Label;

class IAttack {
 public:
  virtual ~IAttack() = default;

  // The power number. Writing it does not refresh the label: callers animate the label themselves.
  virtual int32_t Damage() const = 0;
  virtual void SetDamage(int32_t damage) = 0;
  // The label that shows the power; may be null.
  virtual Label* TxtDamage() const = 0;
  // The hero's blow has landed on this unit.
  virtual void OnBeingAttacked() = 0;
  // The hero asks this unit to strike him; `callback` (may be empty) runs at the blow's hit moment.
  virtual void OnAttack(int damage, std::function<void()> callback) = 0;
};

}  // namespace kb
