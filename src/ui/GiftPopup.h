#pragma once
// Offers the skin the progress gift picked (Data::SkinGift): the hero wears it, and the claim
// button gives it to the player.
#include "platform/core/Object.h"
#include "ui/Popup.h"

namespace kb {

class Label;
class SkeletonGraphic;

class GiftPopup : public Popup {
 public:
  Ref<SkeletonGraphic> hero;
  Ref<Label> skinName;

  static Popup* Create(Node* parent);
  void OnClickClaim();

 protected:
  void BeforeShow() override;
};

}  // namespace kb
