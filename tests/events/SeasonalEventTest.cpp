/*
 * Plays the turkey token event through its real screens: units carry tokens in a level, token
 * totals open reward rows, and the lucky wheel pays tokens, coins or a skin. The tests put the
 * stored counters or the wheel slots in place first, then press buttons by node name, let frames
 * run and read the stored counters back. The local clock decides whether the event shows and when
 * the wheel is free again, so the tests set or advance it instead of waiting.
 */
#include "events/EventFixture.h"
#include "events/LuckySpinDatas.h"
#include "events/LuckySpinType.h"
#include "events/PrizeWheel.h"
#include "events/TGDatas.h"
#include "events/TGItem.h"
#include "events/TGLuckySpinGiftPopup.h"
#include "events/TGLuckySpinPopup.h"
#include "events/TGPopup.h"
#include "events/TGTurkey.h"
#include "events/TGTurkeyDealer.h"
#include "flow/GameController.h"
#include "hero/Player.h"
#include "level/LevelFormat.h"
#include "level/Unit.h"
#include "platform/json/Json.h"
#include "record/ResourcesController.h"

namespace kb {
namespace {

using namespace std::chrono_literals;

class SeasonalEventTest : public test::EventFixture {
 protected:
  // Counts units, not tokens: a unit with several TGTurkey components under its node still adds
  // one.
  int TokensCarried() {
    int n = 0;
    for (Unit* u : engine->FindObjectsOfType<Unit>())
      if (u->GetNode()->GetComponentInChildren<TGTurkey>()) ++n;
    return n;
  }
  // The press is only an EXPECT, so a failed one does not stop here; callers must check the result
  // for null before using it.
  TGPopup* OpenEvent() {
    EXPECT_TRUE(Press("TGButton"));
    Seconds(0.4f);
    return TopIs<TGPopup>();
  }
  // Returns a borrowed pointer into the popup's own rows, or null when no row has the type; empty
  // entries are skipped.
  static TGItem* Row(TGPopup* popup, TGType type) {
    for (const auto& r : popup->tgItems)
      if (r && r->Type == type) return r.Get();
    return nullptr;
  }
  TGLuckySpinPopup* OpenWheel() {
    EXPECT_TRUE(Press("TGLuckySpinButton"));
    Seconds(0.4f);
    return TopIs<TGLuckySpinPopup>();
  }
  // Replaces the shared event resources, so it is called before the wheel opens. Slot 3 carries
  // the wanted prize and its last two numbers, 0 and 99, set it apart from the other slots; the
  // tests rely on spins landing there. Slot 0 is the 100 coin slot that an already owned skin
  // falls back to.
  static void OnlyPrize(TGLuckySpinType type, int value) {
    auto events = std::make_shared<EventResources>();
    events->tgLuckySpinSlots.assign(8, WheelSlot{0, 1, 100, 100});
    events->tgLuckySpinSlots[0] = {0, 100, 100, 100};
    events->tgLuckySpinSlots[3] = {static_cast<int>(type), value, 0, 99};
    EventResources::SetInstance(events);
  }
};

TEST(TurkeyFieldTest, OnlyRoomEnemiesCarryATokenAndItIsAFlag) {
  // Everything but the one enemy tower unit stays fixed, so a rejected level can only be due to
  // that unit's text.
  auto level = [](const std::string& unit) {
    return R"({"condition": "KillAll", "homeTower": {"rooms": [{"units": [{"class": "Player", "damage": 5}]}]},
      "visitTowers": [{"rooms": [{"units": [)" + unit + "]}]}]}";
  };
  struct Case {
    std::string unit;
    bool ok;
  };
  // The flag must be a JSON boolean, so 1 is refused, and a chest may not carry it even when it is
  // true.
  for (const Case& c : {Case{R"({"class": "EnemyBear", "damage": 2, "turkey": true})", true},
                        Case{R"({"class": "EnemyMelee", "damage": 2, "turkey": false})", true},
                        Case{R"({"class": "EnemyBear", "damage": 2, "turkey": 1})", false},
                        Case{R"({"class": "ItemChest", "turkey": true})", false}}) {
    LevelFormat::Result r = LevelFormat::ParseText(level(c.unit), "test.json");
    EXPECT_EQ(r.level.has_value(), c.ok) << c.unit;
    if (c.ok) {
      // The expected flag is read from the case text, so an accepted case must not contain "true"
      // for any other reason.
      EXPECT_EQ(r.level->visitTowers[0].rooms[0].units[0].turkey, c.unit.find("true") != std::string::npos);
    }
  }
}

