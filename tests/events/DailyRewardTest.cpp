// The daily reward on the real home screen and store, with the clock held still and moved by
// whole days: the week shown, claims paid once and at the tap, skin days, the loop week, the
// clock moved back, and the popup opening by itself once a day.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "events/ButtonNoti.h"
#include "events/CoinFlightCounter.h"
#include "events/DailyRewardItem.h"
#include "events/DailyRewardPopup.h"
#include "flow/GameScenes.h"
#include "platform/core/Engine.h"
#include "platform/core/Paths.h"
#include "platform/json/Json.h"
#include "platform/l10n/Localization.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/storage/SqlitePreferenceStore.h"
#include "platform/systems/GameSystems.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "record/Constants.h"
#include "record/DailyRewardResources.h"
#include "support/GameFixture.h"
#include "ui/CoinGeneration.h"
#include "ui/PopupController.h"
#include "ui/UiStyle.h"

namespace kb {
namespace {

using namespace std::chrono_literals;

// Holds the clock still and gives the tests short ways to reach the popup and move on a day. Day
// numbers count from 0 throughout, so cell 0 holds day 0 and is labelled "Day 1".
class DailyRewardTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Set after the base set-up but before a screen loads, so the first visit to the home screen
    // falls on day 0.
    WallClock::SetFixed(std::chrono::sys_days{std::chrono::year{2026} / 3 / 10} + 10h);
  }
  void Home() {
    engine->LoadSceneNow("HomeScene");
    Seconds(0.5f);  // the screen fades in
  }
  // Home may already have opened the popup by itself, so the button is pressed only if it is not
  // on top. The wait matters because a press during the opening could go unheeded. The result is
  // null if nothing opened, so callers check it first.
  DailyRewardPopup* Open() {
    if (!TopIs<DailyRewardPopup>()) {
      EXPECT_TRUE(Press("DailyButton"));
    }
    auto* popup = TopIs<DailyRewardPopup>();
    EXPECT_TRUE(popup && StepUntil([&] { return popup->AcceptsTouches(); }, 60));
    return popup;
  }
  static DailyRewardItem* Cell(DailyRewardPopup* p, size_t i) { return p->dailyRewardItems.at(i).Get(); }
  // A node under a hidden parent counts as hidden, and so does an empty reference.
  static bool Shown(const Ref<Node>& n) { return n && n->ActiveInHierarchy(); }
  // At 60 steps a second, 70 steps last a little over one second, enough for at least one look at
  // the new day.
  void NextDay() {
    WallClock::Advance(std::chrono::hours(24));
    Steps(70);  // the badges look at the day once a second
  }
};

TEST_F(DailyRewardTest, AFreshInstallShowsTheFirstWeekAndPaysDayOneOnceAtTheTap) {
  Home();
  EXPECT_EQ(Top(), nullptr);  // the very first visit is the tutorial's
  ButtonNoti* badge = engine->FindNode("DailyButton")->GetComponent<ButtonNoti>();
  EXPECT_TRUE(badge->IsShown());
  DailyRewardPopup* popup = Open();
  ASSERT_TRUE(popup);
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(Cell(popup, i)->day, static_cast<int>(i));
  EXPECT_EQ(Cell(popup, 0)->DailyRewardTypeOfItem(), "Current");
  EXPECT_EQ(Cell(popup, 1)->DailyRewardTypeOfItem(), "NotClaimed");
  EXPECT_EQ(Cell(popup, 0)->dayText->Text(), "Day 1");
  // The seventh label breaks over two lines, unlike the others.
  EXPECT_EQ(Cell(popup, 6)->dayText->Text(), "Day\n7");
  EXPECT_TRUE(Shown(Cell(popup, 0)->claimButton));
  EXPECT_TRUE(Shown(popup->ClaimButton));
  EXPECT_TRUE(Shown(popup->x5Button));
  // The x5 button offers twice the day's coins, whatever its name says.
  EXPECT_EQ(popup->x5Text->Text(), std::to_string(2 * DailyRewardResources::Instance()->CoinOfDay(0)));

  const int pay = DailyRewardResources::Instance()->CoinOfDay(0);
  ASSERT_TRUE(PressIn(popup, "ClaimButton"));
  // Everything is stored at the tap; the coins are still on their way.
  EXPECT_EQ(Data::CoinTotal(), pay);
  EXPECT_EQ(Data::DailyRewardCurrent(), 1);
  // 0 is a real day here, the first one; a reward never claimed is stored as -1.
  EXPECT_EQ(Data::LastDayClaimedReward(), 0);
  EXPECT_TRUE(Data::IsUnlocked(Data::DailyRewardKey(0)));
  EXPECT_TRUE(popup->coinGeneration->IsFlying());
  EXPECT_LT(popup->coinCounter->Shown(), pay);
  EXPECT_FALSE(badge->IsShown());

  // Every way of claiming again finds today paid.
  PressIn(popup, "ClaimTwiceButton");
  PressIn(popup, "CellClaimButton");
  // These two calls go past the buttons, so hiding a button is not enough: the claim itself has to
  // see that today is paid.
  Cell(popup, 0)->OnClickClaim();
  popup->OnClickClaimAds();
  ASSERT_TRUE(StepUntil([&] { return !popup->coinGeneration->IsFlying(); }, 300));
  EXPECT_EQ(Data::CoinTotal(), pay);
  // The counter trails the stored total during the flight and must meet it at the end, without
  // adding the coins a second time.
  EXPECT_EQ(popup->coinCounter->Shown(), pay);
  EXPECT_EQ(Data::DailyRewardCurrent(), 1);
  // The same week, day 1 done, nothing to claim.
  EXPECT_EQ(Cell(popup, 0)->day, 0);
  EXPECT_TRUE(Shown(Cell(popup, 0)->doneIcon));
  for (size_t i = 0; i < 7; ++i) EXPECT_NE(Cell(popup, i)->DailyRewardTypeOfItem(), "Current");
  EXPECT_FALSE(Shown(popup->ClaimButton));
  EXPECT_FALSE(Shown(popup->x5Button));
}

