#pragma once
// Places an interface node inside its parent's rectangle. The rectangle's corners follow the
// anchors (fractions of the parent rectangle), the size adds SizeDelta() to the anchored span,
// and the node's local position is the pivot: the anchor point plus AnchoredPosition(). Units
// are those of the parent's space (interface pixels under a canvas).
//
// The node's local position stays the single place the drawing and physics read. Moving the
// node from outside (a tween, physics, SetLocalPosition) is taken as a new anchored position;
// changing the parent's size moves the children whose anchors depend on it, at once.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace kb {

class Camera;

class RectTransform : public Component {
 public:
  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchorMin(Vec2 a);
  void SetAnchorMax(Vec2 a);
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 p);
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);
  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 s);

  // Width and height of the rectangle.
  Vec2 Size() const;
  // Sets the size on one axis (0: x, 1: y) or both, whatever the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);
  void SetSize(Vec2 size);
  // The rectangle in the node's own space (the pivot is the origin).
  kb::Rect LocalRect() const;
  // The parent's rectangle in the parent's space (empty at the origin without a parent rect).
  kb::Rect ParentRect() const;
  RectTransform* ParentRectTransform() const;
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  void WorldCorners(Vec2 out[4]) const;
  // Axis-aligned world bounds of the corners.
  kb::Rect WorldRect() const;

  bool ContainsWorldPoint(Vec2 world) const;
  // Whether a screen point, seen through `camera` (the main camera when null), lies inside.
  bool Contains(Vec2 screenPoint, const Camera* camera) const;
  // A screen point in this rectangle's local space, or false when there is no camera.
  bool ScreenPointToLocalPoint(Vec2 screenPoint, const Camera* camera, Vec2* local) const;
  // A screen point on the plane of the interface, in world units (false without a camera).
  static bool ScreenPointToWorldPoint(Vec2 screenPoint, const Camera* camera, Vec2* world);

  // Brings the node in line after an outside change (a re-parent); the layout pass calls it.
  void Validate() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend class LayoutSystem;
  Vec2 AnchorReference(const kb::Rect& parentRect) const;
  void Apply(const kb::Rect& parentRect) const;
  void Changed(bool ownRectChanged);
  void RefreshChildren() const;

  Vec2 _anchorMin{0.5f, 0.5f};
  Vec2 _anchorMax{0.5f, 0.5f};
  Vec2 _pivot{0.5f, 0.5f};
  Vec2 _sizeDelta{100, 100};
  // What was last written to the node, to tell outside changes apart.
  mutable Vec2 _anchored{};
  mutable Vec2 _appliedLocal{};
  mutable Vec2 _appliedReference{};
  mutable kb::Rect _appliedParentRect{};
  mutable const Node* _appliedParent = nullptr;
  mutable RectTransform* _parentRect = nullptr;  // found for _parentRectVersion of the structure
  mutable uint64_t _parentRectVersion = 0;
  int _registryIndex = -1;
};

}  // namespace kb
