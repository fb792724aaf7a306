#pragma once
// Offered a few seconds into the hardest levels: a knuckle or a hammer with a power bonus for a
// rewarded ad.
#include <array>

#include "platform/core/Object.h"
#include "ui/Popup.h"

namespace kb {

class Label;

class HardLevelPopup : public Popup {
 public:
  Ref<Label> numberAdd1, numberAdd2;
  // Level as shown to the player, knuckle bonus, hammer bonus.
  const std::array<int, 8> listLevel{10, 12, 19, 25, 31, 33, 43, 59};
  const std::array<int, 8> listDamgeKnuckle{30, 10, 13, 12, 27, 17, 28, 180};
  const std::array<int, 8> listDamgeHammer{35, 15, 17, 18, 32, 13, 32, 178};
  int dameIncreaseKnuckle = 0, dameIncreaseHammer = 0;

  static Popup* Create(Node* parent);

  void OnClickClaimKnuckle();
  void OnClickClaimHammer();
  void OnClickClose();
  // What a claim's reward does (the rewarded ad's completion).
  void GrantKnuckle();
  void GrantHammer();

 protected:
  void OnEnable() override;
};

}  // namespace kb
