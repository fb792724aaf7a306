#include "platform/ui/LayoutRebuilder.h"

#include "platform/core/Engine.h"
#include "platform/ui/LayoutSystem.h"
#include "platform/ui/RectTransform.h"

namespace kb {

void LayoutRebuilder::ForceRebuild(RectTransform* rect) {
  // One pass lays everything out; it is cheap and keeps nested layouts consistent.
  if (rect) rect->GetEngine().System<LayoutSystem>().RebuildNow();
}

}  // namespace kb
