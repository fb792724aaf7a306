#pragma once
// Anything the renderer draws. Drawables sort by their group's sorting layer and order (the
// nearest SortingGroup above them, else their own), then their own, then hierarchy order.
#include "platform/core/Component.h"
#include "platform/render/Painter.h"

namespace kb {

// Component::Roles bits of the classes below.
enum RenderRole : uint32_t { kDrawableRole = 1u << 0, kSortingGroupRole = 1u << 1, kCanvasGroupRole = 1u << 2, kClipRectRole = 1u << 3 };

class Drawable : public Component {
 public:
  Drawable() { AddRoles(kDrawableRole); }
  int SortingLayer() const { return _sortingLayer; }
  void SetSortingLayer(int layer) { _sortingLayer = layer; }
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  // Draw in the node's local space.
  virtual void Draw(Painter& painter) = 0;
  // A rectangle of local space that Draw covers whole with opaque colour (a wall, a room's back);
  // what drawables before it would draw wholly inside it is then not drawn at all.
  virtual bool OpaqueArea(Rect* /*local*/) const { return false; }

 private:
  int _sortingLayer = 0;
  int _sortingOrder = 0;
};

// Makes its subtree one block in the draw order (an interface canvas, a character).
class SortingGroup : public Component {
 public:
  SortingGroup() { AddRoles(kSortingGroupRole); }
  int SortingLayer() const { return _sortingLayer; }
  void SetSortingLayer(int layer) { _sortingLayer = layer; }
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

 private:
  int _sortingLayer = 0;
  int _sortingOrder = 0;
};

// Fades its whole subtree and can stop it from taking touches.
class CanvasGroup : public Component {
 public:
  CanvasGroup() { AddRoles(kCanvasGroupRole); }
  float Alpha() const { return _alpha; }
  void SetAlpha(float a) { _alpha = Clamp01(a); }
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool on) { _blocksRaycasts = on; }
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool on) { _interactable = on; }

 private:
  float _alpha = 1;
  bool _blocksRaycasts = true;
  bool _interactable = true;
};

// Clips the drawing of its subtree to a rectangle of its local space.
class ClipRect : public Component {
 public:
  ClipRect() { AddRoles(kClipRectRole); }
  Rect LocalRect() const { return _rect; }
  void SetLocalRect(Rect r) { _rect = r; }

 private:
  Rect _rect{-0.5f, -0.5f, 1, 1};
};

}  // namespace kb
