#pragma once
// Spins a coin about its upright axis (the loading overlay), on unscaled time.
#include "platform/core/Component.h"

namespace kb {

class Spinner : public Component {
 public:
  float degreesPerSecond = 240;

 protected:
  void Update() override;

 private:
  float _phase = 0;
};

}  // namespace kb
