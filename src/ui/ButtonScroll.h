#pragma once
// An arrow beside a horizontal list: holding it scrolls the list that way (ScrollRectScript).
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/input/PointerHandler.h"

namespace kb {

class ScrollRectScript;

class ButtonScroll : public Component, public PointerHandler {
 public:
  ButtonScroll() : PointerHandler(kDown) {}

  bool isRightButton = false;
  Ref<ScrollRectScript> scrollRectScript;

  void OnPointerDown(const PointerEventData& e) override;
};

}  // namespace kb
