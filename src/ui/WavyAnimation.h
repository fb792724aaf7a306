#pragma once
// Floats its object gently up and down for ever.
#include "platform/core/Component.h"

namespace kb {

class WavyAnimation : public Component {
 public:
  float offset = 5;
  float duration = 0.5f;

 protected:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace kb
