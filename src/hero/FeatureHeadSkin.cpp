#include "hero/FeatureHeadSkin.h"

#include "platform/core/Node.h"
#include "platform/skeleton/SkeletonRenderer.h"

namespace kb {

void FeatureHeadSkin::OnEnable() {
  if (!provider) provider.Reset(GetNode()->GetComponent<SubjectSkinChange>());
  if (SubjectSkinChange* p = provider.Get()) Subscribe(p);
}

// Not unsubscribed when disabled (the source ignores a repeated subscription), but never left
// behind in the source once destroyed.
void FeatureHeadSkin::OnDestroy() { Unsubscribe(); }

void FeatureHeadSkin::Subscribe(SubjectSkinChange* p) {
  if (p) cancellation = p->Subscribe(this);
}

void FeatureHeadSkin::Unsubscribe() {
  if (cancellation) cancellation->Dispose();
}

void FeatureHeadSkin::OnNext(const SkinData& info) {
  SkeletonRenderer* head = skeleton.Get();
  if (!head) return;
  if (info.FeatureHead.empty()) {
    head->GetNode()->SetActive(false);
    return;
  }
  head->GetNode()->SetActive(true);
  head->Player().SetSkin(info.FeatureHead);
  head->Player().SetSlotsToSetupPose();
}

}  // namespace kb
