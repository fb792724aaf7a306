#pragma once
// The game's button: it shrinks a little under the finger and clicks (with the "ButtonClick"
// sound) only when the finger is lifted while still over it. A press dragged off the button, or
// turned into a scroll of the list it sits in, restores its size and does nothing. While
// `canClick` is off (a reward button with no ad ready) it neither shrinks nor clicks.
#include "platform/core/Math.h"
#include "platform/ui/Button.h"

namespace kb {

class ButtonCustom : public Button {
 public:
  bool canClick = true;
  bool isMoveEnter = false;
  Vec2 oldScale{1, 1};

  static constexpr float kPressedScale = 0.9f;
  static constexpr float kPressSeconds = 0.01f;

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerEnter(const PointerEventData& e) override;
  void OnPointerExit(const PointerEventData& e) override;
  // The click is raised on release (above), not by the pointer's click event.
  void OnPointerClick(const PointerEventData&) override {}

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  void RestoreScale();
  bool _shrunk = false;
};

}  // namespace kb
