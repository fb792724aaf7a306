/*
 * Tracks the rectangles, groups, fitters and canvases, and brings the layout up to date in Step.
 * Canvases are placed first, then rectangles are validated, and a rebuild follows if _dirty is set
 * or the signature of the layout inputs has changed. RebuildNow takes the same route but includes
 * hidden rectangles and rebuilds regardless. The lists hold plain pointers, so objects must
 * unregister before they are destroyed.
 */
#include "platform/ui/LayoutSystem.h"

#include <algorithm>
#include <map>

#include "platform/core/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace kb {
namespace {
template <class T>
void EraseValue(std::vector<T*>& v, T* x) {
  // The remaining entries keep their order, which feeds the signature and settles ties in Rebuild.
  v.erase(std::remove(v.begin(), v.end(), x), v.end());
}
}  // namespace

void LayoutSystem::Register(RectTransform* rt) {
  rt->_registryIndex = static_cast<int>(_rects.size());
  _rects.push_back(rt);
}

void LayoutSystem::Unregister(RectTransform* rt) {
  int i = rt->_registryIndex;
  // A rectangle that is not listed, or was already removed, is ignored.
  if (i < 0 || i >= static_cast<int>(_rects.size()) || _rects[i] != rt) return;
  // The last rectangle moves into the gap, which avoids a search but does not keep the order. If
  // rt is itself the last one, its index is rewritten here, so the reset to -1 has to come
  // afterwards.
  _rects[i] = _rects.back();
  _rects[i]->_registryIndex = i;
  _rects.pop_back();
  rt->_registryIndex = -1;
}

void LayoutSystem::Register(LayoutGroup* g) {
  _groups.push_back(g);
  _dirty = true;
}
void LayoutSystem::Unregister(LayoutGroup* g) {
  EraseValue(_groups, g);
  _dirty = true;
}
void LayoutSystem::Register(ContentSizeFitter* f) {
  _fitters.push_back(f);
  _dirty = true;
}
void LayoutSystem::Unregister(ContentSizeFitter* f) {
  EraseValue(_fitters, f);
  _dirty = true;
}
void LayoutSystem::Register(Canvas* c) { _canvases.push_back(c); }
void LayoutSystem::Unregister(Canvas* c) { EraseValue(_canvases, c); }

void LayoutSystem::PlaceCanvases() {
  for (Canvas* c : _canvases)
    if (c->IsActiveAndEnabled()) c->UpdatePlacement();
}

uint64_t LayoutSystem::Signature() const {
  uint64_t h = 1469598103934665603ull;
  // Inactive groups and fitters are left out, so switching one on or off changes the signature.
  for (LayoutGroup* g : _groups)
    if (g->IsActiveAndEnabled()) g->HashInputs(h);
  for (ContentSizeFitter* f : _fitters) {
    if (!f->IsActiveAndEnabled()) continue;
    HashValue(h, f);
    HashValue(h, f->HorizontalFit());
    HashValue(h, f->VerticalFit());
  }
  return h;
}

void LayoutSystem::Rebuild() {
  struct Item {
    Node* node;
    int depth;
    size_t order;
    LayoutGroup* group = nullptr;
    ContentSizeFitter* fitter = nullptr;
  };
  std::vector<Item> items;
  std::map<Node*, size_t> index;
  // A group and a fitter on one node share an item. The returned reference is for immediate use,
  // since the next call may reallocate items.
  auto itemFor = [&](Node* n) -> Item& {
    auto [it, added] = index.try_emplace(n, items.size());
    if (added) {
      int depth = 0;
      for (Node* p = n->Parent(); p; p = p->Parent()) ++depth;
      items.push_back({n, depth, items.size()});
    }
    return items[it->second];
  };
  for (LayoutGroup* g : _groups)
    if (g->IsActiveAndEnabled() && g->GetRectTransform()) itemFor(g->GetNode()).group = g;
  for (ContentSizeFitter* f : _fitters)
    if (f->IsActiveAndEnabled()) itemFor(f->GetNode()).fitter = f;
  // Parents come before their children, and order settles ties because std::sort is not stable.
  // Sorting outdates the positions in index, so itemFor must not be called after this.
  std::sort(items.begin(), items.end(),
            [](const Item& a, const Item& b) { return a.depth != b.depth ? a.depth < b.depth : a.order < b.order; });
  // X is finished before y starts, so heights can depend on the widths just set.
  for (int axis = 0; axis < 2; ++axis) {
    // Running backwards visits children before parents, so nested totals are ready when the outer
    // group reads them.
    for (size_t i = items.size(); i-- > 0;)
      if (items[i].group) items[i].group->CalculateLayoutInput(axis);
    // Running forwards, a parent sizes its children before they lay out their own. The fitter goes
    // first because it may change the rectangle its group fills.
    for (Item& it : items) {
      if (it.fitter) it.fitter->SetLayout(axis);
      if (it.group) it.group->SetLayout(axis);
    }
  }
  ++_rebuilds;
}

void LayoutSystem::Step() {
  PlaceCanvases();
  // Only what is shown: the popups made once and kept hidden hold most of the rectangles, and a
  // hidden one catches up when it is shown again, or when anything asks for its placement.
  for (size_t i = 0; i < _rects.size(); ++i)
    if (_rects[i]->IsEffectivelyActive()) _rects[i]->Validate();
  uint64_t sig = Signature();
  if (!_dirty && sig == _signature) return;
  Rebuild();
  // The pass itself writes anchors and sizes that are hashed, so the signature is taken again.
  // Storing sig instead could make the next step see a change and rebuild needlessly.
  _signature = Signature();
  _dirty = false;
}

void LayoutSystem::RebuildNow() {
  PlaceCanvases();
  for (size_t i = 0; i < _rects.size(); ++i) _rects[i]->Validate();
  Rebuild();
  _signature = Signature();
  _dirty = false;
}

}  // namespace kb
