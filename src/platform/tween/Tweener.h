#pragma once
// A tween of one value over a fixed duration: the base of property, jump, punch and shake tweens.
// It renders by handing the eased progress to Apply.
#include "platform/tween/Tween.h"

namespace kb {

class Tweener : public Tween {
 public:
  explicit Tweener(float duration) : _duration(duration > 0 ? duration : 0) {}
  double LoopDuration() const override { return _duration; }

 protected:
  // Show the progress: eased is 0 at the start value and 1 at the end value (it may overshoot);
  // linear is the plain fraction of the loop.
  virtual void Apply(float eased, float linear) = 0;
  void Render(double from, double to, bool entering) override;

  // A tween that animates an object stops when that object is destroyed.
  void Guard(Object* animated) { _guard.Reset(animated); _hasGuard = animated != nullptr; }
  bool TargetsAlive() const override;

 private:
  float _duration;
  Ref<Object> _guard;
  bool _hasGuard = false;
};

}  // namespace kb
