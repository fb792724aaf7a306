/*
 * Turns anchors, pivot, size delta and anchored position into the node's local position, and keeps
 * both in step. A setter first calls Validate, which compares the node with the values last
 * applied and takes in a move or re-parent from outside, then changes its field and calls Changed.
 * That writes the node through Apply and, if the rectangle itself changed, passes the change down
 * to the child rectangles.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/ui/LayoutSystem.h"

namespace kb {

// The node's present position is kept and the anchored position derived from it, so adding the
// component moves nothing.
void RectTransform::Awake() {
  Node* n = GetNode();
  kb::Rect pr = ParentRect();
  _appliedParent = n->Parent();
  _appliedParentRect = pr;
  _appliedReference = AnchorReference(pr);
  _appliedLocal = n->LocalPosition();
  _anchored = _appliedLocal - _appliedReference;
  GetEngine().System<LayoutSystem>().Register(this);
}

void RectTransform::OnDestroy() {
  if (auto* ls = GetEngine().FindSystem<LayoutSystem>()) ls->Unregister(this);
}

// The lookup is repeated only when the structure version changes. Only the direct parent counts: a
// plain node in between gives null.
RectTransform* RectTransform::ParentRectTransform() const {
  const uint64_t version = GetEngine().StructureVersion();
  if (version != _parentRectVersion) {
    Node* p = GetNode()->Parent();
    _parentRect = p ? p->GetComponent<RectTransform>() : nullptr;
    _parentRectVersion = version;
  }
  return _parentRect;
}

kb::Rect RectTransform::ParentRect() const {
  RectTransform* p = ParentRectTransform();
  return p ? p->LocalRect() : kb::Rect{};
}

// With anchors 0 to 1 in a parent 400 wide, a delta of -32 gives 368. Stretched rectangles ask
// their parent in turn, up to one with point anchors or no parent rectangle.
Vec2 RectTransform::Size() const {
  if (_anchorMin == _anchorMax) return _sizeDelta;  // no need to ask the parent
  kb::Rect pr = ParentRect();
  return Vec2::Scale({pr.w, pr.h}, _anchorMax - _anchorMin) + _sizeDelta;
}

kb::Rect RectTransform::LocalRect() const {
  Vec2 s = Size();
  return {-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y};
}

Vec2 RectTransform::AnchorReference(const kb::Rect& pr) const {
  Vec2 size{pr.w, pr.h};
  Vec2 lo = pr.Min() + Vec2::Scale(size, _anchorMin);
  Vec2 hi = pr.Min() + Vec2::Scale(size, _anchorMax);
  return lo + Vec2::Scale(hi - lo, _pivot);
}

void RectTransform::Validate() const {
  Node* n = GetNode();
  const Node* parent = n->Parent();
  kb::Rect pr = ParentRect();
  bool parentChanged = parent != _appliedParent;
  bool moved = n->LocalPosition() != _appliedLocal;
  // If only the parent's rectangle changed, the anchored position stays and Apply moves the node
  // to fit.
  if (!parentChanged && !moved && pr == _appliedParentRect) return;
  // A new parent keeps whatever local placement the re-parent gave; a move from outside is a new
  // anchored position against the anchors as they were.
  if (parentChanged)
    _anchored = n->LocalPosition() - AnchorReference(pr);
  else if (moved)
    _anchored = n->LocalPosition() - _appliedReference;
  Apply(pr);
}

// Records all that Validate compares. The stored local position is the value given to the node, so
// this write does not count as an outside move.
void RectTransform::Apply(const kb::Rect& pr) const {
  Node* n = GetNode();
  _appliedReference = AnchorReference(pr);
  _appliedLocal = _appliedReference + _anchored;
  _appliedParentRect = pr;
  _appliedParent = n->Parent();
  n->SetLocalPosition(_appliedLocal);
}

void RectTransform::RefreshChildren() const {
  Node* n = GetNode();
  for (size_t i = 0; i < n->ChildCount(); ++i) {
    Node* c = n->Child(i);
    if (auto* rt = c->GetComponent<RectTransform>()) {
      rt->Validate();
      rt->RefreshChildren();
    }
  }
}

// A pure move leaves the children alone, since their positions are relative to this node.
void RectTransform::Changed(bool ownRectChanged) {
  Apply(ParentRect());
  if (ownRectChanged) RefreshChildren();
}

Vec2 RectTransform::AnchoredPosition() const {
  Validate();
  return _anchored;
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
  Validate();
  _anchored = p;
  Changed(false);
}

void RectTransform::SetAnchorMin(Vec2 a) { SetAnchors(a, _anchorMax); }
void RectTransform::SetAnchorMax(Vec2 a) { SetAnchors(_anchorMin, a); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  // Must come before the change: otherwise Apply would overwrite a move made from outside.
  Validate();
  if (min == _anchorMin && max == _anchorMax) return;
  _anchorMin = min;
  _anchorMax = max;
  Changed(true);
}

// The anchored position is kept, so the rectangle shifts around the node: 100 wide with point
// anchors, pivot 0.5 to 0 turns -50..50 into 0..100.
void RectTransform::SetPivot(Vec2 p) {
  Validate();
  if (p == _pivot) return;
  _pivot = p;
  Changed(true);
}

void RectTransform::SetSizeDelta(Vec2 s) {
  Validate();
  if (s == _sizeDelta) return;
  _sizeDelta = s;
  Changed(true);
}

// Solves Size() for the delta: 300 wanted in a parent 400 wide with anchors 0 to 1 gives -100.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  kb::Rect pr = ParentRect();
  Vec2 ps{pr.w, pr.h};
  Vec2 sd = _sizeDelta;
  if (axis == 0)
    sd.x = size - ps.x * (_anchorMax.x - _anchorMin.x);
  else
    sd.y = size - ps.y * (_anchorMax.y - _anchorMin.y);
  SetSizeDelta(sd);
}

void RectTransform::SetSize(Vec2 size) {
  kb::Rect pr = ParentRect();
  Vec2 ps{pr.w, pr.h};
  SetSizeDelta(size - Vec2::Scale(ps, _anchorMax - _anchorMin));
}

void RectTransform::WorldCorners(Vec2 out[4]) const {
  // Validate may move the node, so it runs before the matrix is read.
  Validate();
  kb::Rect r = LocalRect();
  Affine m = GetNode()->LocalToWorld();
  out[0] = m.Apply({r.x, r.y});
  out[1] = m.Apply({r.x, r.y + r.h});
  out[2] = m.Apply({r.x + r.w, r.y + r.h});
  out[3] = m.Apply({r.x + r.w, r.y});
}

kb::Rect RectTransform::WorldRect() const {
  Vec2 c[4];
  WorldCorners(c);
  Vec2 lo = c[0], hi = c[0];
  for (const Vec2& p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
  Validate();
  Affine m = GetNode()->LocalToWorld();
  if (std::fabs(m.Determinant()) < 1e-12f) return false;  // scaled to nothing
  return LocalRect().Contains(m.Inverse().Apply(world));
}

bool RectTransform::ScreenPointToWorldPoint(Vec2 screenPoint, const Camera* camera, Vec2* world) {
  if (!camera) camera = Camera::Main();
  if (!camera) return false;
  *world = camera->ScreenToWorldPoint(screenPoint);
  return true;
}

bool RectTransform::ScreenPointToLocalPoint(Vec2 screenPoint, const Camera* camera, Vec2* local) const {
  Vec2 world;
  if (!ScreenPointToWorldPoint(screenPoint, camera, &world)) return false;
  Affine m = GetNode()->LocalToWorld();
  // A matrix scaled to nothing has no inverse; the output is then left unwritten.
  if (std::fabs(m.Determinant()) < 1e-12f) return false;
  *local = m.Inverse().Apply(world);
  return true;
}

bool RectTransform::Contains(Vec2 screenPoint, const Camera* camera) const {
  Vec2 world;
  return ScreenPointToWorldPoint(screenPoint, camera, &world) && ContainsWorldPoint(world);
}

}  // namespace kb
