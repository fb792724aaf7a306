// The loop with ads that fill (the local ad network): the app-open ad of a second start, the
// interstitial before the next level, the larger reward after a rewarded ad, and a back end named
// by remote settings that arrive after start-up.
#include <fstream>

#include "flow/GameController.h"
#include "flow/Tutorial.h"
#include "platform/ads/HouseAdScreen.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/telemetry/RemoteConfigClient.h"
#include "services/AdMobController.h"
#include "services/MaxController.h"
#include "services/RemoteConfigController.h"
#include "support/GameFixture.h"
#include "ui/Ads.h"
#include "ui/Analytics.h"
#include "ui/ButtonAd.h"
#include "ui/Frech.h"
#include "ui/LuckyBar.h"
#include "ui/PopupController.h"
#include "ui/WinPopup.h"

namespace kb {
namespace {

class AdsFlowTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    FillAds();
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
  FillAds();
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

// The more-coins button shows whether a rewarded ad is ready: dimmed while none is loaded, a
// loading mark while one is requested. A press with none ready says so and pays nothing.
TEST_F(AdsFlowTest, TheRewardButtonShowsWhetherAnAdIsReadyAndAPressWithoutOnePaysNothing) {
  engine->System<LocalAdNetwork>().Config().fill = 0;  // the first loads find no ad
  Boot();
  WinPopup* win = WinLevel();
  ASSERT_TRUE(win);
  Node* button = win->GetNode()->FindDeep("AdsButton");
  ASSERT_TRUE(button);
  Frech* frech = button->FindDeep("AdReady")->GetComponent<Frech>();
  ButtonAd* buttonAd = button->GetComponent<ButtonAd>();
  Node* cover = button->FindDeep("Frech");
  Node* loading = button->FindDeep("AdLoading");
  ASSERT_TRUE(frech && buttonAd && cover && loading);
  Seconds(3);  // the failed load has been retried once and given up
  EXPECT_TRUE(cover->ActiveSelf());
  EXPECT_FALSE(frech->CanClick());
  EXPECT_FALSE(loading->ActiveSelf());

  engine->System<LocalAdNetwork>().Config().fill = 1;
  const int coins = Data::CoinTotal();
  ASSERT_TRUE(PressWhenShown(win, "AdsButton"));
  EXPECT_EQ(Ads::LastToast(), Ads::kNotAvailable);
  EXPECT_EQ(Ad(), nullptr);
  // The press asked for an ad: the button waits for it, then shows it ready.
  EXPECT_TRUE(loading->ActiveSelf() || Ads::IsLoadReward());
  ASSERT_TRUE(StepUntil([] { return Ads::IsLoadReward(); }, 120));
  Steps(1);
  EXPECT_FALSE(cover->ActiveSelf());
  EXPECT_FALSE(loading->ActiveSelf());
  EXPECT_TRUE(frech->CanClick());
  EXPECT_TRUE(buttonAd->CanClick());
  Seconds(3);
  EXPECT_EQ(Data::CoinTotal(), coins);
  EXPECT_EQ(TopIs<WinPopup>(), win);
  EXPECT_EQ(Data::CurrentLevel(), 1);
}

// The fetch ends after the start-up routine has started the first back end (later than 2.5 s):
// the run stays with the started back end, whose callbacks are connected, so every continuation
// runs once; the remote choice is logged and serves from the next start.
TEST_F(AdsFlowTest, ABackEndNamedAfterStartUpServesFromTheNextStartAndEveryContinuationRunsOnce) {
  std::vector<std::string> infos;
  Log::Listener earlier = Log::SetListener([&](LogLevel level, const std::string& line) {
    infos.push_back(line);
    if (earlier) earlier(level, line);
  });
  // The remote configuration's worker finishes each step before the next frame, as on a quick
  // connection; the back end starts 2 s after the catalogue is ready.
  auto untilBackEndStarted = [&] {
    return StepUntil([&] {
      RemoteConfigClient::WaitIdle();
      return (AdMobController::Instance() && AdMobController::Instance()->Started()) ||
             (MaxController::Instance() && MaxController::Instance()->Started());
    }, 600);
  };
  Data::SetCurrentLevel(4);
  Boot();
  ASSERT_TRUE(untilBackEndStarted());
  ASSERT_TRUE(RemoteConfigController::Instance()->IsGetRemoteComplete());
  ASSERT_TRUE(AdMobController::Instance()->Started());
  std::ofstream(Dir().File(RemoteConfigClient::kFileName)) << R"({"vex_mediation":"applovin","vex_rate_level":"99"})";
  RemoteConfigClient& client = RemoteConfigClient::DefaultInstance();
  client.FetchAsync(std::chrono::seconds(0), {});
  RemoteConfigClient::WaitIdle();
  client.ActivateAsync();
  RemoteConfigClient::WaitIdle();
  RemoteConfigController::Instance()->FetchComplete();  // the late fetch
  ASSERT_EQ(UtilsMain::vexMediation, "applovin");

  // Continue: the interstitial shows, and the 50 coins and the next level come once it closes.
  WinPopup* win = WinLevel();
  ASSERT_TRUE(win);
  ASSERT_TRUE(PressWhenShown(win, "ContinueButton"));
  ASSERT_TRUE(StepUntil([&] { return Ad() != nullptr; }, 30));
  ASSERT_TRUE(CloseAd());
  ASSERT_TRUE(UntilPlayable());
  Seconds(2);
  EXPECT_EQ(Data::CoinTotal(), 50);
  EXPECT_EQ(Data::CurrentLevel(), 5);
  EXPECT_FALSE(MaxController::Instance()->Started());
  auto noted = [&] {
    int n = 0;
    for (const auto& l : infos) n += l.find("\"applovin\" takes effect at the next start") != std::string::npos;
    return n;
  };
  EXPECT_EQ(noted(), 1);

  // More coins: the rewarded ad pays the x4 reward once.
  ASSERT_TRUE(PlayLevel());
  ASSERT_TRUE(StepUntil([&] { return (win = TopIs<WinPopup>()) != nullptr; }, 300));
  ASSERT_TRUE(StepUntil([] { return Ads::IsLoadReward(); }, 300));
  win->lucky->SetEnabled(false);
  win->lucky->SetPosition(0);
  Steps(1);
  ASSERT_TRUE(PressWhenShown(win, "AdsButton"));
  ASSERT_TRUE(StepUntil([&] { return Ad() != nullptr; }, 30));
  Seconds(1.2f);
  ASSERT_TRUE(CloseAd());
  ASSERT_TRUE(UntilPlayable());
  Seconds(2);
  EXPECT_EQ(Data::CoinTotal(), 250);
  EXPECT_EQ(Data::CurrentLevel(), 6);

  // Home: one trip to the home screen, with or without an interstitial on the way.
  ASSERT_TRUE(PlayLevel());
  ASSERT_TRUE(StepUntil([&] { return (win = TopIs<WinPopup>()) != nullptr; }, 300));
  ASSERT_TRUE(PressWhenShown(win, "HomeButton"));
  if (StepUntil([&] { return Ad() != nullptr; }, 30)) {
    ASSERT_TRUE(CloseAd());
  }
  ASSERT_TRUE(UntilScene("HomeScene"));
  Seconds(3);
  int homeStarts = 0;
  for (const auto& e : Analytics::Sent()) homeStarts += e.name == "vex_loading_time" && e.Text("to_screen") == "home";
  EXPECT_EQ(homeStarts, 2) << "the first start's and this one";
  EXPECT_EQ(engine->ActiveSceneName(), "HomeScene");
  EXPECT_EQ(Data::CurrentLevel(), 7);
  EXPECT_EQ(noted(), 1);

  // The next start serves the back end the remote settings name.
  Log::SetListener(earlier);
  RestartGame();
  FillAds();
  ASSERT_TRUE(untilBackEndStarted());
  EXPECT_TRUE(MaxController::Instance()->Started());
  EXPECT_FALSE(AdMobController::Instance()->Started());
}

}  // namespace
}  // namespace kb
