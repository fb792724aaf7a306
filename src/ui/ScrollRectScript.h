#pragma once
// Scrolls a horizontal list while one of its arrow buttons is held (ButtonScroll), a little each
// frame, until the finger is lifted or the end is reached. Also centres the list on an entry.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace kb {

class ScrollRect;

class ScrollRectScript : public Component {
 public:
  Ref<ScrollRect> scrollRect;
  bool mouseDown = false;
  bool buttonLeft = false;
  bool buttonRight = false;

  // Share of the list scrolled per frame while held.
  static constexpr float kStep = 0.02f;

  void ButtonLeftIsPressed();
  void ButtonRightIsPressed();
  // Puts entry idx of the content in view: idx / (entries - 1) along the list.
  void FocusOnCurrentRoom(int idx);

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace kb
