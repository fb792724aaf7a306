#pragma once
// The seasonal wheel's skin, won: it is given and put on the hero as the popup opens.
#include "platform/core/Object.h"
#include "ui/Popup.h"

namespace kb {

class Label;
class SkeletonGraphic;

class TGLuckySpinGiftPopup : public Popup {
 public:
  Ref<SkeletonGraphic> hero;
  Ref<Label> skinName;

  static Popup* Create(Node* parent);

 protected:
  void BeforeShow() override;
};

}  // namespace kb
