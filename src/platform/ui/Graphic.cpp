/*
 * Makes sure a graphic's node has a RectTransform from Awake on, keeping one already there.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/Node.h"
#include "platform/ui/RectTransform.h"

namespace kb {

void Graphic::Awake() {
  if (!GetNode()->GetComponent<RectTransform>()) GetNode()->AddComponent<RectTransform>();
}

RectTransform* Graphic::GetRectTransform() const { return GetNode()->GetComponent<RectTransform>(); }

}  // namespace kb
