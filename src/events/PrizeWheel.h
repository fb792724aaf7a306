#pragma once
// The turning part of a prize wheel. A turn starts from zero and ends at 10..35 degrees plus 45
// per slot index, less five whole turns, in three seconds with an out-cubic ease through the whole
// angle, so the chosen slot (centred at 67.5 - 45 i degrees on the face) stops within 12.5 degrees
// of the top. If the turn's tween is stopped from outside (every tween of the game can be), the
// wheel puts itself at the end and finishes at its next frame: a turn always ends.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace kb {

class PrizeWheel : public Component {
 public:
  static constexpr float kTurnSeconds = 3;

  // The end angle for slot `index` with the random part `offset` (10..35).
  static float AngleFor(int index, float offset) { return offset + 45.0f * static_cast<float>(index) - 1800.0f; }

  // A wheel of 720 px at `at` on the card, with its face, hub (returned in `hub`) and pointer.
  static PrizeWheel* Build(Node* card, Vec2 at, Node** hub);

  void Turn(int index, std::function<void()> onStopped);
  bool IsTurning() const { return _turning; }
  int Index() const { return _index; }
  float TargetAngle() const { return _target; }

 protected:
  void Update() override;

 private:
  void Stop();

  bool _turning = false;
  int _index = 0;
  float _target = 0;
  std::function<void()> _onStopped;
};

}  // namespace kb
