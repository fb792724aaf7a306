/*
 * Moves a content rectangle behind a viewport, measuring in the viewport's local space. A drag
 * notes where the press and the content began and moves the content by the finger's travel;
 * LateUpdate measures the speed meanwhile and lets the content glide on after release. Both pass
 * their step through ClampOffset and then MoveContent. LateUpdate ends by refreshing the clip
 * rectangle and reporting a changed scroll position.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/core/Node.h"
#include "platform/render/Drawable.h"
#include "platform/ui/RectTransform.h"

namespace kb {
namespace {
float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

RectTransform* ScrollRect::Viewport() const {
  RectTransform* v = _viewport.Get();
  return v ? v : GetNode()->GetComponent<RectTransform>();
}

// Boxes the four transformed corners, so rotated or scaled content is covered too. Without content
// or view the box is empty at the origin.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
  RectTransform* content = _content.Get();
  RectTransform* view = Viewport();
  Bounds b;
  if (!content || !view) return b;
  Vec2 corners[4];
  content->WorldCorners(corners);
  Affine toView = view->GetNode()->WorldToLocal();
  b.min = b.max = toView.Apply(corners[0]);
  for (const Vec2& c : corners) {
    Vec2 p = toView.Apply(c);
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  // Content smaller than the view behaves as if it filled the view around its pivot.
  kb::Rect vr = view->LocalRect();
  Vec2 extra = Vec2{vr.w, vr.h} - b.Size();
  Vec2 pivot = content->Pivot();
  for (int axis = 0; axis < 2; ++axis)
    if (At(extra, axis) > 0) {
      // Content 60 high in a view of 100 with pivot 1 gets all 40 extra units below, so clamping
      // holds it to the top edge.
      At(b.min, axis) -= At(extra, axis) * At(pivot, axis);
      At(b.max, axis) += At(extra, axis) * (1 - At(pivot, axis));
    }
  return b;
}

// Returns the correction to add to `delta` so that no gap opens. For a view 0..100 and content
// -20..180, a delta of 30 would put the low edge at 10, so the result is -10. The box is at least
// as large as the view, so the two ends do not both show a gap.
Vec2 ScrollRect::ClampOffset(Vec2 delta) const {
  Vec2 offset{};
  if (movementType == MovementType::Unrestricted || !Viewport()) return offset;
  Bounds b = ContentBounds();
  kb::Rect vr = Viewport()->LocalRect();
  Vec2 vmin = vr.Min(), vmax = vr.Max();
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    float lo = At(b.min, axis) + At(delta, axis), hi = At(b.max, axis) + At(delta, axis);
    float minOffset = At(vmin, axis) - lo, maxOffset = At(vmax, axis) - hi;
    if (minOffset < -0.001f)
      At(offset, axis) = minOffset;
    else if (maxOffset > 0.001f)
      At(offset, axis) = maxOffset;
  }
  return offset;
}

void ScrollRect::MoveContent(Vec2 viewportDelta) {
  RectTransform* content = _content.Get();
  RectTransform* view = Viewport();
  if (!content || !view || viewportDelta.SqrLength() == 0) return;
  Node* parent = content->GetNode()->Parent();
  // The anchored position is in the units of the content's parent, so the step goes from view to
  // world to parent, as a vector without translation.
  Vec2 worldDelta = view->GetNode()->LocalToWorld().ApplyVector(viewportDelta);
  Vec2 local = parent ? parent->WorldToLocal().ApplyVector(worldDelta) : worldDelta;
  content->SetAnchoredPosition(content->AnchoredPosition() + local);
}

void ScrollRect::OnPointerDown(const PointerEventData&) { StopMovement(); }

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
  RectTransform* view = Viewport();
  if (!view || !_content) return;
  // From where the finger went down, so the content stays under it past the drag threshold.
  if (!view->ScreenPointToLocalPoint(e.pressPosition, e.camera, &_pointerStart)) return;
  _dragging = true;
  _velocity = {};
  Bounds b = ContentBounds();
  _contentStart = b.min;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  RectTransform* view = Viewport();
  if (!_dragging || !view) return;
  Vec2 local;
  if (!view->ScreenPointToLocalPoint(e.position, e.camera, &local)) return;
  // The step is the target minus the content's present place, not a sum of finger moves, so
  // clamping builds up no drift. Content starting at -20 with 15 of travel belongs at -5; if it is
  // now at -12, the step is 7.
  Vec2 wanted = local - _pointerStart;
  if (!horizontal) wanted.x = 0;
  if (!vertical) wanted.y = 0;
  // Where the content should be relative to where the drag began, kept inside the view.
  Vec2 delta = _contentStart + wanted - ContentBounds().min;
  delta += ClampOffset(delta);
  MoveContent(delta);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { _dragging = false; }

void ScrollRect::LateUpdate() {
  RectTransform* view = Viewport();
  if (!view || !_content) return;
  float dt = Time().UnscaledDeltaTime();
  Vec2 pos = ContentBounds().min;
  if (!_dragging) {
    // A zero delta finds a gap that already exists, for example after a resize, and closes it in
    // one step.
    Vec2 offset = ClampOffset({});
    Vec2 move = offset;
    for (int axis = 0; axis < 2; ++axis) {
      float& v = At(_velocity, axis);
      if (At(offset, axis) != 0) {
        v = 0;  // against an edge
      } else if (inertia && dt > 0) {
        // The power makes the decay independent of frame rate: at 0.135, a speed of 1000 is about
        // 367 after half a second.
        v *= std::pow(decelerationRate, dt);
        // Decay alone would only approach zero.
        if (std::fabs(v) < 1) v = 0;
        At(move, axis) += v * dt;
      } else {
        v = 0;
      }
    }
    if (!horizontal) move.x = 0;
    if (!vertical) move.y = 0;
    if (move.SqrLength() > 0) {
      // The glide itself may overshoot: with 5 units left and a step of 12, this takes 7 back.
      move += ClampOffset(move);
      MoveContent(move);
    }
  } else if (inertia && dt > 0) {
    Vec2 now = (pos - _lastPosition) / dt;
    // Blending keeps one jerky frame from setting the release speed; frames of 0.1 s or more
    // replace it outright.
    _velocity = Vec2::Lerp(_velocity, now, std::min(1.0f, dt * 10));
  }
  _lastPosition = ContentBounds().min;
  if (auto* clip = view->GetNode()->GetComponent<ClipRect>()) clip->SetLocalRect(view->LocalRect());
  Vec2 normalized{HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
  if (normalized != _lastNormalized) {
    _lastNormalized = normalized;
    onValueChanged.Emit(normalized);
  }
}

// Content 300 wide in a view of 100 has a range of 200; with its left edge 50 beyond the view's,
// the result is 0.25. Content that fits returns 0, which also avoids dividing by zero.
float ScrollRect::Normalized(int axis) const {
  RectTransform* view = Viewport();
  if (!view || !_content) return 0;
  Bounds b = ContentBounds();
  kb::Rect vr = view->LocalRect();
  float range = At(b.Size(), axis) - (axis == 0 ? vr.w : vr.h);
  if (range <= 0.001f) return 0;
  return ((axis == 0 ? vr.x : vr.y) - At(b.min, axis)) / range;
}

void ScrollRect::SetNormalized(int axis, float value) {
  RectTransform* view = Viewport();
  if (!view || !_content) return;
  Bounds b = ContentBounds();
  kb::Rect vr = view->LocalRect();
  float range = At(b.Size(), axis) - (axis == 0 ? vr.w : vr.h);
  if (range <= 0.001f) return;
  // The inverse of Normalized. The velocity is untouched, so a running glide goes on from the new
  // place.
  float wantedMin = (axis == 0 ? vr.x : vr.y) - Clamp01(value) * range;
  Vec2 delta{};
  At(delta, axis) = wantedMin - At(b.min, axis);
  MoveContent(delta);
}

float ScrollRect::HorizontalNormalizedPosition() const { return Normalized(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalized(0, value); }
float ScrollRect::VerticalNormalizedPosition() const { return Normalized(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalized(1, value); }

}  // namespace kb
