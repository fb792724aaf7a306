#pragma once
// A plain drag for objects moved without the hero's turns: it follows the finger and, released
// over a room of the visit tower, settles on that room's entry point; elsewhere it goes back.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/input/PointerHandler.h"

namespace kb {

class Hero : public Component, public PointerHandler {
 public:
  Hero() : PointerHandler(kDown | kUp | kDragEvents) {}
  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;

  Vec2 originPosition{};
  Vec2 offset{};
};

}  // namespace kb
