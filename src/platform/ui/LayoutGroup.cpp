/*
 * Gives layout groups their shared parts: finding the children, gathering their sizes, placing
 * them and hashing what the result depends on. LayoutSystem calls CalculateLayoutInput and
 * SetLayout on the registered groups, first for x and then for y. ElementSizes reads a nested
 * group's stored totals, so inner groups have to be calculated before the outer ones. HashInputs
 * lets the system skip a pass when its inputs are unchanged.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutSystem.h"
#include "platform/ui/RectTransform.h"

namespace kb {

// The raw bytes are mixed in order, so hashed types should have no padding, whose bytes may differ
// between equal values. Unsigned overflow in the multiplication simply wraps.
void HashMix(uint64_t& h, const void* data, size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) {
    h ^= p[i];
    h *= 1099511628211ull;
  }
}

void LayoutGroup::Awake() { GetEngine().System<LayoutSystem>().Register(this); }
// A disabled group stays registered and is skipped by the system, so the flag is what asks for a
// new pass.
void LayoutGroup::OnEnable() { GetEngine().System<LayoutSystem>().MarkDirty(); }
void LayoutGroup::OnDisable() { GetEngine().System<LayoutSystem>().MarkDirty(); }
void LayoutGroup::OnDestroy() {
  if (auto* ls = GetEngine().FindSystem<LayoutSystem>()) ls->Unregister(this);
}

RectTransform* LayoutGroup::GetRectTransform() const { return GetNode()->GetComponent<RectTransform>(); }

const std::vector<LayoutGroup::Child>& LayoutGroup::Children() const {
  const uint64_t version = GetEngine().StructureVersion();
  // The cached pointers hold as long as the structure version stands still. A later call may
  // refill the same vector, so callers should not keep the reference across structural changes.
  if (version == _childrenVersion) return _children;
  _children.clear();
  Node* n = GetNode();
  for (size_t i = 0; i < n->ChildCount(); ++i) {
    Node* c = n->Child(i);
    if (!c->ActiveSelf() || c->IsDestroying()) continue;
    if (auto* rt = c->GetComponent<RectTransform>()) _children.push_back({rt, c->GetComponent<LayoutElement>()});
  }
  _childrenVersion = version;
  return _children;
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (const Child& c : Children()) {
    // ignoreLayout is a plain field: read it every time.
    if (c.element && c.element->Enabled() && c.element->ignoreLayout) continue;
    out.push_back(c.rect);
  }
  return out;
}

LayoutSizes LayoutGroup::ElementSizes(const RectTransform* rect, int axis) {
  LayoutSizes s;
  Node* n = rect->GetNode();
  // An active nested group takes precedence over an image on the same node.
  if (auto* g = n->GetComponent<LayoutGroup>(); g && g->IsActiveAndEnabled()) {
    s = g->TotalSizes(axis);
  } else if (auto* img = n->GetComponent<Image>(); img && img->Enabled() && !img->GetSprite().Empty()) {
    Vec2 native = img->NativeSize();
    s.preferred = axis == 0 ? native.x : native.y;
  }
  if (auto* le = n->GetComponent<LayoutElement>(); le && le->Enabled()) {
    float mn = axis == 0 ? le->minWidth : le->minHeight;
    float pf = axis == 0 ? le->preferredWidth : le->preferredHeight;
    float fx = axis == 0 ? le->flexibleWidth : le->flexibleHeight;
    // Negative values leave the size found above in place: a 64 wide image with preferredWidth 100
    // and minWidth -1 ends with preferred 100 and min 0.
    if (mn >= 0) s.min = mn;
    if (pf >= 0) s.preferred = pf;
    if (fx >= 0) s.flexible = fx;
  }
  // Preferred is never below the minimum: min 80 with preferred 50 gives 80.
  s.preferred = std::max(s.preferred, s.min);
  return s;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding + (axis == 0 ? _padding.Horizontal() : _padding.Vertical());
  Vec2 size = GetRectTransform()->Size();
  float available = axis == 0 ? size.x : size.y;
  // Example: width 300, padding 10 on both sides and content 180 leave a surplus of 100; centred,
  // the content starts at 10 + 50 = 60. Content that is too large makes the surplus negative, so a
  // centred row sticks out on both sides.
  float surplus = available - required;
  return (axis == 0 ? _padding.left : _padding.top) + surplus * AlignmentOnAxis(_childAlignment, axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float scaleFactor) {
  SetChildAlongAxis(child, axis, pos, axis == 0 ? child->SizeDelta().x : child->SizeDelta().y, scaleFactor);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scaleFactor) {
  child->SetAnchors({0, 1}, {0, 1});
  Vec2 sd = child->SizeDelta();
  (axis == 0 ? sd.x : sd.y) = size;
  child->SetSizeDelta(sd);
  Vec2 ap = child->AnchoredPosition();
  Vec2 pivot = child->Pivot();
  // The anchored position refers to the pivot, while pos is the distance to the child's near edge.
  // Size 100, pivot 0.5 and scale 1 at pos 20 give x = 70. Y points up from the top anchor, so
  // size 40 at pos 10 gives -10 - 20 = -30.
  if (axis == 0)
    ap.x = pos + size * pivot.x * scaleFactor;
  else
    ap.y = -pos - size * (1 - pivot.y) * scaleFactor;
  child->SetAnchoredPosition(ap);
}

// A derived group with settings of its own must mix them in too, or changing them alone will not
// alter the signature.
void LayoutGroup::HashInputs(uint64_t& h) const {
  HashValue(h, this);
  RectTransform* rt = GetRectTransform();
  Vec2 size = rt ? rt->Size() : Vec2{};
  HashValue(h, size);
  HashValue(h, _padding);
  HashValue(h, _childAlignment);
  for (const Child& c : Children()) {
    const LayoutElement* le = c.element && c.element->Enabled() ? c.element : nullptr;
    // Ignored children do not affect the layout, so moving them must not trigger a pass.
    if (le && le->ignoreLayout) continue;
    const RectTransform* child = c.rect;
    HashValue(h, child);
    HashValue(h, child->SizeDelta());
    HashValue(h, child->Pivot());
    HashValue(h, child->AnchorMin());
    HashValue(h, child->AnchorMax());
    HashValue(h, child->GetNode()->LocalScale());
    if (c.element) {
      // Copying into one array hashes just the six floats, without the flag or the rest of the
      // component.
      float v[6] = {c.element->minWidth,      c.element->minHeight,     c.element->preferredWidth,
                    c.element->preferredHeight, c.element->flexibleWidth, c.element->flexibleHeight};
      HashMix(h, v, sizeof v);
    }
  }
}

}  // namespace kb
