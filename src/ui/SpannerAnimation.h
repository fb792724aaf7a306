#pragma once
// Turns its object like a spanner on a nut: a turn forward, a turn back a little less, and every
// other time back a quick quarter turn more, so it works its way round while shown.
#include "platform/core/Component.h"
#include "platform/tween/Ease.h"

namespace kb {

class SpannerAnimation : public Component {
 public:
  float durationDo = 1, durationUndo = 1;
  Ease easeDo = Ease::Linear, easeUndo = Ease::Linear;
  float angleDo = 45, angleUndo = 0;
  int countSpanner = 1;
  int direction = 1;

  static constexpr float kQuickTurnSeconds = 0.1f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void TakeSettings();
  void Turn();
  void Turned();
  float CurrentZ() const;
  float _duration = 1, _angle = 0;
  Ease _ease = Ease::Linear;
  float _rotation = 0;
  bool _running = false;
};

}  // namespace kb
