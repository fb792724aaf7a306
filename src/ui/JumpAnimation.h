#pragma once
// Hops its object up and down, swelling a little at the top, with a pause between hops, while it
// is shown (a button asking to be pressed).
#include "platform/core/Component.h"
#include "platform/tween/Ease.h"

namespace kb {

class JumpAnimation : public Component {
 public:
  float offset = 20;
  float offsetScale = 1.2f;
  float duration = 0.7f;
  Ease easeOut = Ease::OutQuart, easeIn = Ease::InOutBack;
  float delay = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Hop(float wait);
};

}  // namespace kb
