#pragma once
// A skin preview's separate head: shows the head skin of the skin being picked, or hides itself
// when that skin has none.
#include <memory>

#include "hero/SubjectSkinChange.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace kb {

class SkeletonRenderer;

class FeatureHeadSkin : public Component, public ISkinObserver {
 public:
  virtual void Subscribe(SubjectSkinChange* provider);
  virtual void Unsubscribe();
  void OnCompleted() override {}
  void OnNext(const SkinData& info) override;
  void OnError(const std::string&) override {}

  std::unique_ptr<Unsubscriber> cancellation;
  Ref<SkeletonRenderer> skeleton;
  Ref<SubjectSkinChange> provider;

 protected:
  void OnEnable() override;
  void OnDestroy() override;
};

}  // namespace kb
