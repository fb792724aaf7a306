#pragma once
// Stacks children from the top down.
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace kb {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace kb