TEST_F(DailyRewardTest, TheCellAndThePopupTappedInOneFramePayOnce) {
  Home();
  DailyRewardPopup* popup = Open();
  ASSERT_TRUE(popup);
  // No step runs between the three presses, so the buttons are all still live. The first press
  // takes the day at its plain price, and the doubled offer that follows must pay nothing.
  Cell(popup, 0)->claimButton->GetComponent<Button>()->Press();
  popup->x5Button->GetComponent<Button>()->Press();
  popup->ClaimButton->GetComponent<Button>()->Press();
  EXPECT_EQ(Data::CoinTotal(), DailyRewardResources::Instance()->CoinOfDay(0));
  EXPECT_EQ(Data::DailyRewardCurrent(), 1);
}

TEST_F(DailyRewardTest, ClaimTwicePaysDoubleAndIsNotOfferedOnASeventhDay) {
  // Index 1 is day 2, an ordinary coin day on which doubling is offered.
  Data::SetDailyRewardCurrent(1);
  Home();
  DailyRewardPopup* popup = Open();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(PressIn(popup, "ClaimTwiceButton"));
  EXPECT_EQ(Data::CoinTotal(), 2 * DailyRewardResources::Instance()->CoinOfDay(1));
  EXPECT_TRUE(Data::IsUnlocked(Data::DailyRewardKey(1)));

  Data::SetDailyRewardCurrent(13);  // day 14, a coin day
  // Today's claim was made just above. Putting -1 back makes today claimable again without moving
  // the clock, and Reset then redraws the week.
  Data::SetLastDayClaimedReward(-1);
  popup->Reset();
  // Index 13 is the last cell of the second week, 7 + 6. Being a seventh day is enough to drop the
  // doubled offer, even though this one pays coins.
  EXPECT_EQ(Cell(popup, 6)->day, 13);
  EXPECT_EQ(Cell(popup, 6)->DailyRewardTypeOfItem(), "Current");
  EXPECT_FALSE(Shown(popup->x5Button));
  EXPECT_TRUE(Shown(popup->ClaimButton));
}

