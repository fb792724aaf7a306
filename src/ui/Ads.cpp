/*
 * Counts each show, hide, load and start request, then forwards it to the ad facade if one is
 * alive. Without one, continuations run at once and a reward request is answered as not available.
 */
#include "ui/Ads.h"

#include "services/AdManager.h"
#include "services/AdPacing.h"
#include "services/Toast.h"

namespace kb {

namespace {

Ads::Counts g_counts;
std::string g_lastToast;

}  // namespace

void Ads::ShowBanner() {
  ++g_counts.banner;
  if (AdManager* m = AdManager::Instance()) m->ShowBanner();
}

void Ads::HideBanner() {
  ++g_counts.hideBanner;
  if (AdManager* m = AdManager::Instance()) m->HideBanner();
}

void Ads::ShowIntern(Action internAction) {
  ++g_counts.intern;
  // The action is either moved into the facade or called here, never both.
  if (AdManager* m = AdManager::Instance())
    m->ShowIntern(std::move(internAction));
  else if (internAction)
    internAction();
}

void Ads::RequestReward() {
  ++g_counts.requestReward;
  if (AdManager* m = AdManager::Instance()) m->RequestReward();
}

void Ads::ShowReward(Action rewardAction) {
  ++g_counts.reward;
  if (AdManager* m = AdManager::Instance()) {
    m->ShowReward(std::move(rewardAction));
    return;
  }
  // The reward action is dropped without running, since no reward was earned. The text is kept for
  // LastToast in case no toast is alive.
  g_lastToast = kNotAvailable;
  AdPacing::RewardNotAvailable();
}

bool Ads::IsLoadReward() {
  AdManager* m = AdManager::Instance();
  return m && m->IsLoadReward();
}

void Ads::ShowOpenAds(Action closeAction) {
  ++g_counts.openAds;
  if (AdManager* m = AdManager::Instance())
    m->ShowOpenAds(std::move(closeAction));
  else if (closeAction)
    closeAction();
}

void Ads::InitializeBackEnd(const std::string& mediation) {
  ++g_counts.initBackEnd;
  AdManager::StartBackEnd(mediation);
}

const Ads::Counts& Ads::Requests() { return g_counts; }

const std::string& Ads::LastToast() {
  // A live toast's message wins, even after it has hidden, because the toast keeps its last text.
  if (Toast* t = Toast::instance.Get(); t && !t->Message().empty()) return t->Message();
  return g_lastToast;
}

void Ads::Reset() {
  g_counts = {};
  g_lastToast.clear();
}

}  // namespace kb
