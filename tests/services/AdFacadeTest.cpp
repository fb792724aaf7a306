#include "services/ServicesFixture.h"

#include "record/PrefManager.h"
#include "record/TimeUtils.h"

namespace kb::test {
namespace {

class BackEndTest : public ServicesFixture, public ::testing::WithParamInterface<const char*> {};

// Both back ends keep the same pacing contract.
TEST_P(BackEndTest, InterstitialInsideTheIntervalIsSkippedAndEveryContinuationRunsOnce) {
  CreateAdServices();
  StartBackEnd(GetParam());
  AdManager* ads = AdManager::Instance();
  int runs = 0;

  ads->ShowIntern([&] { ++runs; });
  Step(2);
  ASSERT_TRUE(Network().IsShowingAd());
  EXPECT_EQ(Network().ShowingKind(), AdKind::Interstitial);
  EXPECT_TRUE(UtilsMain::pauseGame);
  EXPECT_EQ(runs, 0) << "the continuation waits for the ad to close";
  PressClose();
  EXPECT_EQ(runs, 1);
  EXPECT_GT(TimeUtils::GetActionTime(AdPacing::kTimeToAppearInter), 30000);
  Seconds(0.5f);  // the next interstitial has loaded

  // 29 seconds later: inside the 30-second interval, so nothing shows and the game goes on.
  WallClock::Advance(std::chrono::seconds(29));
  ads->ShowIntern([&] { ++runs; });
  Step(3);
  EXPECT_FALSE(Network().IsShowingAd());
  EXPECT_EQ(runs, 2);

  WallClock::Advance(std::chrono::seconds(2));
  ads->ShowIntern([&] { ++runs; });
  Step(2);
  EXPECT_TRUE(Network().IsShowingAd());
  PressClose();
  Seconds(1);
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(Events("vex_ads_impression").size(), 2u);
}

TEST_P(BackEndTest, NoInterstitialBeforeTheFifthLevel) {
  CreateAdServices();
  StartBackEnd(GetParam());
  int runs = 0;
  for (int level : {0, 1, 2, 3}) {
    Data::SetCurrentLevel(level);
    AdManager::Instance()->ShowIntern([&] { ++runs; });
    Step(2);
    EXPECT_FALSE(Network().IsShowingAd()) << level;
  }
  EXPECT_EQ(runs, 4);
}

TEST_P(BackEndTest, RewardIsGrantedOnlyAfterTheAdWasWatched) {
  int requested = 0, loaded = 0;
  EventController::AdsRewardRequested.Connect([&] { ++requested; });
  EventController::AdsRewardLoaded.Connect([&] { ++loaded; });
  CreateAdServices();
  StartBackEnd(GetParam());
  EXPECT_EQ(requested, 1);
  EXPECT_EQ(loaded, 1);
  AdManager* ads = AdManager::Instance();
  int rewards = 0;
  ASSERT_TRUE(ads->IsLoadReward());

  // Closed before the countdown: no reward, now or later.
  UtilsMain::isShowRewardMoreCoin = true;
  ads->ShowReward([&] { ++rewards; });
  Step(2);
  ASSERT_EQ(Network().ShowingKind(), AdKind::Rewarded);
  PressClose();
  Seconds(2);
  EXPECT_EQ(rewards, 0);

  // Watched to the end: exactly one reward, before the player closes the ad.
  ASSERT_TRUE(ads->IsLoadReward());
  ads->ShowReward([&] { ++rewards; });
  Seconds(1.2f);
  EXPECT_TRUE(Network().IsRewardEarned());
  EXPECT_EQ(rewards, 1);
  PressClose();
  Seconds(1);
  EXPECT_EQ(rewards, 1);

  auto impressions = Events("vex_reward_impression");
  ASSERT_FALSE(impressions.empty());
  EXPECT_EQ(impressions[0].GetString("reward_id"), "more_coin");
  EXPECT_EQ(impressions[0].GetString("screen_name"), "win");
}

TEST_P(BackEndTest, FailedLoadsAreReportedRetriedAndTheRewardNeverRuns) {
  Network().Config().failLoads = 3;  // interstitial, app-open or reward, and the first retry
  Network().Config().errorCode = 3;
  Network().Config().errorMessage = "No fill";
  CreateAdServices();
  StartBackEnd(GetParam());
  auto errors = Events("vex_ads_error_message");
  ASSERT_GE(errors.size(), 2u);
  EXPECT_EQ(errors[0].GetString("ads_error_message"), "No fill");
  EXPECT_EQ(errors[0].Get("ads_error_code").AsInt64(), 3);
  EXPECT_TRUE(errors[0].Get("ads_error_code").IsInteger());
  EXPECT_FALSE(Events("vex_load_ads").empty());

  AdManager* ads = AdManager::Instance();
  int rewards = 0;
  if (!ads->IsLoadReward()) {
    UtilsMain::isShowRewardSkin2 = true;
    ads->ShowReward([&] { ++rewards; });
    EXPECT_FALSE(UtilsMain::isShowRewardSkin2);
    EXPECT_EQ(Toast::instance->Message(), AdPacing::kNotAvailableMessage);
  }
  Seconds(10);  // the retries go through
  EXPECT_EQ(rewards, 0);
  EXPECT_TRUE(ads->IsLoadReward());

  // A show that fails to present still lets the caller go on, once.
  Network().Config().failShow = true;
  int runs = 0;
  ads->ShowIntern([&] { ++runs; });
  Seconds(0.5f);
  EXPECT_FALSE(Network().IsShowingAd());
  EXPECT_EQ(runs, 1);
}

TEST_P(BackEndTest, AppOpenAdFollowsItsOwnInterval) {
  CreateAdServices();
  StartBackEnd(GetParam());
  int closes = 0;
  AdManager::Instance()->ShowOpenAds([&] { ++closes; });
  Step(2);
  ASSERT_EQ(Network().ShowingKind(), AdKind::AppOpen);
  EXPECT_FALSE(UtilsMain::pauseGame);
  PressClose();
  EXPECT_EQ(closes, 1);
  Seconds(0.5f);
  AdManager::Instance()->ShowOpenAds([&] { ++closes; });
  EXPECT_FALSE(Network().IsShowingAd());
  EXPECT_EQ(closes, 2);
  AdManager::Instance()->ShowOpenAds(nullptr);  // no close action is fine
}

INSTANTIATE_TEST_SUITE_P(BothBackEnds, BackEndTest, ::testing::Values("admob", "applovin"));

TEST_F(ServicesFixture, WithNoBackEndContinuationsRunAtOnceAndRewardsShowTheToast) {
  for (bool backEndsPresent : {false, true}) {
    CreateAdServices(backEndsPresent);
    Data::SetCurrentLevel(10);
    AdPacing::StampStartUp();
    AdManager* ads = AdManager::Instance();
    int runs = 0, rewards = 0;
    ads->ShowIntern([&] { ++runs; });
    ads->ShowOpenAds([&] { ++runs; });
    Step(2);
    EXPECT_EQ(runs, 2) << backEndsPresent;
    ads->ShowReward([&] { ++rewards; });
    EXPECT_TRUE(Toast::instance->IsShowing());
    EXPECT_EQ(Toast::instance->Message(), "Ad is not available at the moment");
    EXPECT_FALSE(ads->IsLoadReward());
    ads->RequestReward();
    ads->ShowBanner();
    Seconds(2);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(Network().IsShowingAd());
    engine = std::make_unique<Engine>();
  }
}

TEST_F(ServicesFixture, TheWatchedMarkNeverStartsANavigationTwice) {
  CreateAdServices();
  StartBackEnd("applovin");
  Data::SetCurrentLevel(2);  // no interstitial: the continuation is the one way on
  PrefManager::SetInt(UtilsMain::WATCHED_INTERN_ADS, 1);  // left by an earlier run
  int runs = 0;
  AdManager::Instance()->ShowIntern([&] { ++runs; });
  EXPECT_EQ(runs, 1);  // at once, inside the call
  Step(3);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(PrefManager::GetInt(UtilsMain::WATCHED_INTERN_ADS, 0), 0);
}

struct NameCase {
  const char* mediation;
  const char* unit;
};

class BackEndNameTest : public ServicesFixture, public ::testing::WithParamInterface<NameCase> {
 protected:
  // Shows an interstitial a minute after the last one and returns the unit that served it.
  std::string ServedUnit() {
    WallClock::Advance(std::chrono::seconds(60));
    AdManager::Instance()->ShowIntern(nullptr);
    Step(2);
    PressClose();
    Seconds(0.5f);
    auto shown = Events("vex_ads_impression");
    return shown.empty() ? std::string() : shown.back().GetString("ads_unit_id");
  }
};

// The exact name chooses the back end when it is started; a later change of the setting (remote
// settings arriving late) keeps that back end for the run and says so once.
TEST_P(BackEndNameTest, TheNameAtTheStartChoosesTheBackEndForTheRun) {
  const NameCase c = GetParam();
  CreateAdServices();
  Data::SetCurrentLevel(4);
  AdPacing::StampStartUp();
  UtilsMain::vexMediation = c.mediation;
  AdManager::StartBackEnd(UtilsMain::vexMediation);
  Seconds(0.5f);
  EXPECT_EQ(ServedUnit(), c.unit) << "\"" << c.mediation << "\"";

  const bool second = std::string(c.unit) == "max-inter";
  UtilsMain::vexMediation = second ? "admob" : "applovin";
  EXPECT_EQ(ServedUnit(), c.unit);
  EXPECT_EQ(ServedUnit(), c.unit);
  int noted = 0;
  for (const auto& l : logs) noted += l.find("takes effect at the next start") != std::string::npos;
  EXPECT_EQ(noted, 1);
  // Starting again (the watcher after a network loss) starts the same one.
  AdManager::StartBackEnd(UtilsMain::vexMediation);
  EXPECT_EQ(MaxController::Instance()->Started(), second);
  EXPECT_EQ(AdMobController::Instance()->Started(), !second);
}

INSTANTIATE_TEST_SUITE_P(Names, BackEndNameTest,
                         ::testing::Values(NameCase{"applovin", "max-inter"}, NameCase{"AppLovin", "admob-inter"},
                                           NameCase{"admob", "admob-inter"}, NameCase{"", "admob-inter"},
                                           NameCase{"applovin ", "admob-inter"}));

TEST_F(ServicesFixture, WatcherStartsTheBackEndOnceWhenTheNetworkReturns) {
  NetworkReachability::SetReachable(false);
  CreateAdServices();
  engine->CreateNode("Watcher")->AddComponent<CheckInternet>();
  Seconds(1);
  EXPECT_FALSE(UtilsMain::isHaveInternet);
  EXPECT_FALSE(UtilsMain::isInitAdsCompleted);

  NetworkReachability::SetReachable(true);
  Step();
  NetworkReachability::SetReachable(false);  // a blip before the start has finished
  Step();
  NetworkReachability::SetReachable(true);
  Seconds(1);
  EXPECT_TRUE(UtilsMain::isHaveInternet);
  EXPECT_TRUE(UtilsMain::isInitAdsCompleted);
  EXPECT_EQ(std::count(logs.begin(), logs.end(), "Adapter: kb.ads.HouseAdsAdapter is initialized."), 1);
  EXPECT_TRUE(AdManager::Instance()->IsLoadReward());
}

TEST_F(ServicesFixture, ToastsQueueAndNeverOverlap) {
  CreateAdServices(false);
  Toast* toast = Toast::instance.Get();
  ASSERT_NE(toast, nullptr);
  EXPECT_FALSE(toast->backgroundTransform->ActiveSelf());
  toast->ShowMessage("first", 1.5f);
  toast->ShowMessage("second", 1.5f);
  EXPECT_EQ(toast->Message(), "first");
  EXPECT_TRUE(toast->backgroundTransform->ActiveSelf());
  Seconds(2.4f);
  EXPECT_EQ(toast->Message(), "first");
  Seconds(0.2f);  // 2.5 s after the first: 1.5 s on screen and 1 s of hiding
  EXPECT_EQ(toast->Message(), "second");
  Seconds(3);
  EXPECT_FALSE(toast->IsShowing());
  EXPECT_FALSE(toast->backgroundTransform->ActiveSelf());
}

}  // namespace
}  // namespace kb::test
