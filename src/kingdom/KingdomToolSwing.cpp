/*
 * Turns the node back and forth on unscaled time, relative to the rotation it had when enabled,
 * and restores that rotation when disabled.
 */
#include "kingdom/KingdomToolSwing.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"

namespace kb {

void KingdomToolSwing::OnEnable() {
  _rest = GetNode()->LocalRotation();
  _time = 0;
}

void KingdomToolSwing::OnDisable() { GetNode()->SetLocalRotation(_rest); }

void KingdomToolSwing::Update() {
  _time += Time().UnscaledDeltaTime();
  // At 0.3 seconds a swing, 0.45 seconds give phase 1.5, so t is 0.5 on the way back and the
  // default angle is 35. A duration of 0 or less holds angleFrom.
  const float phase = secondsPerSwing > 0 ? std::fmod(_time / secondsPerSwing, 2.0f) : 0;
  const float t = phase < 1 ? phase : 2 - phase;  // there and back
  GetNode()->SetLocalRotation(_rest + angleFrom + (angleTo - angleFrom) * t);
}

}  // namespace kb
