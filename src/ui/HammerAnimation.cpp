/*
 * Each rotation, when complete, flips the direction, loads that direction's angle, time and
 * easing, and starts the next one. The rotation found on enabling is kept and restored on
 * disabling.
 */
#include "ui/HammerAnimation.h"

#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"

namespace kb {

void HammerAnimation::OnEnable() {
  _rotation = GetNode()->Rotation();
  _running = true;
  TakeSettings();
  Swing();
}

void HammerAnimation::TakeSettings() {
  const bool forward = direction > 0;
  _duration = forward ? durationForward : durationBackward;
  _ease = forward ? easeForward : easeBackward;
  _angle = forward ? angleForward : angleBackward;
}

void HammerAnimation::Swing() {
  Tweens::Rotate(GetNode(), _angle, _duration).SetEase(_ease).SetTarget(this).OnComplete([this] {
    if (!_running) return;
    direction = -direction;
    TakeSettings();
    Swing();
  });
}

void HammerAnimation::OnDisable() {
  // Lowered before the kill, so that a completion callback run by it returns instead of starting
  // another swing.
  _running = false;
  Tweens::Kill(this, true);
  GetNode()->SetRotation(_rotation);
}

void HammerAnimation::OnDestroy() {
  _running = false;
  Tweens::Kill(this);
}

}  // namespace kb
