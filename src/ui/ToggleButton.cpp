/*
 * Stores the state and switches the background node, if set, to match.
 */
#include "ui/ToggleButton.h"

#include "platform/core/Node.h"

namespace kb {

void ToggleButton::SetIsCheck(bool on) {
  _isCheck = on;
  if (Node* n = bg.Get()) n->SetActive(on);
}

}  // namespace kb
