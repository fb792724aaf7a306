#include "ui/Ads.h"

#include "platform/core/Log.h"
#include "record/UtilsMain.h"

namespace kb {

namespace {

Ads::Counts g_counts;
std::string g_lastToast;

void Toast(const std::string& message) {
  g_lastToast = message;
  Log::Info("Toast: ", message);
}

void LowerRewardTags() {
  UtilsMain::isShowRewardOpen = UtilsMain::isShowRewardSkin2 = UtilsMain::isShowRewardSkin4 = false;
  UtilsMain::isShowRewardSkin7 = UtilsMain::isShowRewardSkin8 = UtilsMain::isShowRewardSkin12 = false;
  UtilsMain::isShowRewardMoreCoin = false;
}

}  // namespace

void Ads::ShowBanner() { ++g_counts.banner; }
void Ads::HideBanner() { ++g_counts.hideBanner; }

void Ads::ShowIntern(Action internAction) {
  ++g_counts.intern;
  if (internAction) internAction();
}

void Ads::RequestReward() { ++g_counts.requestReward; }

void Ads::ShowReward(Action) {
  ++g_counts.reward;
  LowerRewardTags();
  Toast(kNotAvailable);
}

bool Ads::IsLoadReward() { return false; }

void Ads::ShowOpenAds(Action closeAction) {
  ++g_counts.openAds;
  if (closeAction) closeAction();
}

void Ads::InitializeBackEnd(const std::string& mediation) {
  ++g_counts.initBackEnd;
  Log::Info("No ad back end is built in; \"", mediation, "\" is not started");
}

const Ads::Counts& Ads::Requests() { return g_counts; }
const std::string& Ads::LastToast() { return g_lastToast; }

void Ads::Reset() {
  g_counts = {};
  g_lastToast.clear();
}

}  // namespace kb
