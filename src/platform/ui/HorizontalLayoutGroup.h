#pragma once
// Lines children up from left to right.
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace kb {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace kb
