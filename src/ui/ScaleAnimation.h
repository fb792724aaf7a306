#pragma once
// A pulse: the node grows to `endScale` and back, again and again, while `isLoop` is set; with
// it cleared the node rests at its start scale (the next cycle starts again when it is set).
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

namespace kb {

class ScaleAnimation : public Component {
 public:
  Ease ease = Ease::Linear;
  float duration = 1;
  Vec2 endScale{1.1f, 1.1f};
  bool loopOnAwake = true;

  bool IsLoop() const { return _isLoop; }
  void SetIsLoop(bool on) { _isLoop = on; }
  void SetEndValue(Vec2 scale) { endScale = scale; }
  void SetDuration(float seconds) { duration = seconds; }
  void Begin();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool _isLoop = true;
  Vec2 _startScale{1, 1};
};

}  // namespace kb
