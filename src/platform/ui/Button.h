#pragma once
// A button: onClick is raised when a press that began on it is released over it while it is
// interactable. Press() does the same from code (tests and the bot find buttons by name).
#include "platform/core/Signal.h"
#include "platform/ui/Selectable.h"

namespace kb {

class Button : public Selectable {
 public:
  Signal<> onClick;

  // Raises onClick when interactable; true if it did.
  bool Press();
  void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace kb
