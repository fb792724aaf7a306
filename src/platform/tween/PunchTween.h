#pragma once
// Punches a Vec2 property (scale, position) by an offset and springs back to where it started:
// vibrato is the number of swings after the first, elasticity (0..1) how far each swing goes
// back past the start. It always ends on the start value.
#include <functional>

#include "platform/core/Math.h"
#include "platform/tween/Tweener.h"

namespace kb {

class PunchTween : public TweenBuilder<PunchTween, Tweener> {
 public:
  PunchTween(Object* animated, std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 punch,
             float duration, int vibrato, float elasticity);
  // The offset at progress t: 0 at both ends.
  static float Curve(float t, int vibrato, float elasticity);

 protected:
  void OnBegin() override;
  void Apply(float eased, float linear) override;

 private:
  std::function<Vec2()> _get;
  std::function<void(Vec2)> _set;
  Vec2 _start, _punch;
  int _vibrato;
  float _elasticity;
};

}  // namespace kb
