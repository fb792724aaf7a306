/*
 * Pulses a node's scale with a two-step tween sequence that starts itself again on completion.
 * Awake records the resting scale that each cycle and OnDisable return to, and the component is
 * the tween target, so Kill(this) stops the cycle.
 */
#include "ui/ScaleAnimation.h"

#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"

namespace kb {

void ScaleAnimation::Awake() { _startScale = GetNode()->LocalScale(); }

void ScaleAnimation::OnEnable() {
  if (loopOnAwake) Begin();
}

void ScaleAnimation::OnDisable() {
  Tweens::Kill(this);
  GetNode()->SetLocalScale(_startScale);
}

void ScaleAnimation::OnDestroy() { Tweens::Kill(this); }

void ScaleAnimation::Begin() {
  Tweens::Kill(this);
  Node* n = GetNode();
  auto& seq = Tweens::Sequence(GetEngine()).SetTarget(this);
  // With looping off both steps aim at the start scale, yet the sequence keeps cycling, so
  // switching it on takes effect at the next Begin.
  seq.Append(Tweens::Scale(n, _isLoop ? endScale : _startScale, duration).SetEase(ease));
  seq.Append(Tweens::Scale(n, _startScale, duration).SetEase(ease));
  seq.OnComplete([this] { Begin(); });
}

}  // namespace kb
