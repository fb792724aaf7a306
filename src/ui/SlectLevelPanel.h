#pragma once
// The level list panel of the home screen, as a component on its node: its close button hides it.
#include "platform/core/Component.h"

namespace kb {

class SlectLevelPanel : public Component {
 public:
  void OnClickClose();
};

}  // namespace kb
