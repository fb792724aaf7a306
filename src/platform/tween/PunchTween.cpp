/*
 * Each step sets the start value plus the punch scaled by Curve, so steps do not build on each
 * other and rounding cannot pile up.
 */
#include "platform/tween/PunchTween.h"

#include <algorithm>
#include <cmath>

namespace kb {

PunchTween::PunchTween(Object* animated, std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 punch,
                       float duration, int vibrato, float elasticity)
    : TweenBuilder(duration),
      _get(std::move(getter)),
      _set(std::move(setter)),
      _punch(punch),
      _vibrato(std::max(0, vibrato)),
      _elasticity(Clamp01(elasticity)) {
  Guard(animated);
  if (animated) SetTarget(animated);
  // Linear gives every swing the same share of the time.
  SetEase(Ease::Linear);
}

float PunchTween::Curve(float t, int vibrato, float elasticity) {
  if (t <= 0 || t >= 1) return 0;
  const int swings = std::max(0, vibrato) + 1;
  float s = t * swings;
  // With vibrato 2 there are 3 swings: t = 0.5 gives s = 1.5, k = 1, f = 0.5 and amplitude 2/3, so
  // elasticity 1 yields -2/3.
  int k = std::min(static_cast<int>(s), swings - 1);
  float f = s - k;
  float amplitude = 1.0f - float(k) / float(swings);
  float sign = (k % 2 == 0) ? 1.0f : -elasticity;
  return sign * amplitude * std::sin(f * kPi);
}

void PunchTween::OnBegin() {
  if (_get) _start = _get();
}

void PunchTween::Apply(float eased, float) {
  if (_set) _set(_start + _punch * Curve(eased, _vibrato, _elasticity));
}

}  // namespace kb
