#pragma once
// A widget of the game screen that slides out of the way when a level ends (Play) and is put
// back at once when the next begins (Reset).
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

namespace kb {

enum class DirectionMoveOut { TOP = 0, RIGHT = 1, BOTTOM = 2, LEFT = 3 };

class MoveOutAnimation : public Component {
 public:
  DirectionMoveOut direction = DirectionMoveOut::TOP;
  float offset = 100;
  float delay = 0;
  float duration = 0.5f;
  Ease ease = Ease::InBack;
  Vec2 positionOrigin{};
  // Whether positionOrigin was taken: (0, 0) is a real place to come back to.
  bool hasPositionOrigin = false;

  void Play();
  void Reset();

 protected:
  void OnDestroy() override;
};

}  // namespace kb
