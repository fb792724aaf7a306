/*
 * Keeps weak entries for the registered views and updates the active ones once per step, each on
 * scaled or unscaled time.
 */
#include "platform/skeleton/SkeletonSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/skeleton/SkeletonRenderer.h"

namespace kb {

void SkeletonSystem::Register(SkeletonRenderer* view) { _views.emplace_back(view); }

void SkeletonSystem::Step() {
  const Clock& clock = GetEngine().Time();
  bool gone = false;
  // Views created by listeners during this step start with the next one.
  const size_t n = _views.size();
  // Goes by index because a listener may register a view, and the growing vector would invalidate
  // iterators.
  for (size_t i = 0; i < n; ++i) {
    SkeletonRenderer* view = _views[i].Get();
    if (!view) {
      gone = true;
      continue;
    }
    if (view->IsDestroying() || !view->IsActiveAndEnabled()) continue;
    view->Player().Update(view->UnscaledTime() ? clock.UnscaledDeltaTime() : clock.DeltaTime());
  }
  // Dead entries go after the loop, so indexes stay valid during it.
  if (gone) std::erase_if(_views, [](const Ref<SkeletonRenderer>& r) { return !r; });
}

}  // namespace kb
