#pragma once
// Spins its object round and round, a full turn every tenth of a second (a loading wheel).
#include "platform/core/Component.h"

namespace kb {

class TurnAroundAnimation : public Component {
 public:
  static constexpr float kTurnSeconds = 0.1f;

 protected:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace kb
