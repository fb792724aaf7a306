#pragma once
// Shakes a Vec2 property (a camera's or a node's local position) around where it started, with a
// strength that fades out; vibrato is the number of direction changes. The pattern is fixed (it
// does not draw from the game's random stream), and it ends on the start value.
#include <functional>

#include "platform/core/Math.h"
#include "platform/tween/Tweener.h"

namespace kb {

class ShakeTween : public TweenBuilder<ShakeTween, Tweener> {
 public:
  ShakeTween(Object* animated, std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 strength,
             float duration, int vibrato);

 protected:
  void OnBegin() override;
  void Apply(float eased, float linear) override;

 private:
  Vec2 Knot(int k) const;
  std::function<Vec2()> _get;
  std::function<void(Vec2)> _set;
  Vec2 _start, _strength;
  int _knots;
};

}  // namespace kb
