/*
 * Plays one hop as a tween sequence whose completion starts the next. With the default duration of
 * 0.7, the rise and the fall take 0.35 seconds each and the pause 0.7. The delay comes before the
 * first hop only.
 */
#include "ui/JumpAnimation.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"

namespace kb {

void JumpAnimation::OnEnable() {
  // Hops move between y = 0 and offset, so a hop cut short by disabling must not leave its height
  // behind.
  GetNode()->SetLocalPosition({0, 0});
  Hop(delay);
}

void JumpAnimation::Hop(float wait) {
  Node* n = GetNode();
  const float half = duration / 2;
  auto& seq = Tweens::Sequence(GetEngine()).SetTarget(this);
  if (wait > 0) seq.AppendInterval(wait);
  seq.Append(Tweens::LocalMoveY(n, offset, half).SetEase(easeOut));
  seq.Join(Tweens::Scale(n, offsetScale, half));
  seq.Append(Tweens::LocalMoveY(n, 0, half).SetEase(easeIn));
  seq.Join(Tweens::Scale(n, 1.0f, half));
  seq.AppendInterval(duration);
  seq.OnComplete([this] { Hop(0); });
}

void JumpAnimation::OnDisable() { Tweens::Kill(this); }

void JumpAnimation::OnDestroy() { Tweens::Kill(this); }

}  // namespace kb
