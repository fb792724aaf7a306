/*
 * Slides the node by offset in the chosen direction and remembers where it stood, so that Reset
 * can return it without animation.
 */
#include "ui/MoveOutAnimation.h"

#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"

namespace kb {

void MoveOutAnimation::Play() {
  Node* n = GetNode();
  // Taken on the first Play only; a later one may start from an already moved place, which must
  // not become the origin.
  if (!hasPositionOrigin) {
    positionOrigin = n->LocalPosition();
    hasPositionOrigin = true;
  }
  Vec2 step{};
  switch (direction) {
    case DirectionMoveOut::TOP: step = {0, offset}; break;
    case DirectionMoveOut::RIGHT: step = {offset, 0}; break;
    case DirectionMoveOut::BOTTOM: step = {0, -offset}; break;
    case DirectionMoveOut::LEFT: step = {-offset, 0}; break;
  }
  Tweens::LocalMove(n, n->LocalPosition() + step, duration).SetEase(ease).SetDelay(delay).SetTarget(this);
}

void MoveOutAnimation::Reset() {
  // Stopped first, or a slide still running would move the node away from the restored position.
  Tweens::Kill(this);
  if (hasPositionOrigin) GetNode()->SetLocalPosition(positionOrigin);
}

void MoveOutAnimation::OnDestroy() { Tweens::Kill(this); }

}  // namespace kb
