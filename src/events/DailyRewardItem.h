#pragma once
// One day of the daily-reward week: its coins or its skin, and whether it was claimed, is
// today's reward or is still to come. Today's cell carries its own claim button.
#include <string>

#include "events/DailyRewardType.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace kb {

class DailyRewardPopup;
class Image;
class Label;
class SkeletonGraphic;
struct SkinData;

class DailyRewardItem : public Component {
 public:
  Ref<Label> dayText, coinText, skinName;
  Ref<Node> coinIcon, doneIcon, claimButton, claimPendingButton, claimDisableButton;
  Ref<SkeletonGraphic> hero;
  Ref<Image> background;
  // The card's looks (claimed or to come, and today's).
  Color spriteCoinClaimed = Color::Hex(0xf3e3c6), spriteCoinCurrent = Color::Hex(0xffd55c);

  int day = 0, coin = 0, dayTotal = 0;
  bool isDayLoop = false;
  DailyRewardPopup* dailyRewardPopup = nullptr;
  const SkinData* skinData = nullptr;
  DailyRewardType dailyRewardType = DailyRewardType::NotClaimed;

  // A cell of this size under `parent`; the seventh day's cell is the wide one.
  static DailyRewardItem* Create(Node* parent, const std::string& name, Vec2 size, Vec2 anchoredPosition, bool wide);

  void Init(int day, int coin, int dayTotal, bool isDayLoop, DailyRewardPopup* popup);
  void Reset();
  void OnClickClaim();
  std::string DailyRewardTypeOfItem() const { return DailyRewardTypeName(dailyRewardType); }

  bool isDay7() const { return day % 7 == 6; }
  bool isSkin() const;
  bool isUnlocked() const;
  void SetIsUnlocked(bool v) const;
  int Day() const { return day; }

 private:
  void CheckDailyCoin();
  void CheckDailySkin();
};

}  // namespace kb
