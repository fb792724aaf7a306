/*
 * Raises onClick for a pointer click or a direct call, if interactable.
 */
#include "platform/ui/Button.h"

namespace kb {

bool Button::Press() {
  if (!IsInteractable()) return false;
  onClick.Emit();
  return true;
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

}  // namespace kb
