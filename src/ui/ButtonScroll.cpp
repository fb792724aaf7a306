/*
 * Passes a press on the arrow to its list's ScrollRectScript, right or left by `isRightButton`;
 * without a list it does nothing.
 */
#include "ui/ButtonScroll.h"

#include "ui/ScrollRectScript.h"

namespace kb {

void ButtonScroll::OnPointerDown(const PointerEventData&) {
  ScrollRectScript* scroller = scrollRectScript.Get();
  if (!scroller) return;
  if (isRightButton)
    scroller->ButtonRightIsPressed();
  else
    scroller->ButtonLeftIsPressed();
}

}  // namespace kb
