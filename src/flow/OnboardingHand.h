#pragma once
// The looping hand-and-arrows drag hint on its own: no rounds, no done flag. It starts where it
// was placed, presses, drags to EndObject, goes back to StartObject and does it again, for as long
// as it is shown (a round panel of Onboarding may carry one).
#include <memory>

#include "flow/OnboardingHandLoop.h"
#include "platform/core/Component.h"

namespace kb {

class SkeletonData;

class OnboardingHand : public Component {
 public:
  OnboardingHandLoop hand{*this};

  std::shared_ptr<const SkeletonData> SkeletonDataAsset() const { return hand.skeletonDataAsset; }

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool _created = false;
};

}  // namespace kb
