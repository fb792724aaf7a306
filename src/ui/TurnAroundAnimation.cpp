/*
 * Starts an endlessly repeated linear turn, tagged with this component so that OnDestroy can stop
 * it before the node it rotates is gone.
 */
#include "ui/TurnAroundAnimation.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"

namespace kb {

void TurnAroundAnimation::Start() {
  Node* n = GetNode();
  auto& seq = Tweens::Sequence(GetEngine()).SetTarget(this);
  seq.Append(Tweens::Rotate(n, n->Rotation() + 360, kTurnSeconds, RotateMode::FastBeyond360).SetEase(Ease::Linear));
  seq.SetLoops(-1);
}

void TurnAroundAnimation::OnDestroy() { Tweens::Kill(this); }

}  // namespace kb
