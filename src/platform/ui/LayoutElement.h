#pragma once
// Sizes a layout group gives a child whose size it controls: minimum, preferred and flexible
// (a share of the room left over). A negative value means "not set". With ignoreLayout the child
// is left out of its parent's layout altogether.
#include "platform/core/Component.h"

namespace kb {

class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
};

}  // namespace kb
