/*
 * Plays the game scene and checks when the win popup's buttons appear, what it pays, the skin
 * offer that can cover it and the weapon claim of the hard-level popup. SetUp loads the scene,
 * waits until it is playable and keeps the popup controller through which the tests show popups.
 * The tests then move the game on by frames or seconds, press buttons by name and read the outcome
 * from the static record in Data and from the popup on top.
 */
#include <limits>
#include "flow/GameController.h"
#include "support/GameFixture.h"
#include "hero/Player.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "record/ResourcesController.h"
#include "ui/Ads.h"
#include "ui/GiftPopup.h"
#include "ui/HardLevelPopup.h"
#include "ui/LuckyBar.h"
#include "ui/PopupController.h"
#include "ui/ProgressGift.h"
#include "ui/WinPopup.h"

namespace kb {
namespace {

class WinPopupTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine->LoadSceneNow("GameScene");
    ASSERT_TRUE(UntilPlayable());
    popups = PopupController::Instance();
  }
  // Takes the popup from the top after one frame, not from Show, so a caller also learns whether
  // the win popup is the one on top.
  WinPopup* ShowWin() {
    popups->Show<WinPopup>();
    Steps(1);
    return TopIs<WinPopup>();
  }
  PopupController* popups = nullptr;
};

TEST_F(WinPopupTest, ButtonsComeInTurnAndThePointerPicksTheReward) {
  WinPopup* win = ShowWin();
  ASSERT_TRUE(win);
  EXPECT_FALSE(win->nextButton->ActiveSelf());
  // The two waits bracket the moment: still hidden after 2.9 s, shown by about 3.1 s. The retry
  // button has to follow within the next half second.
  Seconds(2.9f);
  EXPECT_FALSE(win->nextButton->ActiveSelf());
  Seconds(0.2f);
  EXPECT_TRUE(win->nextButton->ActiveSelf());
  EXPECT_FALSE(win->retryButton->ActiveSelf());
  Seconds(0.5f);
  EXPECT_TRUE(win->retryButton->ActiveSelf());

  // The pointer sweeps the bar; the marker under it sets the reward.
  const float before = win->lucky->Position();
  Steps(5);
  EXPECT_NE(win->lucky->Position(), before);
  EXPECT_NEAR(win->lucky->pointer->LocalPosition().x, win->lucky->Position() * win->lucky->halfWidth, 1e-3f);
  for (auto [at, coins] : std::vector<std::pair<float, int>>{{0.0f, 200}, {0.4f, 150}, {-0.9f, 100}}) {
    win->lucky->SetPosition(at);
    // The bar is disabled so that its sweep cannot carry the pointer off the chosen place before
    // the frame that reads the reward.
    win->lucky->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(win->valueReward, coins) << at;
    win->lucky->SetEnabled(true);
  }
  // Without an ad back end the more-coins button only says so, and the pointer stays stopped.
  win->lucky->SetPosition(0);
  ASSERT_TRUE(PressIn(win, "AdsButton"));
  EXPECT_EQ(Ads::LastToast(), Ads::kNotAvailable);
  const float stopped = win->lucky->Position();
  Steps(10);
  EXPECT_EQ(win->lucky->Position(), stopped);
  EXPECT_EQ(Data::CoinTotal(), 0);
  EXPECT_EQ(win->valueReward, 200);
}

TEST_F(WinPopupTest, ContinuePaysFiftyOnceAndGoesOn) {
  Data::SetCoinTotal(1000);
  WinPopup* win = ShowWin();
  ASSERT_TRUE(PressWhenShown(win, "ContinueButton"));
  ASSERT_TRUE(PressIn(win, "ContinueButton"));
  // At 1.4 s the payout may still be running, so only its bounds hold: more than 1000, at most
  // 1050. The exact sum is checked once the next level is playable.
  Seconds(1.4f);
  EXPECT_GT(Data::CoinTotal(), 1000);
  EXPECT_LE(Data::CoinTotal(), 1050);
  ASSERT_TRUE(UntilPlayable());
  EXPECT_EQ(Data::CoinTotal(), 1050);
  EXPECT_EQ(Top(), nullptr);
}

TEST_F(WinPopupTest, CoinsNearTheLimitStopAtItAndTheRewardIsStillPaid) {
  const int most = std::numeric_limits<int>::max();
  // Only 20 of the 50 coins fit below the limit; adding all 50 would overflow the int.
  Data::SetCoinTotal(most - 20);
  WinPopup* win = ShowWin();
  ASSERT_TRUE(PressWhenShown(win, "ContinueButton"));
  ASSERT_TRUE(PressIn(win, "ContinueButton"));
  EXPECT_EQ(win->PendingCoins(), 20);
  ASSERT_TRUE(UntilPlayable());
  EXPECT_EQ(Data::CoinTotal(), most);
}

TEST_F(WinPopupTest, TheProgressGiftOffersALockedCoinSkinEveryTenth) {
  auto* gift = engine->FindObjectOfType<ProgressGift>(true);
  ASSERT_TRUE(gift);
  Data::SetPercentProgressGift(8);  // one step of 2 before the gift
  ShowWin();
  Seconds(1);
  EXPECT_EQ(gift->Displayed(), 10);
  EXPECT_EQ(gift->GiftState(), "Open");
  // The display keeps showing the full 10 while the stored counter is already back at 0.
  EXPECT_EQ(Data::PercentProgressGift(), 0);
  auto* offer = TopIs<GiftPopup>();
  ASSERT_TRUE(offer);
  ASSERT_TRUE(Data::SkinGift);
  // Copied before the claim, so the later check does not depend on what SkinGift holds by then.
  const std::string id = Data::SkinGift->Id;
  EXPECT_FALSE(Data::IsUnlocked(id));
  ASSERT_TRUE(PressWhenShown(offer, "ClaimButton"));
  EXPECT_TRUE(Data::IsUnlocked(id));
  EXPECT_TRUE(TopIs<WinPopup>());

  // Every coin skin owned: no offer, and the counter still starts again.
  for (const auto* s : ResourcesController::Hero->SkinsCoin()) Data::SetIsUnlocked(s->Id, true);
  popups->DismissAll();
  // 18 + 2 = 20, the next multiple of ten.
  Data::SetPercentProgressGift(18);
  ShowWin();
  EXPECT_TRUE(TopIs<WinPopup>());
  EXPECT_EQ(Data::PercentProgressGift(), 0);
}

TEST_F(WinPopupTest, HardLevelOffersItsWeaponsAndAClaimArmsTheHero) {
  popups->DismissAll();
  Data::SetCurrentLevel(58);  // shown as level 59
  popups->Show<HardLevelPopup>();
  auto* hard = TopIs<HardLevelPopup>();
  ASSERT_TRUE(hard);
  EXPECT_EQ(hard->numberAdd1->Text(), "+180");
  EXPECT_EQ(hard->numberAdd2->Text(), "+178");
  Player* hero = Game()->GetPlayer();
  const int32_t power = hero->damage;
  hard->GrantHammer();
  // The gain equals the second label, +178, added to the damage the hero had before.
  EXPECT_EQ(hero->damage, power + 178);
  EXPECT_EQ(hero->EquipType, ItemType::Hammer);
  EXPECT_EQ(Top(), nullptr);
}

}  // namespace
}  // namespace kb
