#pragma once
// What is under a screen point: interface graphics that take touches (through their rectangle)
// and colliders, each seen through the camera that shows it (its canvas's camera, else the main
// camera). Topmost first, by the drawing order: camera depth, then sorting group, sorting
// layer and order, then hierarchy order. A CanvasGroup that does not block raycasts lets touches
// through its subtree; clip rectangles cut what lies outside them; nodes on the layer
// "Ignore Raycast" are never hit.
#include <optional>
#include <vector>

#include "platform/core/Math.h"

namespace kb {

class Camera;
class Collider2D;
class Engine;
class Node;

struct PointerHit {
  Node* node = nullptr;
  Camera* camera = nullptr;
  Vec2 worldPosition;
  bool overInterface = false;        // an interface graphic rather than a collider
  Collider2D* collider = nullptr;    // the collider hit, if it was one
};

class PointerRaycaster {
 public:
  static constexpr int kIgnoreRaycastLayer = 2;
  static std::vector<PointerHit> RaycastAll(Engine& engine, Vec2 screenPoint, bool hitTriggers = true);
  static std::optional<PointerHit> Raycast(Engine& engine, Vec2 screenPoint, bool hitTriggers = true);
};

}  // namespace kb
