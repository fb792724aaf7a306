#pragma once
// What a pointer handler is told about the pointer.
#include "platform/core/Math.h"

namespace kb {

class Camera;
class Node;

struct PointerEventData {
  int pointerId = 0;          // finger index, -1 for the mouse
  Vec2 position;              // screen point now
  Vec2 pressPosition;         // screen point where it went down
  Vec2 delta;                 // screen movement since the previous event of this pointer
  Vec2 worldPosition;         // `position` through `camera`
  Camera* camera = nullptr;   // the camera that shows what the pointer went down on
  Node* hitNode = nullptr;    // what is under the pointer now (may be null)
  Node* pressNode = nullptr;  // the node that took the press (may be null)
  bool dragging = false;
};

}  // namespace kb
