#pragma once
// The hero shown in the end-of-level popups: a victory dance or tears.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace kb {

class SkeletonRenderer;

class HeroWinLoseController : public Component {
 public:
  void PlayWin();
  void PlayLose();

  Ref<SkeletonRenderer> character;

 protected:
  void Awake() override;
};

}  // namespace kb
