#include "flow/Tutorial.h"

#include "platform/ads/LocalAdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/input/InputSystem.h"

namespace kb {

void Tutorial::Update() {
  // The tap on an ad's Close button has closed it before this update runs: touches count only
  // from the update after one that saw no ad (the panel's first update included).
  const LocalAdNetwork* ads = GetEngine().FindSystem<LocalAdNetwork>();
  if (ads && ads->IsShowingAd()) {
    _touchesCount = false;
    return;
  }
  if (!_touchesCount) {
    _touchesCount = true;
    return;
  }
  if (GetEngine().System<InputSystem>().PointerWentDown()) GetNode()->SetActive(false);
}

}  // namespace kb
