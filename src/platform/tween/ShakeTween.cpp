/*
 * Moves a value along straight lines between fixed offsets from its start value, which OnBegin
 * reads once; Apply picks the two neighbouring offsets from the progress and blends them.
 */
#include "platform/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

namespace kb {

ShakeTween::ShakeTween(Object* animated, std::function<Vec2()> getter, std::function<void(Vec2)> setter,
                       Vec2 strength, float duration, int vibrato)
    : TweenBuilder(duration),
      _get(std::move(getter)),
      _set(std::move(setter)),
      _strength(strength),
      _knots(std::max(2, vibrato)) {
  Guard(animated);
  if (animated) SetTarget(animated);
  SetEase(Ease::Linear);
}

Vec2 ShakeTween::Knot(int k) const {
  if (k <= 0 || k >= _knots) return {};
  // Golden-angle steps never repeat a direction; the strength fades linearly.
  float angle = k * 137.50776f * kDegToRad;
  float fade = 1.0f - float(k) / float(_knots);
  return {_strength.x * fade * std::cos(angle), _strength.y * fade * std::sin(angle)};
}

void ShakeTween::OnBegin() {
  if (_get) _start = _get();
}

void ShakeTween::Apply(float eased, float) {
  if (!_set) return;
  float s = Clamp01(eased) * _knots;
  // With 10 knots, progress 0.25 gives s = 2.5, halfway from knot 2 to knot 3. At progress 1 the
  // cap keeps k at 9, so the blend lands on knot 10, a zero offset.
  int k = std::min(static_cast<int>(s), _knots - 1);
  _set(_start + Vec2::Lerp(Knot(k), Knot(k + 1), s - k));
}

}  // namespace kb
