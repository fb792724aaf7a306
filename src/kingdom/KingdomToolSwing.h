#pragma once
// The working tool over a castle or a piece of furniture: swings between two angles while shown,
// and is back at its first angle when hidden.
#include "platform/core/Component.h"

namespace kb {

class KingdomToolSwing : public Component {
 public:
  float angleFrom = 0, angleTo = 70;
  float secondsPerSwing = 0.3f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float _rest = 0, _time = 0;
};

}  // namespace kb
