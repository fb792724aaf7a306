/*
 * Polls Ads::IsLoadReward() each frame and switches the cover only when its active state disagrees
 * with the answer.
 */
#include "ui/Frech.h"

#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "ui/Ads.h"

namespace kb {

Button* Frech::OwnButton() const { return GetNode()->GetComponentInParent<Button>(); }

void Frech::Update() {
  _canClick = Ads::IsLoadReward();
  if (Node* cover = frech.Get(); cover && cover->ActiveSelf() == _canClick) cover->SetActive(!_canClick);
}

}  // namespace kb
