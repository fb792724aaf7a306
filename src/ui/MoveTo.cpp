/*
 * Slides the node once by Offset from where it stands at Start, at constant speed after Delay.
 */
#include "ui/MoveTo.h"

#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"

namespace kb {

void MoveTo::Start() {
  Node* n = GetNode();
  Tweens::LocalMove(n, n->LocalPosition() + Offset, Duration).SetEase(Ease::Linear).SetDelay(Delay).SetTarget(this);
}

void MoveTo::OnDestroy() { Tweens::Kill(this); }

}  // namespace kb
