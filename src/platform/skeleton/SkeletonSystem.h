#pragma once
// Advances every active skeleton view at the animation step of the frame, in creation order:
// time, pose, then their notifications (events, completions, starts and ends).
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Object.h"

namespace kb {

class SkeletonRenderer;

class SkeletonSystem : public EngineSystem {
 public:
  static constexpr FramePhase kPhase = FramePhase::Animation;
  static constexpr int kOrder = 10;
  explicit SkeletonSystem(Engine& engine) : EngineSystem(engine) {}

  void Step() override;
  size_t ViewCount() const { return _views.size(); }

 private:
  // Views sign themselves in.
  friend class SkeletonRenderer;
  void Register(SkeletonRenderer* view);
  std::vector<Ref<SkeletonRenderer>> _views;
};

}  // namespace kb
