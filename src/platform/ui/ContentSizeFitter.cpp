/*
 * Sets its rectangle to the minimum or preferred size that LayoutGroup reports for the node, one
 * axis at a time. It stays registered with the layout system until destroyed, and enabling or
 * disabling it marks the layout dirty.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/core/Engine.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutSystem.h"
#include "platform/ui/RectTransform.h"

namespace kb {

void ContentSizeFitter::Awake() { GetEngine().System<LayoutSystem>().Register(this); }
void ContentSizeFitter::OnEnable() { GetEngine().System<LayoutSystem>().MarkDirty(); }
void ContentSizeFitter::OnDisable() { GetEngine().System<LayoutSystem>().MarkDirty(); }
void ContentSizeFitter::OnDestroy() {
  if (auto* ls = GetEngine().FindSystem<LayoutSystem>()) ls->Unregister(this);
}

void ContentSizeFitter::SetLayout(int axis) {
  FitMode mode = axis == 0 ? _horizontal : _vertical;
  // An unconstrained axis keeps the size it has.
  if (mode == FitMode::Unconstrained) return;
  auto* rt = GetNode()->GetComponent<RectTransform>();
  if (!rt) return;
  LayoutSizes s = LayoutGroup::ElementSizes(rt, axis);
  rt->SetSizeWithCurrentAnchors(axis, mode == FitMode::MinSize ? s.min : s.preferred);
}

}  // namespace kb
