#include "platform/tween/Tweener.h"

#include "platform/core/Math.h"

namespace kb {

void Tweener::Render(double, double to, bool) {
  // A callback earlier in the same sequence may have destroyed what this tween animates.
  if (!TargetsAlive()) return;
  float linear = _duration > 0 ? static_cast<float>(to / _duration) : 1.0f;
  Apply(EaseValue(_ease, linear), Clamp01(linear));
}

bool Tweener::TargetsAlive() const { return Tween::TargetsAlive() && (!_hasGuard || _guard.IsAlive()); }

}  // namespace kb
