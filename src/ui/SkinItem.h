#pragma once
// One skin of the shop: its look on a small figure, and what the player can do with it: buy it
// for coins (or see the price greyed while it is too dear), watch one ad for it, or, once owned,
// see the tick; the worn skin carries a frame and an "in use" mark.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "record/SkinData.h"

namespace kb {

class Label;
class SkeletonGraphic;
class SkinPopup;

class SkinItem : public Component {
 public:
  Ref<SkeletonGraphic> skeletonGraphic;
  Ref<Node> buttonBuy, buttonDisableBuy, buttonAds;
  Ref<Label> cost, costDisable;
  Ref<Node> dockActive, usedLabel, fx, doneIcon;
  // How a skin that is neither sold nor unlocked by an ad is obtained (daily reward, gift code, event).
  Ref<Label> hint;
  SkinData skinData;
  Ref<SkinPopup> skinPopup;

  static SkinItem* Create(Node* parent, const SkinData& skin, SkinPopup* popup);

  // Recomputes the buttons and markers from the record.
  void ResetItem();
  void OnClick();
  void OnClickButtonBuy();
  void OnClickButtonAds();
  // Puts the skin on.
  void Done();

  bool Owned() const;
  bool IsWornMarked() const;

  static constexpr float kWidth = 290, kHeight = 330;
};

}  // namespace kb
