#pragma once
// A scroll view: dragging inside the viewport moves the content; let go, it glides on and slows
// down (inertia); with Clamped movement the content never leaves a gap at the viewport's edges.
// A button inside passes drags on to the scroll view, and a press that turns into a drag does not
// click the button.
#include "platform/core/Object.h"
#include "platform/core/Signal.h"
#include "platform/input/PointerHandler.h"
#include "platform/core/Component.h"

namespace kb {

class RectTransform;

class ScrollRect : public Component, public PointerHandler {
 public:
  enum class MovementType { Unrestricted, Clamped };

  ScrollRect() : PointerHandler(kDragEvents | kDown) {}

  RectTransform* Content() const { return _content.Get(); }
  void SetContent(RectTransform* content) { _content.Reset(content); }
  // The visible area; the scroll view's own rectangle when not set.
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport) { _viewport.Reset(viewport); }

  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Clamped;
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed kept after one second

  Vec2 Velocity() const { return _velocity; }
  void SetVelocity(Vec2 v) { _velocity = v; }
  void StopMovement() { _velocity = {}; }
  bool IsDragging() const { return _dragging; }

  // 0 at the left (bottom) end, 1 at the right (top) end.
  float HorizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value);
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value);

  Signal<Vec2> onValueChanged;

  void OnPointerDown(const PointerEventData& e) override;
  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;

 protected:
  void LateUpdate() override;

 private:
  struct Bounds {
    Vec2 min, max;
    Vec2 Size() const { return max - min; }
  };
  Bounds ContentBounds() const;  // in the viewport's space, grown to the view when smaller
  Vec2 ClampOffset(Vec2 delta) const;
  void MoveContent(Vec2 viewportDelta);
  void SetNormalized(int axis, float value);
  float Normalized(int axis) const;

  Ref<RectTransform> _content;
  Ref<RectTransform> _viewport;
  Vec2 _velocity{};
  bool _dragging = false;
  Vec2 _pointerStart{};
  Vec2 _contentStart{};
  Vec2 _lastPosition{};
  Vec2 _lastNormalized{-1, -1};
};

}  // namespace kb