TEST_F(SeasonalEventTest, TokensOfAWonLevelAreCommittedThoseOfALostOneAreGone) {
  TGDatas::SetTotalTurkey(10);
  Data::SetCurrentLevel(6);  // no tutorial to wait for
  Boot();
  StartFromHome();
  Steps(2);
  EXPECT_EQ(TokensCarried(), 1);
  ASSERT_TRUE(PlayLevel());
  EXPECT_EQ(Game()->GameState(), EGameState::Win);
  EXPECT_EQ(TGDatas::TotalTurkey(), 11);

  // Tokens picked up in a level that is then left unwon (replayed, lost) are dropped at the next install.
  TGDatas::SetTotalTurkeyText(15);
  // The text counter now stands 4 ahead of the committed total; the replay must bring it back from
  // 15 to 11 and leave the total alone.
  Game()->OnReplayLevel();
  ASSERT_TRUE(UntilPlayable());
  EXPECT_EQ(TGDatas::TotalTurkeyText(), 11);
  EXPECT_EQ(TGDatas::TotalTurkey(), 11);
}

TEST_F(SeasonalEventTest, OutsideTheWindowNoTokenAndNoButton) {
  // The date is set before the scene loads, so the level is built with the event already closed.
  SetLocalNow(LocalClock::Make(2027, 6, 1));
  engine->LoadSceneNow("GameScene");
  ASSERT_TRUE(UntilPlayable());
  Steps(3);
  EXPECT_EQ(TokensCarried(), 0);
  EXPECT_FALSE(Shown(nullptr, "TGButton"));
  OpenHome();
  EXPECT_FALSE(Shown(nullptr, "TGLuckySpinButton"));
  EXPECT_FALSE(Shown(nullptr, "TGButton"));
}

TEST_F(SeasonalEventTest, TheCoinRowOpensAtFiftyAndIsClaimedOnceAtTheTap) {
  TGDatas::SetTotalTurkey(49);
  Data::SetCoinTotal(5);
  OpenHome();
  TGPopup* event = OpenEvent();
  ASSERT_TRUE(event);
  TGItem* gold = Row(event, TGType::Gold);
  EXPECT_FALSE(gold->claimActiveButton->ActiveSelf());
  EXPECT_TRUE(gold->keyLock->ActiveInHierarchy());
  ASSERT_TRUE(PressIn(event, "CloseButton"));
  Seconds(0.4f);
  TGDatas::SetTotalTurkey(50);
  // The gold row found at the first opening is read again below, which relies on the popup being
  // reused and not rebuilt.
  event = OpenEvent();
  EXPECT_TRUE(gold->claimActiveButton->ActiveSelf());
  ASSERT_TRUE(Press("ClaimButton", gold->GetNode()));
  EXPECT_TRUE(TGDatas::IsClaimedGoldEventThanksGiving());
  EXPECT_EQ(Data::CoinTotal(), 10005);  // paid at the tap; the coins only fly
  // A second press must find nothing to press, or the 10000 coins would be paid twice; the two
  // seconds after it let the flying coins land without adding to 10005.
  EXPECT_FALSE(Press("ClaimButton", gold->GetNode()));
  Seconds(2);
  EXPECT_EQ(Data::CoinTotal(), 10005);
  EXPECT_TRUE(gold->iconDone->ActiveSelf());
  EXPECT_EQ(event->lastClaimed, "coins");
}

TEST_F(SeasonalEventTest, TheHeroRowPutsTheSkinOn) {
  OpenHome();
  TGPopup* event = OpenEvent();
  ASSERT_TRUE(event);
  TGItem* hero = Row(event, TGType::Hero);
  ASSERT_TRUE(hero && hero->data);
  TGDatas::SetTotalTurkey(hero->data->NumberTurkeyTarget);
  // The total changed while the popup was open, so the rows have to be refreshed before the claim
  // button can be pressed.
  event->Reset();
  ASSERT_TRUE(Press("ClaimButton", hero->GetNode()));
  EXPECT_TRUE(hero->data->IsUnlocked());
  EXPECT_EQ(Data::CurrentSkinHero(), hero->data->SkinName);
  EXPECT_EQ(Data::currentSkinHeroId(), hero->data->Id);
  EXPECT_FALSE(Row(event, TGType::Top100)->claimActiveButton->ActiveSelf());
}