TEST_F(DailyRewardTest, TheSeventhDaysSkinIsWornAndTheNextWeekOpensTheNextDay) {
  Data::SetDailyRewardCurrent(6);
  Home();
  DailyRewardPopup* popup = Open();
  ASSERT_TRUE(popup);
  DailyRewardItem* seventh = Cell(popup, 6);
  ASSERT_TRUE(seventh->skinData);
  // Copied before the claim, because claiming refreshes the cells and the checks below should not
  // depend on what the cell holds afterwards.
  const std::string skinId = seventh->skinData->Id, skinName = seventh->skinData->SkinName;
  EXPECT_TRUE(Shown(Ref<Node>(seventh->hero->GetNode())));
  EXPECT_EQ(seventh->skinName->Text(), seventh->skinData->Name);
  ASSERT_TRUE(PressIn(popup, "ClaimButton"));
  // A skin day pays the skin in place of coins, so the total stays at 0 and no coins fly.
  EXPECT_EQ(Data::CoinTotal(), 0);
  EXPECT_TRUE(Data::IsUnlocked(skinId));
  EXPECT_EQ(Data::currentSkinHeroId(), skinId);
  EXPECT_EQ(Data::CurrentSkinHero(), skinName);
  EXPECT_FALSE(popup->coinGeneration->IsFlying());
  // The next reward is now index 7, which belongs to the second week, but the week on show changes
  // with the day and not with the claim. The player can still see the cell just claimed.
  EXPECT_EQ(Cell(popup, 0)->day, 0);  // still days 1 to 7 today

  popup->Close();
  NextDay();
  popup = Open();
  ASSERT_TRUE(popup);
  EXPECT_EQ(Cell(popup, 0)->day, 7);
  EXPECT_EQ(Cell(popup, 0)->dayText->Text(), "Day 8");
  EXPECT_EQ(Cell(popup, 0)->DailyRewardTypeOfItem(), "Current");
}

// One day's claim and what it should pay. current is the index of the reward due, and skin tells
// whether today's cell should offer a skin, in which case no coins are expected.
struct PayCase {
  const char* name;
  int current;
  bool ownSkins;
  const char* catalogue;  // empty: the shipped one
  int expectedCoins;      // -1: the day's coins as the catalogue says
  bool skin;
};

class DailyRewardPayTest : public DailyRewardTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(DailyRewardPayTest, PaysTheDaysReward) {
  const PayCase& c = GetParam();
  // Replaced before the home screen loads, so whatever reads the rewards there already sees this
  // catalogue.
  if (*c.catalogue) DailyRewardResources::SetInstance(DailyRewardResources::Load(Json::Parse(c.catalogue), "test"));
  Data::SetDailyRewardCurrent(c.current);
  Home();
  // Marked as owned before the popup opens, so that today's cell is filled with coins when the
  // skin would be a repeat.
  if (c.ownSkins)
    for (const SkinData* s : ResourcesController::Hero->SkinsDailyReward()) Data::SetIsUnlocked(s->Id, true);
  DailyRewardPopup* popup = Open();
  ASSERT_TRUE(popup);
  DailyRewardItem* today = popup->currentDailyRewardItem.Get();
  ASSERT_TRUE(today);
  EXPECT_EQ(today->day, c.current);
  EXPECT_EQ(today->isSkin(), c.skin);
  // The amount is read before the claim, using the day's own index; after the press the stored
  // index has moved on by one.
  const int coins = c.expectedCoins >= 0 ? c.expectedCoins : DailyRewardResources::Instance()->CoinOfDay(c.current);
  ASSERT_TRUE(PressIn(popup, "ClaimButton"));
  EXPECT_EQ(Data::CoinTotal(), c.skin ? 0 : coins);
  EXPECT_EQ(Data::DailyRewardCurrent(), c.current + 1);
}

