/*
 * Holds the toggles without duplicates and switches the others off when one reports being on.
 */
#include "platform/ui/ToggleGroup.h"

#include "platform/ui/Toggle.h"

namespace kb {

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> out;
  for (auto& t : _toggles)
    if (t) out.push_back(t.Get());
  return out;
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (auto& t : _toggles)
    if (t && t->IsOn()) return t.Get();
  return nullptr;
}

void ToggleGroup::Add(Toggle* t) {
  for (auto& r : _toggles)
    if (r == t) return;
  _toggles.emplace_back(t);
}

void ToggleGroup::Remove(Toggle* t) {
  std::erase_if(_toggles, [t](const Ref<Toggle>& r) { return !r || r.Get() == t; });
}

void ToggleGroup::NotifyOn(Toggle* t) {
  // Toggles() returns a copy, so handlers raised by SetIsOn may change the list during the loop.
  for (Toggle* other : Toggles())
    if (other != t) other->SetIsOn(false);
}

}  // namespace kb
