// The loop with ads that fill (the local ad network): the app-open ad of a second start, the
// interstitial before the next level, and the larger reward after a rewarded ad.
#include "flow/GameController.h"
#include "flow/Tutorial.h"
#include "platform/ads/HouseAdScreen.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/ui/Button.h"
#include "services/RemoteConfigController.h"
#include "support/GameFixture.h"
#include "ui/Ads.h"
#include "ui/LuckyBar.h"
#include "ui/PopupController.h"
#include "ui/WinPopup.h"

namespace kb {
namespace {

class AdsFlowTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Fill();
  }
  void Fill() {
    AdNetworkConfig& c = engine->System<LocalAdNetwork>().Config();
    c.fill = 1;
    c.latency = 0.1;
    c.initLatency = 0.1;
    c.rewardSeconds = 1;
  }
  HouseAdScreen* Ad() const { return engine->FindObjectOfType<HouseAdScreen>(); }
  // Waits for the house ad's Close button and presses it.
  bool CloseAd(float seconds = 5) {
    bool ready = StepUntil(
        [&] {
          HouseAdScreen* ad = Ad();
          return ad && ad->CloseButton() && ad->CloseButton()->GetNode()->ActiveInHierarchy() &&
                 ad->CloseButton()->IsInteractable();
        },
        static_cast<int>(seconds * 60));
    return ready && Press(HouseAdScreen::kCloseButtonName, Ad()->GetNode());
  }
  WinPopup* WinLevel() {
    StartFromHome();
    // Remote settings have arrived; no rate popup in the way of these cases.
    UtilsMain::vexLevelRate = 99;
    EXPECT_TRUE(PlayLevel());
    EXPECT_TRUE(StepUntil([&] { return TopIs<WinPopup>() != nullptr; }, 300));
    return TopIs<WinPopup>();
  }
};

TEST_F(AdsFlowTest, TheSecondStartShowsAnAppOpenAdAndHomeOpensWhenItCloses) {
  Boot();
  ASSERT_TRUE(UntilScene("HomeScene"));
  EXPECT_EQ(Ads::Requests().openAds, 0);
  RestartGame();
  Fill();
  Seconds(6.2f);
  EXPECT_EQ(Ads::Requests().openAds, 1);
  ASSERT_TRUE(StepUntil([&] { return Ad() != nullptr; }, 30));
  Seconds(1);
  EXPECT_EQ(engine->ActiveSceneName(), "LoadingScene");  // home waits for the ad
  ASSERT_TRUE(CloseAd());
  ASSERT_TRUE(UntilScene("HomeScene", 2));
}

TEST_F(AdsFlowTest, FromTheFifthLevelContinueGoesThroughAnInterstitial) {
  Data::SetCurrentLevel(4);
  Boot();
  WinPopup* win = WinLevel();
  ASSERT_TRUE(win);
  ASSERT_TRUE(PressWhenShown(win, "ContinueButton"));
  ASSERT_TRUE(StepUntil([&] { return Ad() != nullptr; }, 30));
  Seconds(2);
  EXPECT_EQ(Data::CoinTotal(), 0);  // nothing before the ad is closed
  ASSERT_TRUE(CloseAd());
  ASSERT_TRUE(UntilPlayable());
  EXPECT_EQ(Data::CoinTotal(), 50);
  EXPECT_EQ(Data::CurrentLevel(), 5);
}

TEST_F(AdsFlowTest, AWatchedRewardPaysTheMultiplierUnderThePointer) {
  Boot();
  WinPopup* win = WinLevel();
  ASSERT_TRUE(win);
  ASSERT_TRUE(StepUntil([] { return Ads::IsLoadReward(); }, 300));
  win->lucky->SetEnabled(false);
  win->lucky->SetPosition(0);  // the x4 zone
  Steps(1);
  ASSERT_TRUE(PressWhenShown(win, "AdsButton"));
  ASSERT_TRUE(StepUntil([&] { return Ad() != nullptr; }, 30));
  Seconds(1.2f);  // watched to the end
  ASSERT_TRUE(CloseAd());
  ASSERT_TRUE(UntilPlayable());
  EXPECT_EQ(Data::CoinTotal(), 200);
  EXPECT_EQ(Data::CurrentLevel(), 1);
}

// The claim's ad covers the screen while the next level loads: its tip is still there, to be
// read, once the ad is closed (the touch that closes the ad is not the one that dismisses it).
TEST_F(AdsFlowTest, TheNextLevelsTipWaitsForTheClaimsAdToClose) {
  Data::SetCurrentLevel(2);  // the next level, the fourth, opens with a tip
  Boot();
  WinPopup* win = WinLevel();
  ASSERT_TRUE(win);
  ASSERT_TRUE(StepUntil([] { return Ads::IsLoadReward(); }, 300));
  ASSERT_TRUE(PressWhenShown(win, "AdsButton"));
  ASSERT_TRUE(StepUntil([&] { return Ad() != nullptr; }, 30));
  Seconds(1.2f);
  ASSERT_TRUE(StepUntil([&] { return engine->FindObjectOfType<Tutorial>() != nullptr; }, 300));
  Seconds(0.5f);  // the player reads the ad a moment before closing it
  ASSERT_TRUE(CloseAd());
  ASSERT_TRUE(UntilPlayable());
  Tutorial* tip = engine->FindObjectOfType<Tutorial>();
  ASSERT_TRUE(tip);
  EXPECT_TRUE(tip->GetNode()->ActiveInHierarchy());
  EXPECT_EQ(Data::CurrentLevel(), 3);
}

}  // namespace
}  // namespace kb