// The short catalogues make the chosen list visible in the amount. Index 28 is past the seven
// first-week entries, and 28 % 7 = 0 gives the first loop entry, 70. Index 8 gives 8 % 7 = 1, so
// 71; if the nine entries were kept whole it would pay 9. The last case has no skin to give and
// pays the plain entry at index 2, which is 3.
INSTANTIATE_TEST_SUITE_P(
    Days, DailyRewardPayTest,
    ::testing::Values(
        PayCase{"SkinDay", 2, false, "", -1, true},
        PayCase{"OwnedSkinPaysCoins", 2, true, "", -1, false},
        PayCase{"LoopWeekHasNoSkin", 30, false, "", -1, false},
        PayCase{"LoopAfterTheFirstWeeks", 28, false,
                R"({"DailyRewards":[1,2,3,4,5,6,7],"DailyRewardsLoop":[70,71,72,73,74,75,76],"DailyRewardsSkin":[]})", 70,
                false},
        // Nine days are cut to one week, so the second week comes from the loop list.
        PayCase{"WeekPastTheEnd", 8, false,
                R"({"DailyRewards":[1,2,3,4,5,6,7,8,9],"DailyRewardsLoop":[70,71,72,73,74,75,76],"DailyRewardsSkin":[]})",
                71, false},
        PayCase{"SkinDayWithoutASkin", 2, false,
                R"({"DailyRewards":[1,2,3,4,5,6,7],"DailyRewardsLoop":[70,71,72,73,74,75,76],"DailyRewardsSkin":[0,1,2]})",
                3, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyRewardTest, AClockMovedBackLeavesTodayClaimedAndOpensTomorrow) {
  Home();
  // Claimed "on day 5" with the clock forward; it now reads day 0.
  Data::SetLastDayClaimedReward(5);
  Data::SetDailyRewardCurrent(1);
  DailyRewardPopup* popup = Open();
  ASSERT_TRUE(popup);
  EXPECT_FALSE(Shown(popup->ClaimButton));
  // The stored day 5 is brought down to today, 0. Left at 5, it would lie ahead of the clock, and
  // tomorrow, day 1, would not count as later than the last claim.
  EXPECT_EQ(Data::LastDayClaimedReward(), 0);
  popup->Close();
  NextDay();
  EXPECT_TRUE(engine->FindNode("DailyButton")->GetComponent<ButtonNoti>()->IsShown());
  popup = Open();
  ASSERT_TRUE(PressIn(popup, "ClaimButton"));
  EXPECT_EQ(Data::DailyRewardCurrent(), 2);
  EXPECT_EQ(Data::LastDayClaimedReward(), 1);
  // Forward again: claimable at once, one claim per day.
  WallClock::Advance(std::chrono::hours(24 * 3));
  // The popup stays open across the jump, so Reset makes it read the clock again. It is now day 4
  // and the last claim was on day 1.
  popup->Reset();
  EXPECT_TRUE(Shown(popup->ClaimButton));
}

TEST_F(DailyRewardTest, HomeOpensThePopupByItselfOnceOnEachLaterDayWithARewardWaiting) {
  Home();
  EXPECT_EQ(Top(), nullptr);
  Home();
  EXPECT_EQ(Top(), nullptr);  // same day
  // An hour more than a full day, so the next day has surely begun.
  WallClock::Advance(std::chrono::hours(25));
  Home();
  DailyRewardPopup* popup = TopIs<DailyRewardPopup>();
  ASSERT_TRUE(popup);
  // The popup opened by itself and may still be on its way in, so the press waits until the button
  // can be used.
  ASSERT_TRUE(PressWhenShown(popup, "ClaimButton"));
  popup->Close();
  Steps(30);
  WallClock::Advance(std::chrono::hours(24));
  // It is a new day, which alone would open the popup; with the reward marked as taken there is
  // nothing waiting, and the screen stays clear.
  Data::SetLastDayClaimedReward(Data::TotalDays());  // today's reward already taken
  Home();
  EXPECT_EQ(Top(), nullptr);
}

TEST_F(DailyRewardTest, TheBadgeFollowsTheDayWhileTheScreenStaysOpen) {
  Home();
  ButtonNoti* badge = engine->FindNode("DailyButton")->GetComponent<ButtonNoti>();
  ASSERT_TRUE(PressIn(Open(), "ClaimButton"));
  EXPECT_FALSE(badge->IsShown());
  // IsShown is the badge's own answer and noti the node the player sees; the two must agree.
  EXPECT_FALSE(badge->noti->ActiveSelf());
  NextDay();
  EXPECT_TRUE(badge->IsShown());
  EXPECT_TRUE(badge->noti->ActiveSelf());
}

TEST_F(DailyRewardTest, TheSkinBadgeFollowsTheCoinsAndOtherKindsStayOff) {
  Home();
  Node* canvas = engine->FindNode("Canvas");
  ButtonNoti* skin = engine->FindNode("ShopButton")->GetComponent<ButtonNoti>();
  ASSERT_TRUE(skin);
  // A badge of a kind that has no condition set, to show that such a badge stays off until one is
  // given.
  ButtonNoti* spin = ButtonNoti::Attach(UiStyle::CreateButton(canvas, "TestSpin", "", {100, 100}, Palette::Blue)->GetNode(), NotiType::LuckySpin);
  Steps(2);
  EXPECT_FALSE(skin->IsShown());
  const int cheapest = ResourcesController::Hero->SkinsCoin().front()->Coin;
  Data::SetCoinTotal(cheapest);
  // No step runs after the total changes, so the badge has to follow the coins at once. Having
  // exactly the price is enough, and one coin less turns it off again.
  EXPECT_TRUE(skin->IsShown());
  Data::SetCoinTotal(cheapest - 1);
  EXPECT_FALSE(skin->IsShown());
  EXPECT_FALSE(spin->IsShown());
  ButtonNoti::SetCondition(NotiType::LuckySpin, [] { return true; });
  // A new condition is not looked at until the badge checks again, so the check is asked for here.
  spin->CheckNoti();
  EXPECT_TRUE(spin->IsShown());
  // Conditions are held per kind and not per badge, so one left behind would still answer true in
  // later tests.
  ButtonNoti::ResetConditions();
}

TEST_F(DailyRewardTest, TheCountdownNamesTheTimeUntilTheNextRewardInEachLanguage) {
  Home();
  DailyRewardPopup* popup = Open();
  ASSERT_TRUE(popup);
  Steps(2);
  Label* text = popup->GetNode()->FindDeep("Countdown")->GetComponent<Label>();
  // The clock stands at ten in the morning and the countdown shows a full 24 hours, so it is not
  // measured to midnight UTC.
  EXPECT_EQ(text->Text(), "New reward in 24:00:00");
  // 3661 seconds are 1:01:01, and 24:00:00 less that is 22:58:59.
  WallClock::Advance(std::chrono::seconds(3661));
  Steps(65);
  EXPECT_EQ(text->Text(), "New reward in 22:58:59");
  ASSERT_TRUE(Localization::SetLanguage("fr"));
  EXPECT_EQ(text->Text(), "Nouveau cadeau dans 22:58:59");
  ASSERT_TRUE(Localization::SetLanguage("es"));
  EXPECT_EQ(text->Text(), "Nuevo regalo en 22:58:59");
  // The language is shared by the whole process, so it is put back for the tests that follow.
  Localization::SetLanguage("en");
}

// A child process claims day 1 and is killed while the coins fly: the claim and the coins are in
// the store all the same, and the next run does not pay the day again.
TEST(DailyRewardKill, AKillDuringTheCoinFlightKeepsTheClaimAndTheCoins) {
  // Made before the fork, so that the child writes to the same folder the parent reads later.
  test::TempDir tmp;
  // This is a plain TEST without the fixture, so no engine or open store of the fixture's is
  // carried into the child, which builds its own.
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The folder has to be set before anything is opened, or the child would use another data
    // folder than the one checked below.
    Paths::SetDataDir(tmp.Path());
    Preferences::Open(tmp.Path());
    {
      Engine engine;
      InstallGameSystems(engine);
      engine.System<AssetCatalogue>();
      RegisterGameScenes(engine);
      engine.LoadSceneNow("HomeScene");
      for (int i = 0; i < 30; ++i) engine.Step(1.0f / 60);
      auto* popup = PopupController::Instance()->Show<DailyRewardPopup>();
      for (int i = 0; i < 30; ++i) engine.Step(1.0f / 60);
      popup->OnClickClaimButton();
      // Ten steps, a sixth of a second, put the process in the middle of the flight. The kill
      // cannot be caught, so no destructor gets to save anything: what the parent finds was
      // written by then.
      for (int i = 0; i < 10; ++i) engine.Step(1.0f / 60);
      // Coins still in the air when the process dies.
      if (popup->coinGeneration->IsFlying()) raise(SIGKILL);
    }
    // Reached only if no coins were flying. _exit leaves without running tmp's destructor or the
    // rest of the test program in the child, and the status 3 makes the parent's check fail.
    _exit(3);
  }
  int status = 0;
  // Waiting first means the child has gone, and its hold on the database with it, before the store
  // is opened here.
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended with " << status;
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
  // A new store on the same file, so the values come from disk and not from anything held in
  // memory.
  SqlitePreferenceStore store((std::filesystem::path(tmp.Path()) / Preferences::kFileName).string());
  EXPECT_EQ(store.GetInt(Constants::DAILY_REWARD_CURRENT, 0), 1);
  // The default is -1 because 0 is the expected answer; with a default of 0 a missing entry would
  // pass.
  EXPECT_EQ(store.GetInt(Constants::LASTDAY_CLAIMED_REWARD, -1), 0);
  EXPECT_EQ(store.GetInt(Constants::COIN_TOTAL, 0), 100);
  EXPECT_EQ(store.GetInt("DAILY_REWARD0", 0), 1);
}

}  // namespace
}  // namespace kb
