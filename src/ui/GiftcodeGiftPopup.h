#pragma once
// The skin a right gift code gives: shown on the hero, claimed and put on with one tap.
#include <optional>

#include "platform/core/Object.h"
#include "record/SkinData.h"
#include "ui/Popup.h"

namespace kb {

class SkeletonGraphic;

class GiftcodeGiftPopup : public Popup {
 public:
  Ref<SkeletonGraphic> hero;
  std::optional<SkinData> skinData;

  static Popup* Create(Node* parent);

  void OnClickClaimButton();

 protected:
  void BeforeShow() override;
};

}  // namespace kb
