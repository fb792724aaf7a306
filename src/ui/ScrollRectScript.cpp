/*
 * Moves a horizontal list while an arrow is held, and can jump it to an entry. The button handlers
 * only set flags; Update does the scrolling each frame and clears the flags when the pointer goes
 * up. Positions are shares of the list, from 0 to 1.
 */
#include "ui/ScrollRectScript.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace kb {

void ScrollRectScript::Start() {
  if (!scrollRect) scrollRect.Reset(GetNode()->GetComponent<ScrollRect>());
}

void ScrollRectScript::ButtonLeftIsPressed() {
  mouseDown = true;
  buttonLeft = true;
}

void ScrollRectScript::ButtonRightIsPressed() {
  mouseDown = true;
  buttonRight = true;
}

void ScrollRectScript::Update() {
  if (!mouseDown) return;
  ScrollRect* scroll = scrollRect.Get();
  const bool released = GetEngine().System<InputSystem>().PointerWentUp();
  if (buttonLeft || buttonRight) {
    // The release is handled before the check for a list, so the flags are cleared even when there
    // is nothing to scroll.
    if (released) {
      mouseDown = buttonLeft = buttonRight = false;
      return;
    }
    if (!scroll) return;
    const float at = scroll->HorizontalNormalizedPosition();
    // If both arrows are held, left wins. The last step is cut at the end: 0.01 - 0.02 becomes 0.
    if (buttonLeft && at > 0) scroll->SetHorizontalNormalizedPosition(std::max(0.0f, at - kStep));
    if (!buttonLeft && at < 1) scroll->SetHorizontalNormalizedPosition(std::min(1.0f, at + kStep));
  }
}

void ScrollRectScript::FocusOnCurrentRoom(int idx) {
  ScrollRect* scroll = scrollRect.Get();
  RectTransform* content = scroll ? scroll->Content() : nullptr;
  if (!content) return;
  const int count = static_cast<int>(content->GetNode()->ChildCount());
  // One entry would make the divisor below zero. With five entries, idx 2 gives 2 / 4 = 0.5.
  if (count < 2) return;
  scroll->SetHorizontalNormalizedPosition(std::clamp(static_cast<float>(idx) / (count - 1), 0.0f, 1.0f));
}

}  // namespace kb
