#pragma once
// Mix into a component to take pointer events on its node. An event goes to the topmost node
// under the pointer, or, when no handler there wants that kind, to the nearest parent with one
// that does (so a button inside a scroll view passes drags on to the scroll view). Enter and exit
// go to every node from the one under the pointer up to the top. Up goes to the node that took
// the down, wherever the pointer is; click follows only when the pointer is released over it.
#include <cstdint>

#include "platform/input/PointerEventData.h"

namespace kb {

class PointerHandler {
 public:
  static constexpr uint32_t kDown = 1u << 0;
  static constexpr uint32_t kUp = 1u << 1;
  static constexpr uint32_t kClick = 1u << 2;
  static constexpr uint32_t kEnter = 1u << 3;
  static constexpr uint32_t kExit = 1u << 4;
  static constexpr uint32_t kBeginDrag = 1u << 5;
  static constexpr uint32_t kDrag = 1u << 6;
  static constexpr uint32_t kEndDrag = 1u << 7;
  static constexpr uint32_t kPressEvents = kDown | kUp | kClick | kEnter | kExit;
  static constexpr uint32_t kDragEvents = kBeginDrag | kDrag | kEndDrag;

  explicit PointerHandler(uint32_t events = kPressEvents) : _pointerEvents(events) {}
  virtual ~PointerHandler() = default;
  uint32_t PointerEvents() const { return _pointerEvents; }

  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  virtual void OnPointerClick(const PointerEventData&) {}
  virtual void OnPointerEnter(const PointerEventData&) {}
  virtual void OnPointerExit(const PointerEventData&) {}
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}

 protected:
  void SetPointerEvents(uint32_t events) { _pointerEvents = events; }

 private:
  uint32_t _pointerEvents;
};

}  // namespace kb
