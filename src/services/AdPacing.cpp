/*
 * Weighs stored time stamps, the level counter and the shared UtilsMain flags to say whether an ad
 * may appear. Interstitials and app-open ads share one interval length but count it from separate
 * stamps.
 */
#include "services/AdPacing.h"

#include "platform/l10n/Localization.h"
#include "record/Data.h"
#include "record/TimeUtils.h"
#include "record/UtilsMain.h"
#include "services/Toast.h"

namespace kb {

bool AdPacing::IntervalPassed(const std::string& stamp) {
  // timeAppearInter is in milliseconds and the delta in seconds: 30000 needs a delta of at least
  // 30, and exactly 30 passes.
  return TimeUtils::GetActionDeltaTime(stamp) >= UtilsMain::timeAppearInter / 1000.0;
}

bool AdPacing::AdsUsable() { return UtilsMain::isInitAdsCompleted && UtilsMain::isHaveInternet; }

bool AdPacing::IsInterDue() {
  // A counter of 4 is the fifth level.
  return AdsUsable() && Data::CurrentLevel() >= kFirstLevelWithInterstitials && IntervalPassed(kTimeToAppearInter);
}

bool AdPacing::IsOpenDue() { return IntervalPassed(kTimeToAppearOpen); }

void AdPacing::StampStartUp() {
  TimeUtils::SetActionTime(kTimeToAppearInter, UtilsMain::timeAppearInter);
  TimeUtils::SetActionTime(kTimeToAppearOpen, UtilsMain::timeAppearInter);
}

void AdPacing::LowerRewardTags() {
  UtilsMain::isShowRewardOpen = UtilsMain::isShowRewardSkin2 = UtilsMain::isShowRewardSkin4 = false;
  UtilsMain::isShowRewardSkin7 = UtilsMain::isShowRewardSkin8 = UtilsMain::isShowRewardSkin12 = false;
  UtilsMain::isShowRewardMoreCoin = false;
}

void AdPacing::RewardNotAvailable() {
  Toast::Show(Localization::Term(kNotAvailableTerm), kNotAvailableSeconds);
  LowerRewardTags();
}

}  // namespace kb
