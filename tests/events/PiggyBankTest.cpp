// The piggy bank on the real home screen, through the local ad network: a bank one win short of
// full cannot break, a win fills it, and breaking it for a watched rewarded ad pays exactly the
// capacity in the frame the reward arrives, whatever the number of coins that fly.
#include "events/CoinFlightCounter.h"
#include "events/PiggyBankPopup.h"
#include "flow/HomeController.h"
#include "platform/ads/HouseAdScreen.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "support/GameFixture.h"
#include "ui/Ads.h"
#include "ui/Analytics.h"
#include "ui/CoinGeneration.h"
#include "ui/PopupController.h"
#include "ui/ScaleAnimation.h"
#include "ui/WinPopup.h"

namespace kb {
namespace {

class PiggyBankTest : public test::GameFixture {
 protected:
  // From the loading screen (which starts the ad back end) or the current home screen.
  PiggyBankPopup* OpenBank(bool boot = true) {
    if (boot) Boot();
    EXPECT_TRUE(UntilScene("HomeScene"));
    Seconds(0.5f);
    PopupController* popups = PopupController::Instance();
    EXPECT_TRUE(StepUntil([&] { return !popups->IsLoadingShown() && !popups->GetTopPopup(); }, 180));
    EXPECT_TRUE(Press("PiggyBank"));
    auto* popup = TopIs<PiggyBankPopup>();
    EXPECT_TRUE(popup && StepUntil([&] { return popup->AcceptsTouches(); }, 60));
    return popup;
  }
  static bool Shown(const Ref<Node>& n) { return n && n->ActiveInHierarchy(); }
  static ScaleAnimation* Pulse(Button* b) { return b->GetNode()->GetComponent<ScaleAnimation>(); }
};

TEST_F(PiggyBankTest, NineHundredFiftyCannotBreakAndAWinFillsTheBank) {
  Data::SetCoinPiggyBank(950);
  PiggyBankPopup* popup = OpenBank();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->progressText->Text(), "950/1000");
  EXPECT_FALSE(Shown(popup->rewardButton));
  EXPECT_TRUE(Shown(popup->disableRewardButton));
  EXPECT_TRUE(Shown(popup->pig));
  EXPECT_FALSE(Shown(popup->pig_break));
  HomeController* home = HomeController::Instance();
  EXPECT_FALSE(Pulse(home->buttonStart.Get())->IsLoop());  // the start button rests meanwhile
  EXPECT_EQ(Analytics::Sent().back().Text("content_id"), "picky_bank");
  ASSERT_TRUE(PressIn(popup, "CloseButton"));
  EXPECT_TRUE(Pulse(home->buttonStart.Get())->IsLoop());

  StartFromHome();
  UtilsMain::vexLevelRate = 99;
  ASSERT_TRUE(PlayLevel());
  ASSERT_TRUE(StepUntil([&] { return TopIs<WinPopup>() != nullptr; }, 300));
  EXPECT_EQ(Data::CoinPiggyBank(), 1000);
  ASSERT_TRUE(PressWhenShown(TopIs<WinPopup>(), "HomeButton"));
  popup = OpenBank(false);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->progressText->Text(), "1000/1000");
  EXPECT_TRUE(Shown(popup->rewardButton));
  EXPECT_FALSE(Shown(popup->disableRewardButton));
}

TEST_F(PiggyBankTest, BreakingForAWatchedAdPaysExactlyTheCapacityAtOnce) {
  FillAds();
  Data::SetCoinPiggyBank(1000);
  Data::SetCoinTotal(35);
  PiggyBankPopup* popup = OpenBank();
  ASSERT_TRUE(popup);
  popup->coinGeneration->SetNumberCoin(7);
  ASSERT_TRUE(StepUntil([] { return Ads::IsLoadReward(); }, 120));
  ASSERT_TRUE(PressIn(popup, "BreakButton"));
  EXPECT_TRUE(UtilsMain::isShowRewardOpen);
  ASSERT_TRUE(StepUntil([&] { return Ad() != nullptr; }, 60));
  EXPECT_EQ(Data::CoinTotal(), 35);  // nothing before the ad was watched
  ASSERT_TRUE(StepUntil(
      [&] { return Ad() && Ad()->CloseButton() && Ad()->CloseButton()->IsInteractable() && Data::CoinPiggyBank() == 0; },
      180));
  // Paid in the same frame as the bank was emptied, before any coin arrived.
  EXPECT_EQ(Data::CoinTotal(), 1035);
  EXPECT_TRUE(Shown(popup->pig_break));
  EXPECT_FALSE(Shown(popup->pig));
  EXPECT_EQ(popup->progressText->Text(), "0/1000");
  EXPECT_TRUE(Shown(popup->disableRewardButton));
  EXPECT_EQ(HomeController::Instance()->progressPickyText->Text(), "0/1000");
  EXPECT_EQ(HomeController::Instance()->PiggyState(), "Default");
  ASSERT_TRUE(Press(HouseAdScreen::kCloseButtonName, Ad()->GetNode()));
  ASSERT_TRUE(StepUntil([&] { return !popup->coinGeneration->IsFlying(); }, 300));
  EXPECT_EQ(Data::CoinTotal(), 1035);
  EXPECT_EQ(popup->coinCounter->Shown(), 1035);
  popup->BreakBank();  // a reward reported twice
  EXPECT_EQ(Data::CoinTotal(), 1035);

  auto find = [](const std::string& name) -> const Analytics::Event* {
    for (const auto& e : Analytics::Sent())
      if (e.name == name && e.Text("screen_name") == "picky_bank") return &e;
    return nullptr;
  };
  const Analytics::Event* click = find("vex_reward_click");
  ASSERT_TRUE(click);
  EXPECT_EQ(click->Text("reward_id"), "open");
  const Analytics::Event* select = find("vex_select_content_out_game");
  ASSERT_TRUE(select);
  EXPECT_EQ(select->Text("content_id"), "open");
  EXPECT_EQ(select->Text("level_name"), "level_1");
  const Analytics::Event* complete = find("vex_reward_complete");
  ASSERT_TRUE(complete);
  EXPECT_EQ(complete->Text("reward_id"), "open");
  const Analytics::Event* earn = find("vex_earn_virtual_currency");
  ASSERT_TRUE(earn);
  EXPECT_EQ(earn->Text("level_name"), "null");
  EXPECT_EQ(earn->Text("earn_position"), "open");
  EXPECT_EQ(earn->Text("value"), "1000");
}

TEST_F(PiggyBankTest, NoAdLeavesTheBankFull) {
  Data::SetCoinPiggyBank(1000);
  PiggyBankPopup* popup = OpenBank();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(PressIn(popup, "BreakButton"));
  Seconds(1);
  EXPECT_EQ(Ads::LastToast(), Ads::kNotAvailable);
  EXPECT_EQ(Data::CoinPiggyBank(), 1000);
  EXPECT_EQ(Data::CoinTotal(), 0);
}

}  // namespace
}  // namespace kb
