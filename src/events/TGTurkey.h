#pragma once
// A seasonal token carried by an enemy. When the hero hits the enemy the token counts (provisionally,
// until the level is won), grows, shrinks back and jumps to the token counter, then goes.
#include "level/ITurkey.h"
#include "platform/core/Component.h"
#include "platform/tween/Ease.h"

namespace kb {

class TGTurkeyTotal;

class TGTurkey : public Component, public ITurkey {
 public:
  float Duration = 0.5f;
  Ease ease = Ease::InBack;
  float JumpPower = 4;

  void Move() override;
  bool IsMoving() const { return _moving; }

  // A token drawn beside the unit's power label, on the side of the room.
  static TGTurkey* Attach(Node* unit);

 private:
  bool _moving = false;
};

}  // namespace kb
