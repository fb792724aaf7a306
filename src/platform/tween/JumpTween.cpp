#include "platform/tween/JumpTween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Node.h"

namespace kb {

JumpTween::JumpTween(Node* node, Vec2 end, float jumpPower, int numJumps, float duration, bool local)
    : TweenBuilder(duration), _node(node), _end(end), _power(jumpPower), _jumps(std::max(1, numJumps)), _local(local) {
  Guard(node);
  if (node) SetTarget(node);
}

void JumpTween::OnBegin() {
  if (_node) _start = _local ? _node->LocalPosition() : _node->Position();
}

void JumpTween::Apply(float eased, float linear) {
  if (!_node) return;
  Vec2 p = Vec2::Lerp(_start, _end, eased);
  // Each hop is a parabola over an equal share of the time, landing exactly on the line.
  float hop = linear >= 1 ? 0.0f : linear * _jumps - std::floor(linear * _jumps);
  p.y += _power * 4 * hop * (1 - hop);
  if (_local)
    _node->SetLocalPosition(p);
  else
    _node->SetPosition(p);
}

}  // namespace kb
