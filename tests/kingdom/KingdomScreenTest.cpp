/*
 * Drives the kingdom popup and the home screen's badge through the real scene. Each case loads the
 * catalogues, sets coins or levels in the record, taps a node by its name and steps the engine,
 * then compares the record with what the screen shows. Prices are read from the catalogue rather
 * than written here, so new prices do not break the cases.
 */
#include "kingdom/KingdomBadge.h"
#include "kingdom/KingdomCatalogue.h"
#include "kingdom/UniversePopup.h"
#include "kingdom/World.h"
#include "support/GameFixture.h"
#include "platform/ui/Label.h"
#include "ui/PopupController.h"
#include "ui/UiStyle.h"

namespace kb {
namespace {

// The kingdom from the home screen, through taps.
class KingdomScreenTest : public test::GameFixture {
 protected:
  // Returns null when the home button cannot be pressed or another popup ends up on top, so
  // callers assert on the result. The waits let the scene and then the popup settle before the
  // next tap.
  UniversePopup* OpenKingdom() {
    engine->LoadSceneNow("HomeScene");
    Seconds(0.5f);
    if (!Press("KingdomButton")) return nullptr;
    Seconds(0.5f);
    return TopIs<UniversePopup>();
  }
  static const UniverseResources& U() { return *KingdomCatalogue::Universe; }
  // Needs a loaded catalogue, hence the Ensure at the start of each case.
  static const CastleResources& EarthKeep() { return U().Find(WorldType::Earth)->Castles[0]; }
};

TEST_F(KingdomScreenTest, TheBuildButtonTakesTheCoinsAndBuildsInOneStepOrDoesNothing) {
  KingdomCatalogue::Ensure();
  const int cost = EarthKeep().Castles[0].Cost;
  Data::SetCoinTotal(cost - 1);
  UniversePopup* kingdom = OpenKingdom();
  ASSERT_TRUE(kingdom);
  ASSERT_TRUE(PressIn(kingdom, "BuildButton0"));
  Steps(2);
  EXPECT_EQ(Data::CoinTotal(), cost - 1);
  EXPECT_EQ(EarthKeep().CastleCurrent(), nullptr);

  Data::SetCoinTotal(cost);
  ASSERT_TRUE(PressIn(kingdom, "BuildButton0"));
  // A single step is enough for the coins and the stage to be recorded. The hammer runs on for
  // kBuildSeconds, and the flag for the first kingdom item is set only once it has finished.
  Steps(1);
  EXPECT_EQ(Data::CoinTotal(), 0);  // coins equal to the cost leave nothing
  EXPECT_EQ(EarthKeep().CastleCurrent(), &EarthKeep().Castles[0]);
  World* world = kingdom->CurrentWorld();
  ASSERT_TRUE(world);
  EXPECT_TRUE(world->hammer->ActiveSelf());
  EXPECT_FALSE(Data::IsBuildFirstKingdomItem());
  Seconds(World::kBuildSeconds + 0.1f);
  EXPECT_FALSE(world->hammer->ActiveSelf());
  EXPECT_TRUE(Data::IsBuildFirstKingdomItem());
  // The next stage is priced on the same button.
  EXPECT_EQ(UiStyle::Caption(kingdom->buildButtons[0].Get())->Text(), std::to_string(EarthKeep().Castles[1].Cost));
}

TEST_F(KingdomScreenTest, LockedWorldsStayShutAndOpenWorldsBecomeCurrent) {
  KingdomCatalogue::Ensure();
  UniversePopup* kingdom = OpenKingdom();
  ASSERT_TRUE(kingdom);
  ASSERT_TRUE(PressIn(kingdom, "WorldTab_Desert"));
  Steps(2);
  EXPECT_EQ(Data::WorldCurrent(), static_cast<int>(WorldType::Earth));
  EXPECT_TRUE(kingdom->GetNode()->FindDeep("WorldTab_Desert")->Find("Locked")->ActiveSelf());

  // Past the last level the counter starts again; the highest level reached keeps the world open.
  Data::SetMaxLevel(59);
  Data::SetCurrentLevel(0);
  // The popup is already open while the record changes beneath it, so it is told to read the
  // levels again before the tap.
  kingdom->Refresh();
  ASSERT_TRUE(PressIn(kingdom, "WorldTab_Desert"));
  Steps(2);
  EXPECT_EQ(Data::WorldCurrent(), static_cast<int>(WorldType::Desert));
  EXPECT_EQ(kingdom->CurrentWorld()->worldType, WorldType::Desert);
  EXPECT_TRUE(kingdom->CurrentWorld()->GetNode()->ActiveInHierarchy());
}

TEST_F(KingdomScreenTest, TheHomeBadgeFollowsTheCoins) {
  KingdomCatalogue::Ensure();
  engine->LoadSceneNow("HomeScene");
  Seconds(0.5f);
  Node* button = engine->FindNode("KingdomButton");
  ASSERT_TRUE(button);
  KingdomBadge* badge = button->GetComponent<KingdomBadge>();
  ASSERT_TRUE(badge);
  EXPECT_FALSE(badge->noti->ActiveSelf());
  // The badge is read straight after each change with no engine step between, so it has to follow
  // within the SetCoinTotal call itself.
  Data::SetCoinTotal(EarthKeep().Castles[0].Cost);
  EXPECT_TRUE(badge->noti->ActiveSelf());
  Data::SetCoinTotal(0);
  EXPECT_FALSE(badge->noti->ActiveSelf());
}

}  // namespace
}  // namespace kb
