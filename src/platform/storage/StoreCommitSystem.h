#pragma once
// Commits the frame's preference writes in one transaction as the frame's last step, so a
// killed process loses at most the frame it was in.
#include "platform/core/EngineSystem.h"

namespace kb {

class StoreCommitSystem : public EngineSystem {
 public:
  static constexpr FramePhase kPhase = FramePhase::FrameEnd;
  static constexpr int kOrder = 10;  // the frame's writes are durable before anything else ends it
  explicit StoreCommitSystem(Engine& engine) : EngineSystem(engine) {}
  void Step() override;
};

}  // namespace kb