TEST_F(SeasonalEventTest, TheThreeHourWheelCountsOneSpinAndPaysTokensToBothCounters) {
  TGDatas::SetTotalTurkey(3);
  TGDatas::SetTotalTurkeyText(3);
  OnlyPrize(TGLuckySpinType::Turkey, 20);
  OpenHome();
  TGLuckySpinPopup* wheel = OpenWheel();
  ASSERT_TRUE(wheel);
  EXPECT_EQ(TextOf(wheel->GetNode(), "Count"), "1/1");
  ASSERT_TRUE(PressIn(wheel, "SpinNowButton"));
  EXPECT_EQ(LuckySpinDatas::SpinMoment(), LocalClock::Now());
  // Pressed again in mid-spin, with the result left unchecked: the single paid spin and 3 + 20 =
  // 23 below show that it had no effect.
  PressIn(wheel, "SpinNowButton");
  ASSERT_TRUE(StepUntil([&] { return !wheel->IsSpinning(); }, 600));
  EXPECT_EQ(wheel->LastPrize(), "20 tokens");
  EXPECT_EQ(TGDatas::TotalTurkey(), 23);
  EXPECT_EQ(TGDatas::TotalTurkeyText(), 23);
  EXPECT_EQ(wheel->SpinsPaid(), 1);
  ASSERT_TRUE(PressIn(wheel, "CloseButton"));
  Seconds(0.4f);
  // The shared moment: the lucky spin waits too.
  EXPECT_GT(LuckySpinDatas::SecondsRemaining(600), 0);
  // Ten minutes off the three hour wait leaves the 02:50:00 expected below.
  Advance(10min);
  wheel = OpenWheel();
  EXPECT_EQ(TextOf(wheel->GetNode(), "Count"), "0/1");
  EXPECT_EQ(TextOf(wheel->CountdownBtn.Get(), "Text"), "Free in 02:50:00");
}

TEST_F(SeasonalEventTest, TheSkinSlotGivesTheSkinOnceThenPaysTheFirstSlot) {
  OnlyPrize(TGLuckySpinType::Skin, 1);
  const int coins = Data::CoinTotal();
  OpenHome();
  const auto skin = TGLuckySpinPopup::WheelSkin();
  ASSERT_TRUE(skin);
  TGLuckySpinPopup* wheel = OpenWheel();
  ASSERT_TRUE(PressIn(wheel, "SpinNowButton"));
  ASSERT_TRUE(StepUntil([&] { return TopIs<TGLuckySpinGiftPopup>() != nullptr; }, 600));
  EXPECT_TRUE(skin->IsUnlocked());
  EXPECT_EQ(Data::CurrentSkinHero(), skin->SkinName);
  EXPECT_EQ(Data::currentSkinHeroId(), skin->Id);
  EXPECT_EQ(wheel->LastPrize(), "skin " + skin->Name);
  ASSERT_TRUE(PressWhenShown(Top(), "CloseButton"));
  ASSERT_TRUE(StepUntil([&] { return !wheel->IsSpinning(); }, 120));
  // Owned now: the next win of that slot pays slot 0 (100 coins).
  Advance(3h);
  // The wheel stayed open across the clock jump, so it gets some frames to run before it is
  // pressed again.
  Seconds(1.1f);
  ASSERT_TRUE(PressIn(wheel, "SpinNowButton"));
  ASSERT_TRUE(StepUntil([&] { return !wheel->IsSpinning(); }, 600));
  // The slots are unchanged since the first spin, so index 0 shows that owning the skin moved the
  // win away from slot 3.
  EXPECT_EQ(wheel->Spin->Index(), 0);
  EXPECT_EQ(Data::CoinTotal(), coins + 100);
}

}  // namespace
}  // namespace kb
