#pragma once
// Swings its object between two angles for as long as it is shown (a hammer knocking, a sign
// rocking), and puts it back as it was when hidden.
#include "platform/core/Component.h"
#include "platform/tween/Ease.h"

namespace kb {

class HammerAnimation : public Component {
 public:
  float durationForward = 1, durationBackward = 1;
  Ease easeForward = Ease::Linear, easeBackward = Ease::Linear;
  float angleForward = 90, angleBackward = 0;
  int direction = 1;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void TakeSettings();
  void Swing();
  float _duration = 1, _angle = 0;
  Ease _ease = Ease::Linear;
  float _rotation = 0;
  bool _running = false;
};

}  // namespace kb
