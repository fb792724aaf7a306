#pragma once
// A hint panel that goes away at the first touch anywhere on the screen.
#include "platform/core/Component.h"

namespace kb {

class Tutorial : public Component {
 protected:
  void Update() override;
};

}  // namespace kb
