/*
 * Exercises the prize wheel at two levels: the slot table on its own, without a scene, and the
 * popup opened from the home screen by button presses. A paying test first swaps the shared
 * EventResources for a wheel with a single reachable slot, then opens the popup, so the prize is
 * known whatever is drawn. Coins, medals and the moment of the last spin live in stored data,
 * which the tests set beforehand and read back afterwards. The wall clock stands still while
 * frames run, so the cooldown test moves it with Advance and then steps frames for the popup to
 * catch up.
 */
#include <cmath>

#include "events/EventResources.h"
#include "events/LuckySpinDatas.h"
#include "events/LuckySpinItem.h"
#include "events/LuckySpinPopup.h"
#include "events/PrizeWheel.h"
#include "events/WheelFace.h"
#include "events/EventFixture.h"
#include "platform/json/Json.h"
#include "platform/telemetry/RemoteConfigClient.h"
#include "record/DateText.h"
#include "ui/CoinGeneration.h"

namespace kb {
namespace {

using namespace std::chrono_literals;

class LuckySpinTest : public test::EventFixture {
 protected:
  // Uses EXPECT because a fatal assertion needs a function returning void. The result is null when
  // another popup, or none, is on top, so callers assert it before use.
  LuckySpinPopup* OpenWheel() {
    OpenHome();
    EXPECT_TRUE(Press("LuckySpinButton"));
    Seconds(0.4f);
    return TopIs<LuckySpinPopup>();
  }
  // Every draw lands on the first slot, which pays this.
  static void OnlyPrize(LuckySpinType type, int value) {
    // A new EventResources starts from the built-in values, so the season dates hold and the home
    // button still shows. Call this before opening the wheel; the fixture's TearDown drops the
    // instance.
    auto events = std::make_shared<EventResources>();
    // Draws run from 0 to 99, so a slot holding 100..100 is never hit. The table keeps its eight
    // slots while slot 0 takes the whole range.
    events->luckySpinSlots.assign(8, WheelSlot{0, 1, 100, 100});
    events->luckySpinSlots[0] = {static_cast<int>(type), value, 0, 99};
    EventResources::SetInstance(events);
  }
};

TEST(WheelSlotTest, TheCatalogueCheckWantsEightSlotsCovering0To99Once) {
  std::vector<WheelSlot> good = EventResources().luckySpinSlots;
  EXPECT_EQ(WheelSlot::CheckRanges(good), "");
  EXPECT_EQ(WheelSlot::CheckRanges(EventResources::LoadAsset(EventResources::kAssetPath)->luckySpinSlots), "");
  EXPECT_EQ(WheelSlot::CheckRanges(EventResources::LoadAsset(EventResources::kAssetPath)->tgLuckySpinSlots), "");
  struct Case {
    const char* what;
    int slot, low, high;
    const char* problem;
  };
  // Each case bends one slot of a good table. Starting slot 1 at 26, for example, leaves draw 25
  // without an owner, while starting it at 20 takes draws that slot 0 already holds.
  for (const Case& c : {Case{"overlap", 1, 20, 39, "already slot 0's"}, Case{"gap", 1, 26, 39, "draw 25 lands on no slot"},
                        Case{"beyond 99", 7, 96, 100, "not within 0..99"}, Case{"reversed", 2, 54, 40, "not within"}}) {
    std::vector<WheelSlot> slots = good;
    slots[static_cast<size_t>(c.slot)].low = c.low;
    slots[static_cast<size_t>(c.slot)].high = c.high;
    EXPECT_NE(WheelSlot::CheckRanges(slots).find(c.problem), std::string::npos) << c.what << ": "
                                                                                 << WheelSlot::CheckRanges(slots);
  }
  good.pop_back();
  EXPECT_NE(WheelSlot::CheckRanges(good), "");
  // A draw no slot holds pays slot 0.
  EXPECT_EQ(WheelSlot::IndexFor({{0, 1, 10, 20}, {0, 2, 21, 30}}, 25), 1);
  // Draw 25 falls in 21..30 and gives index 1; 99 is above both ranges, so the fallback index 0
  // comes back instead of an out-of-range one.
  EXPECT_EQ(WheelSlot::IndexFor({{0, 1, 10, 20}, {0, 2, 21, 30}}, 99), 0);
}

TEST(WheelSlotTest, ABrokenCatalogueKeepsTheBuiltInWheelAndDates) {
  // The party ends before it starts, and each wheel has one slot where eight are needed, even
  // though that slot covers 0..99. The second wheel also names a type other than Coin or Candy.
  Json root = Json::Parse(R"({"RescueParty": {"start": "2027-01-01 00:00:00", "end": "2026-01-01 00:00:00"},
    "LuckySpinSlots": [{"LuckySpinType": "Coin", "Value": 5, "ProbabilityRange": [0, 99]}],
    "TGLuckySpinSlots": [{"LuckySpinType": "Gem", "Value": 5, "ProbabilityRange": [0, 99]}]})");
  auto loaded = EventResources::Load(root, "test");
  const EventResources builtIn;
  EXPECT_EQ(loaded->luckySpinSlots, builtIn.luckySpinSlots);
  EXPECT_EQ(loaded->tgLuckySpinSlots, builtIn.tgLuckySpinSlots);
  EXPECT_EQ(loaded->rescueParty.end, builtIn.rescueParty.end);
}

TEST_F(LuckySpinTest, RemoteConfigurationMovesTheSeason) {
  EXPECT_TRUE(EventResources::RescueParty().IsRunning());
  RemoteConfigClient::DefaultInstance().SetDefaultsAsync(
      {{EventResources::kRemoteRescuePartyEnd, "2026-12-20 00:00:00"}, {EventResources::kRemoteThanksGivingStart, "soon"}});
  // The defaults are set asynchronously, so the test waits for them before it asks about the
  // season. The new end, 20 December, lies before the fixed date of 25 December.
  RemoteConfigClient::WaitIdle();
  EXPECT_FALSE(EventResources::RescueParty().IsRunning());
  EXPECT_TRUE(EventResources::ThanksGiving().IsRunning());  // an unreadable date changes nothing
}

TEST_F(LuckySpinTest, ASpinStoresItsMomentAtOnceAndPaysWhenTheWheelStops) {
  Data::SetCoinTotal(1000);
  OnlyPrize(LuckySpinType::Coin, 300);
  LuckySpinPopup* wheel = OpenWheel();
  ASSERT_TRUE(wheel);
  EXPECT_TRUE(LuckySpinDatas::LuckySpinTimeStart().empty());
  EXPECT_TRUE(Shown(wheel->GetNode(), "SpinNowButton"));
  EXPECT_FALSE(Shown(wheel->GetNode(), "CountdownButton"));
  EXPECT_EQ(wheel->FigureState(), "idle");

  ASSERT_TRUE(PressIn(wheel, "SpinNowButton"));
  EXPECT_TRUE(wheel->IsSpinning());
  EXPECT_EQ(wheel->FigureState(), "attack");
  // Exact equality works because the fixed clock does not advance between the press and this
  // check.
  EXPECT_EQ(LuckySpinDatas::SpinMoment(), LocalClock::Now());
  // The second tap of a double tap, and taps through the turn, spin nothing.
  PressIn(wheel, "SpinNowButton");
  Seconds(1.5f);
  PressIn(wheel, "SpinNowButton");
  // The rotation runs negative, so halfway it must lie below -1000 yet still above the final
  // angle. Out-cubic at half time has covered 1 - 0.5^3 = 0.875 of the turn.
  const float midway = wheel->Spin->GetNode()->LocalRotation();
  EXPECT_LT(midway, -1000);  // out-cubic: most of the turn is done by half time
  EXPECT_GT(midway, wheel->Spin->TargetAngle());
  EXPECT_EQ(Data::CoinTotal(), 1000);

  // Together with the 1.5 seconds above this makes 3.1 seconds, just past the end of the turn.
  Seconds(1.6f);
  EXPECT_FALSE(wheel->Spin->IsTurning());
  EXPECT_EQ(Data::CoinTotal(), 1300);  // paid as the wheel stops, before the coins land
  EXPECT_EQ(wheel->FigureState(), "done");
  // The chosen slot stands within 12.5 degrees of the top.
  const float top = std::fmod(WheelFace::SlotAngle(0) + wheel->Spin->GetNode()->LocalRotation() + 3600.0f, 360.0f);
  // The top is at 90 degrees. Adding 3600, ten whole turns, offsets the negative rotation before
  // fmod, which keeps the sign of its first argument.
  EXPECT_NEAR(top, 90, 12.5f);
  // The popup counts as spinning until the prize flight is over, which is later than the wheel's
  // own stop. The balance must not grow again when the coins land.
  ASSERT_TRUE(StepUntil([&] { return !wheel->IsSpinning(); }, 300));
  EXPECT_EQ(wheel->FigureState(), "idle");
  EXPECT_EQ(Data::CoinTotal(), 1300);
  EXPECT_EQ(wheel->SpinsPaid(), 1);
  EXPECT_EQ(wheel->LastPrize(), "300 coins");
  EXPECT_TRUE(Shown(wheel->GetNode(), "CountdownButton"));
  EXPECT_FALSE(Shown(wheel->GetNode(), "SpinNowButton"));
}

TEST_F(LuckySpinTest, ACandyPrizeOfFiveFliesFiveAndAddsFiveMedals) {
  Data::SetTotalGoldMedal(7);
  OnlyPrize(LuckySpinType::Candy, 5);
  LuckySpinPopup* wheel = OpenWheel();
  ASSERT_TRUE(wheel);
  EXPECT_EQ(TextOf(wheel->LuckySpinItems[0]->GetNode(), "Text"), "+5");
  ASSERT_TRUE(PressIn(wheel, "SpinNowButton"));
  ASSERT_TRUE(StepUntil([&] { return !wheel->IsSpinning(); }, 600));
  // 7 medals held plus a prize of 5 gives 12.
  EXPECT_EQ(Data::TotalGoldMedal(), 12);
  EXPECT_EQ(wheel->candyGeneration->NumberCoinMoveDone(), 5);
  EXPECT_EQ(wheel->LastPrize(), "5 candy");
}

TEST_F(LuckySpinTest, TheCooldownCountsFromTheStoredMomentAndNeverBeyondOneCooldown) {
  // Four minutes of a ten-minute cooldown have passed, which leaves 06:00.
  LuckySpinDatas::StoreSpinMoment(LocalClock::Now() - 4min);
  LuckySpinPopup* wheel = OpenWheel();
  ASSERT_TRUE(wheel);
  EXPECT_TRUE(Shown(wheel->GetNode(), "CountdownButton"));
  EXPECT_FALSE(Shown(wheel->GetNode(), "SpinNowButton"));
  EXPECT_EQ(TextOf(wheel->CountdownBtn.Get(), "Text"), "Free in 06:00");
  Advance(61s);
  // Stepping a little over one second gives the countdown label time to refresh; the fixed clock
  // itself does not move. 360 - 61 = 299 seconds, shown as 04:59.
  Seconds(1.05f);
  EXPECT_EQ(TextOf(wheel->CountdownBtn.Get(), "Text"), "Free in 04:59");
  // 240 + 61 + 300 = 601 seconds since the spin, one second past the cooldown.
  Advance(300s);
  Seconds(1.05f);
  EXPECT_TRUE(Shown(wheel->GetNode(), "SpinNowButton"));

  // The clock was put back: a moment a day ahead waits ten minutes, not a day.
  LuckySpinDatas::StoreSpinMoment(LocalClock::Now() + 24h);
  EXPECT_EQ(LuckySpinDatas::SecondsRemaining(600), 600);
  // An unreadable moment leaves the wheel free.
  LuckySpinDatas::SetLuckySpinTimeStart("25/12/2026 10:00");
  EXPECT_EQ(LuckySpinDatas::SecondsRemaining(600), 0);
}

TEST_F(LuckySpinTest, ClosingTheWheelMidTurnStillPays) {
  Data::SetCoinTotal(0);
  OnlyPrize(LuckySpinType::Coin, 200);
  LuckySpinPopup* wheel = OpenWheel();
  ASSERT_TRUE(wheel);
  ASSERT_TRUE(PressIn(wheel, "SpinNowButton"));
  Seconds(0.5f);
  // Half a second in, the wheel is still turning, so the payment has to come from the closing
  // itself and not from the wheel's stop.
  PopupController::Instance()->DismissAll();
  Steps(2);
  EXPECT_EQ(Data::CoinTotal(), 200);
  // Open again: the spin has finished and the cooldown runs.
  ASSERT_TRUE(Press("LuckySpinButton"));
  Seconds(0.4f);
  // The pointer from the first opening is used again, so this relies on the popup object surviving
  // its dismissal.
  EXPECT_FALSE(wheel->IsSpinning());
  EXPECT_TRUE(Shown(wheel->GetNode(), "CountdownButton"));
  EXPECT_EQ(Data::CoinTotal(), 200);
}

TEST_F(LuckySpinTest, OutsideTheSeasonTheButtonsAreHidden) {
  OpenHome();
  EXPECT_TRUE(Shown(nullptr, "LuckySpinButton"));
  EXPECT_TRUE(Shown(nullptr, "RescuePartyButton"));
  // The home scene is loaded again after the date changes, so the buttons are set up against the
  // new date.
  SetLocalNow(LocalClock::Make(2027, 5, 1));
  OpenHome();
  EXPECT_FALSE(Shown(nullptr, "LuckySpinButton"));
  EXPECT_FALSE(Shown(nullptr, "RescuePartyButton"));
}

}  // namespace
}  // namespace kb
