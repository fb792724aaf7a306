/*
 * Queues one endless tween loop that moves the node by offset from its starting local height and
 * back, and kills it on destroy.
 */
#include "ui/WavyAnimation.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"

namespace kb {

void WavyAnimation::Start() {
  Node* n = GetNode();
  const float y = n->LocalPosition().y;
  auto& seq = Tweens::Sequence(GetEngine()).SetTarget(this);
  seq.Append(Tweens::LocalMoveY(n, y + offset, duration));
  seq.Append(Tweens::LocalMoveY(n, y, duration));
  seq.SetLoops(-1);
}

void WavyAnimation::OnDestroy() { Tweens::Kill(this); }

}  // namespace kb
