/*
 * Runs an endless chain of tweens in which each completion flips the direction, reads new settings
 * and starts the next turn.
 */
#include "ui/SpannerAnimation.h"

#include <cmath>

#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"

namespace kb {

// fmod keeps the sign, so -30 comes out as 330.
float SpannerAnimation::CurrentZ() const {
  float z = std::fmod(GetNode()->Rotation(), 360.0f);
  return z < 0 ? z + 360 : z;
}

void SpannerAnimation::OnEnable() {
  _rotation = GetNode()->Rotation();
  _running = true;
  TakeSettings();
  Turn();
}

void SpannerAnimation::TakeSettings() {
  if (direction > 0) {
    _angle = angleDo + CurrentZ();
    _duration = durationDo;
    _ease = easeDo;
  } else {
    // With the defaults, a forward turn from 0 ends at 45 and the way back at 0 + 45 - 45 = 0.
    _angle = angleUndo + CurrentZ() - angleDo;
    _duration = durationUndo;
    _ease = easeUndo;
  }
}

void SpannerAnimation::Turn() {
  Tweens::Rotate(GetNode(), _angle, _duration, RotateMode::FastBeyond360).SetEase(_ease).SetTarget(this).OnComplete([this] {
    if (_running) Turned();
  });
}

void SpannerAnimation::Turned() {
  const int finished = direction;
  direction = -direction;
  if (finished == -1) {
    const int taken = countSpanner++;
    // The count starts at 1, so the first way back already earns the extra quarter turn.
    if (taken % 2 == 1) {
      Tweens::Rotate(GetNode(), CurrentZ() + 90, kQuickTurnSeconds, RotateMode::FastBeyond360).SetTarget(this).OnComplete([this] {
        if (!_running) return;
        TakeSettings();
        Turn();
      });
      return;
    }
  }
  TakeSettings();
  Turn();
}

void SpannerAnimation::OnDisable() {
  // Cleared before the kill so that a completion callback run by it starts no further turn.
  _running = false;
  Tweens::Kill(this, true);
  countSpanner = 1;
  GetNode()->SetRotation(_rotation);
}

void SpannerAnimation::OnDestroy() {
  _running = false;
  Tweens::Kill(this);
}

}  // namespace kb
