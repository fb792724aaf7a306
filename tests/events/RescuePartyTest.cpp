/*
 * Follows the rescue party from medals to worn skins, on the home screen and on the game screen.
 * Medals are stored data: a test sets the total, opens the popup and looks up a row by its type,
 * then compares its bar, text and claim buttons with the target in the row's data. Claims are made
 * through the real buttons and checked in the stored current skin. The fixture's fixed date keeps
 * the event running, and a test that needs it over moves the clock before loading the scene.
 */
#include "events/EventFixture.h"
#include "events/LuckySpinPopup.h"
#include "events/LuckySpinType.h"
#include "events/RescuePartyItem.h"
#include "events/RescuePartyPopup.h"
#include "events/RescuePartyReceiveSkinPopup.h"
#include "flow/GameController.h"
#include "platform/ui/Image.h"
#include "record/ResourcesController.h"

namespace kb {
namespace {

class RescuePartyTest : public test::EventFixture {
 protected:
  // The home scene must already be loaded, since this presses its button and does not open the
  // scene itself. The 0.4 seconds let the popup open before it is looked up.
  RescuePartyPopup* OpenParty() {
    EXPECT_TRUE(Press("RescuePartyButton"));
    Seconds(0.4f);
    return TopIs<RescuePartyPopup>();
  }
  // Finds a row by type and not by position, skipping empty references. It returns null when no
  // row has the type.
  static RescuePartyItem* Row(RescuePartyPopup* popup, RescuePartyType type) {
    for (const auto& r : popup->rescuePartyItems)
      if (r && r->Type == type) return r.Get();
    return nullptr;
  }
  static int Target(RescuePartyPopup* popup, RescuePartyType type) { return Row(popup, type)->data->NumberMedalTarget; }
};

// The medals are divided by the target and capped at 1, so 99 of 100 gives 0.99 and 150 of 100
// gives 1. A target of 0 counts as full, which avoids a division by zero, and an owned skin is
// full even with 3 of 100.
TEST(RescuePartyFillTest, ProgressIsMedalsOverTargetAndFullForNoTarget) {
  struct Case {
    int medals, target;
    bool owned;
    float fill;
  };
  for (const Case& c : {Case{0, 100, false, 0}, Case{99, 100, false, 0.99f}, Case{150, 100, false, 1},
                        Case{5, 0, false, 1}, Case{0, 0, false, 1}, Case{3, 100, true, 1}})
    EXPECT_FLOAT_EQ(RescuePartyItem::Fill(c.medals, c.target, c.owned), c.fill) << c.medals << "/" << c.target;
}

TEST_F(RescuePartyTest, OneMedalShortWaitsAndTheSpinsCandyMakesItClaimable) {
  OpenHome();
  ResourcesController::GetSkinRescueParty();
  ResourcesController::GetSkinRescueParty();
  ASSERT_EQ(ResourcesController::SkinRescuePartys.size(), 4u);  // built afresh, not appended to
  const int target = ResourcesController::SkinRescuePartys[1]->NumberMedalTarget;  // the hero row
  // One medal below the target is the closest total that must still be refused, so a comparison
  // that is off by one shows up here.
  Data::SetTotalGoldMedal(target - 1);
  RescuePartyPopup* party = OpenParty();
  ASSERT_TRUE(party);
  EXPECT_FALSE(Data::FirstOpenRescuePartyInGame());
  RescuePartyItem* hero = Row(party, RescuePartyType::Hero);
  EXPECT_FALSE(hero->claimActiveButton->ActiveSelf());
  EXPECT_TRUE(hero->claimDisableButton->ActiveSelf());
  EXPECT_FLOAT_EQ(hero->progress->FillAmount(), static_cast<float>(target - 1) / target);
  EXPECT_EQ(hero->text->Text(), std::to_string(target - 1) + "/" + std::to_string(target));

  // One candy from the wheel.
  auto events = std::make_shared<EventResources>();
  // The filler slots hold 100, outside the draws 0..99, so slot 0 wins every draw and pays exactly
  // the one missing medal.
  events->luckySpinSlots.assign(8, WheelSlot{0, 1, 100, 100});
  events->luckySpinSlots[0] = {static_cast<int>(LuckySpinType::Candy), 1, 0, 99};
  EventResources::SetInstance(events);
  // The party popup has to go first so that the wheel's button on the home screen can be pressed.
  PopupController::Instance()->DismissAll();
  Seconds(0.3f);
  ASSERT_TRUE(Press("LuckySpinButton"));
  Seconds(0.4f);
  auto* wheel = TopIs<LuckySpinPopup>();
  ASSERT_TRUE(wheel);
  wheel->Execute();
  ASSERT_TRUE(PressIn(wheel, "SpinNowButton"));
  // The wait covers the candy's flight as well as the turn, so the total is read after the whole
  // spin has finished.
  ASSERT_TRUE(StepUntil([&] { return !wheel->IsSpinning(); }, 600));
  EXPECT_EQ(Data::TotalGoldMedal(), target);
  PopupController::Instance()->DismissAll();
  Seconds(0.3f);
  party = OpenParty();
  ASSERT_TRUE(party);
  // The row found at the first opening is checked again, so the popup must keep its rows between
  // openings and refresh them when shown.
  EXPECT_TRUE(hero->claimActiveButton->ActiveSelf());
  EXPECT_FLOAT_EQ(hero->progress->FillAmount(), 1);
}

TEST_F(RescuePartyTest, ClaimsPutTheSkinOnTheRightFigureOnce) {
  // 1000 medals cover both rows claimed below, and since a claim spends none, the second row does
  // not depend on what the first one cost.
  Data::SetTotalGoldMedal(1000);
  OpenHome();
  RescuePartyPopup* party = OpenParty();
  ASSERT_TRUE(party);
  struct Case {
    RescuePartyType type;
    bool princess;
  };
  for (const Case& c : {Case{RescuePartyType::Hero2, false}, Case{RescuePartyType::Princess, true}}) {
    RescuePartyItem* row = Row(party, c.type);
    ASSERT_TRUE(row && row->data);
    Node* claim = row->claimActiveButton.Get();
    ASSERT_TRUE(Press("ClaimButton", row->GetNode()));
    EXPECT_TRUE(row->data->IsUnlocked());
    // Hero and princess skins are stored apart. A hero claim must also update the numeric hero id,
    // or the name and the id would point to different skins.
    if (c.princess) {
      EXPECT_EQ(Data::CurrentSkinPrincess(), row->data->SkinName);
    } else {
      EXPECT_EQ(Data::CurrentSkinHero(), row->data->SkinName);
      EXPECT_EQ(Data::currentSkinHeroId(), row->data->Id);
    }
    EXPECT_EQ(party->lastClaimed, row->data->Name);
    // Done: the claim is gone, a second tap finds nothing to press; medals were not spent.
    EXPECT_FALSE(claim->ActiveSelf());
    EXPECT_TRUE(row->iconDone->ActiveSelf());
    EXPECT_FALSE(Press("ClaimButton", row->GetNode()));
    // A claimed row shows target over target, not the 1000 medals held.
    EXPECT_EQ(row->text->Text(), std::to_string(row->data->NumberMedalTarget) + "/" +
                                     std::to_string(row->data->NumberMedalTarget));
  }
  EXPECT_EQ(Data::TotalGoldMedal(), 1000);
  // The leaderboard row stays locked, whatever the medals.
  RescuePartyItem* top = Row(party, RescuePartyType::Top100);
  // A full bar does not mean claimable: a target of 0 fills this row's bar while its claim stays
  // disabled. The two must be decided separately.
  EXPECT_FALSE(top->claimActiveButton->ActiveSelf());
  EXPECT_TRUE(top->claimDisableButton->ActiveSelf());
  EXPECT_FLOAT_EQ(top->progress->FillAmount(), 1);  // its target is 0
}

TEST_F(RescuePartyTest, TheLeaderboardBadgeGoesOnceTappedAndStaysGone) {
  OpenHome();
  RescuePartyPopup* party = OpenParty();
  ASSERT_TRUE(party);
  EXPECT_TRUE(party->noti->ActiveSelf());
  ASSERT_TRUE(PressIn(party, "LeaderboardButton"));
  EXPECT_FALSE(party->noti->ActiveSelf());
  ASSERT_TRUE(PressIn(party, "CloseButton"));
  // The popup is given time to close, so that the next opening reads the stored flag and shows
  // that the badge does not come back.
  Seconds(0.4f);
  party = OpenParty();
  ASSERT_TRUE(party);
  EXPECT_FALSE(party->noti->ActiveSelf());
  EXPECT_TRUE(Data::ClickedTop100Button());
}

TEST_F(RescuePartyTest, TheLeaderboardPrizeGivesTheTop100Princess) {
  OpenHome();
  auto* prize = PopupController::Instance()->Show<RescuePartyReceiveSkinPopup>();
  Seconds(0.4f);
  ASSERT_TRUE(PressIn(prize, "ClaimButton"));
  // The list is rebuilt after the claim so that index 3, the Top100 row, can be checked. The prize
  // popup is the way to this skin, as the row in the party stays locked.
  ResourcesController::GetSkinRescueParty();
  const auto& top = ResourcesController::SkinRescuePartys[3];
  ASSERT_TRUE(top);
  EXPECT_TRUE(top->IsUnlocked());
  EXPECT_EQ(Data::CurrentSkinPrincess(), top->SkinName);
}

TEST_F(RescuePartyTest, TheGameScreensButtonShowsWhileThePartyRuns) {
  Data::SetCurrentLevel(5);  // no tutorial hint on this level
  // The first pass uses the fixture's date in December, the second a date in June, after both
  // events. The scene is loaded anew in each pass, so the buttons are decided under that pass's
  // date.
  for (bool running : {true, false}) {
    if (!running) SetLocalNow(LocalClock::Make(2027, 6, 1));
    engine->LoadSceneNow("GameScene");
    ASSERT_TRUE(UntilPlayable());
    ASSERT_TRUE(Game()->rescuePartyButton);
    EXPECT_EQ(Game()->rescuePartyButton->ActiveSelf(), running);
    EXPECT_EQ(Shown(nullptr, "TGButton"), running);
  }
}

TEST_F(RescuePartyTest, TheGameScreensCountersStepAsideWhileATutorialHintShows) {
  // The second level's hints stand on the counters' strip while the player is to drag.
  Data::SetCurrentLevel(1);
  // Levels count from 0, so 1 is the second level. Both events are running here, which leaves the
  // hint as the reason for the hidden buttons.
  engine->LoadSceneNow("GameScene");
  ASSERT_TRUE(UntilPlayable());
  // The hint may not be up as soon as the level is playable, so the test waits for it, then gives
  // the buttons two frames to follow.
  ASSERT_TRUE(StepUntil([&] { return Game()->IsOnboarding(); }, 600));
  Steps(2);
  EXPECT_FALSE(Shown(nullptr, "RescuePartyButton"));
  EXPECT_FALSE(Shown(nullptr, "TGButton"));
  ASSERT_TRUE(PlayLevel());  // its last round ends with the last drop
  Steps(2);
  EXPECT_FALSE(Game()->IsOnboarding());
  EXPECT_TRUE(Shown(nullptr, "RescuePartyButton"));
  EXPECT_TRUE(Shown(nullptr, "TGButton"));
}

}  // namespace
}  // namespace kb
