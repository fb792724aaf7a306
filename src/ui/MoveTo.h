#pragma once
// Moves its object once by an offset, after a delay (an entrance).
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace kb {

class MoveTo : public Component {
 public:
  float Delay = 0;
  Vec2 Offset{};
  float Duration = 0.5f;

 protected:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace kb
