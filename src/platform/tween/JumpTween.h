#pragma once
// Moves a node to an end position in a number of hops of the given height (world or local space).
#include "platform/core/Math.h"
#include "platform/tween/Tweener.h"

namespace kb {

class Node;

class JumpTween : public TweenBuilder<JumpTween, Tweener> {
 public:
  JumpTween(Node* node, Vec2 end, float jumpPower, int numJumps, float duration, bool local);

 protected:
  void OnBegin() override;
  void Apply(float eased, float linear) override;

 private:
  Node* _node;  // guarded: never touched once destroyed
  Vec2 _start, _end;
  float _power;
  int _jumps;
  bool _local;
};

}  // namespace kb
