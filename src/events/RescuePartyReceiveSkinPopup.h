#pragma once
// The leaderboard's prize of the rescue party: the top-100 princess skin, given and put on when
// claimed. With no leaderboard service only the debugging tools open it.
#include "platform/core/Object.h"
#include "ui/Popup.h"

namespace kb {

class Label;
class SkeletonGraphic;

class RescuePartyReceiveSkinPopup : public Popup {
 public:
  Ref<Label> skinName;

  static Popup* Create(Node* parent);
  void OnClickClaim();

 protected:
  void BeforeShow() override;
};

}  // namespace kb
