/*
 * Finds the scene's host and plays one kept skeleton's death.
 */
#include "enemies/IKrakenHost.h"

#include "platform/core/Engine.h"
#include "platform/skeleton/SkeletonRenderer.h"

namespace kb {

IKrakenHost* IKrakenHost::Find(Engine& engine) { return engine.FindObjectOfType<IKrakenHost>(true); }

void IKrakenHost::RemoveFirst(std::vector<Ref<Node>>& kraken0s) {
  while (!kraken0s.empty()) {
    Ref<Node> first = kraken0s.front();
    // The entry is erased before it is checked, so destroyed ones leave the list and the loop
    // ends.
    kraken0s.erase(kraken0s.begin());
    Node* node = first.Get();
    if (!node) continue;
    if (auto* view = node->GetComponentInChildren<SkeletonRenderer>(true)) view->Player().SetAnimation(0, "Die", false);
    return;
  }
}

}  // namespace kb
