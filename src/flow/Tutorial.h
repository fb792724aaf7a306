#pragma once
// A hint panel that goes away at the first touch anywhere on the screen. A touch given to a
// full-screen ad (closing it) is not one: the panel waits behind the ad to be read.
#include "platform/core/Component.h"

namespace kb {

class Tutorial : public Component {
 protected:
  void Update() override;

 private:
  bool _touchesCount = false;  // the last update saw no full-screen ad
};

}  // namespace kb
