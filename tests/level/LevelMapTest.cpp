/*
 * Runs built levels through simulated time and checks when touch input is switched on or off and
 * where the camera is at chosen moments: in the intro, on a change of tower, on the way to the
 * boss and during a vertical look. The test host logs touch switches with their times. Times add
 * up over the StepSeconds calls of a test, so changing one call moves the later checks as well.
 * Further tests cover the darkness calls that reach units, and the counters the level root keeps
 * across Install and Clear.
 */
#include <gtest/gtest.h>

#include <string>

#include "level/IUnit.h"
#include "level/LevelMap.h"
#include "level/LevelRoot.h"
#include "level/RoomTower.h"
#include "level/Unit.h"
#include "level/VisitTower.h"
#include "platform/render/Camera.h"
#include "support/LevelFixture.h"

namespace kb {
namespace {

using test::LevelFixture;

const char* kTower = R"({"rooms": [{"units": [{"class": "EnemyWolf", "damage": 1}]}]})";

// Joins n copies of the tower into a JSON array, with a comma before each copy but the first.
std::string Towers(int n) {
  std::string s = "[";
  for (int i = 0; i < n; ++i) s += std::string(i ? "," : "") + kTower;
  return s + "]";
}

// Returns the time of the earliest logged switch to the given state, or -1 if there was none. As
// -1 is also below any upper bound, the check against 0.05 goes with a check that touch is on.
double FirstSwitch(const test::TestLevelHost& host, bool on) {
  for (const auto& s : host.touchLog)
    if (s.on == on) return s.time;
  return -1;
}

TEST(LevelMap, OneVisitTowerGetsTouchAtOnce) {
  LevelFixture f;
  f.Build(LevelFixture::Level(Towers(1)));
  EXPECT_TRUE(f.host->touch);
  EXPECT_LT(FirstSwitch(*f.host, true), 0.05);
  f.StepSeconds(3);
  // A single entry after three seconds means touch was switched on once and not taken away again.
  EXPECT_EQ(f.host->touchLog.size(), 1u) << "no pan on a single-tower level";
}

// A camera look is configured but a single tower has no pan: touch comes with the intro's end.
TEST(LevelMap, OneVisitTowerWithACameraLookGetsTouchWhenTheIntroEnds) {
  LevelFixture f;
  f.Build(LevelFixture::Level(Towers(1), 10, "KillAll", R"(, "DurationMoveCamera": 2)"));
  EXPECT_FALSE(f.host->touch);
  f.StepSeconds(1.1f);
  EXPECT_TRUE(f.host->touch);
  EXPECT_NEAR(FirstSwitch(*f.host, true), LevelMap::kIntroDelay, 0.05);
}

// Timeline in seconds: touch is switched off at 1.0, the camera rests midway between the two
// towers at 2.2, touch comes on at 4.0, and by 4.2 the camera is back at x 0.
TEST(LevelMap, IntroPanShowsTheLastTwoTowersThenGivesTouch) {
  LevelFixture f;
  LevelMap* map = f.Build(LevelFixture::Level(Towers(2)));
  EXPECT_FALSE(f.host->touch);
  f.StepSeconds(1.5f);
  EXPECT_NEAR(FirstSwitch(*f.host, false), 1.0, 0.05);
  f.StepSeconds(0.7f);
  float mid = (map->visitTowers[0]->GetNode()->Position().x + map->visitTowers[1]->GetNode()->Position().x) / 2;
  EXPECT_NEAR(f.camera->GetNode()->Position().x, mid, 0.01f);
  f.StepSeconds(2);
  EXPECT_TRUE(f.host->touch);
  EXPECT_NEAR(FirstSwitch(*f.host, true), 4.0, 0.1);
  EXPECT_NEAR(f.camera->GetNode()->Position().x, 0.0f, 1e-4f);
}

TEST(LevelMap, BossIntroFliesOneSecondPerVisitTower) {
  LevelFixture f;
  // Set before Build so the intro already knows it. The value is not 0, so the last check can tell
  // a return to the origin from a return to x 0.
  f.host->origin = {0.5f, 0};
  LevelMap* map = f.Build(LevelFixture::Level(
      Towers(3), 10, "KillBoss", R"(, "boss": {"class": "EnemyBoss", "damage": 150})"));
  ASSERT_TRUE(map->enemyBoss);
  f.StepSeconds(4.1f);
  // The view centres between the last tower and a point 2 units right of the boss. With the tower
  // at 10 and the boss at 20 the target is 16.
  float target = (map->visitTowers.back()->GetNode()->Position().x + map->enemyBoss->GetNode()->Position().x + 2) / 2;
  EXPECT_NEAR(f.camera->GetNode()->Position().x, target, 0.05f);
  EXPECT_FALSE(f.host->touch);
  f.StepSeconds(2);
  EXPECT_TRUE(f.host->touch);
  // With three towers the camera is at the boss by 4.1 seconds, and touch follows at about 6.
  EXPECT_NEAR(FirstSwitch(*f.host, true), 6.0, 0.1);
  EXPECT_NEAR(f.camera->GetNode()->Position().x, 0.5f, 1e-4f);
}

TEST(LevelMap, NextVisitTowerTakesTheHomeLookAndMovesTheCamera) {
  LevelFixture f;
  LevelMap* map = f.Build(LevelFixture::Level(Towers(2)));
  // Waits until the two-tower intro is over, which gives touch at 4.0, so that its camera move
  // doesn't mix with the one under test.
  f.StepSeconds(4.5f);
  EXPECT_TRUE(map->hasNewVisitTower());
  VisitTower* first = map->visitTower();
  map->ChangeToNewVisitTower();
  EXPECT_EQ(map->indexVisitTower, 1);
  // With two towers, index 1 is the last, so there is no further one to go to.
  EXPECT_FALSE(map->hasNewVisitTower());
  EXPECT_TRUE(first->slots[0]->GetNode()->Find("Slot1")->ActiveSelf());
  f.StepSeconds(1.1f);
  float mid = (map->visitTowers[0]->GetNode()->Position().x + map->visitTowers[1]->GetNode()->Position().x) / 2;
  EXPECT_NEAR(f.camera->GetNode()->Position().x, mid, 0.01f);
}

TEST(LevelMap, BossApproachZoomsOutAndPans) {
  LevelFixture f;
  LevelMap* map = f.Build(LevelFixture::Level(Towers(1), 10, "KillBoss", R"(, "boss": {"class": "EnemyBoss", "damage": 15})"));
  f.StepSeconds(4.5f);
  map->MoveToBoss();
  f.StepSeconds(1.1f);
  float mid = (map->visitTower()->GetNode()->Position().x + map->enemyBoss->GetNode()->Position().x) / 2;
  EXPECT_NEAR(f.camera->GetNode()->Position().x, mid, 0.01f);
  // The approach changes the zoom along with the position, and both must have settled after 1.1
  // seconds.
  EXPECT_NEAR(f.camera->OrthographicSize(), map->zoomOutOrthographicSize, 1e-3f);
}

TEST(LevelMap, VerticalLookOnlyWithADuration) {
  LevelFixture f;
  LevelMap* map = f.Build(LevelFixture::Level(Towers(1), 10, "KillAll", R"(, "DurationMoveCamera": 2)"));
  EXPECT_FALSE(f.host->touch) << "a camera look is configured";
  RoomTower* room = f.Room(0, 0);
  map->MoveCameraVertical(room);
  // No step runs between the call and this check, so the camera must jump to 5 below the room at
  // once; only the way back takes time.
  EXPECT_NEAR(f.camera->GetNode()->Position().y, room->GetNode()->Position().y - 5, 1e-4f);
  f.StepSeconds(3.1f);
  EXPECT_NEAR(f.camera->GetNode()->Position().y, 0, 1e-3f);
  // The camera is back at y 0 here, but touch still has to wait; it is on after two more seconds.
  EXPECT_FALSE(f.host->touch);
  f.StepSeconds(2);
  EXPECT_TRUE(f.host->touch);
}

// Counts the darkness calls its node gets.
class DarkProbe : public Component, public IUnit {
 public:
  int dark = 0, light = 0;
  Node* ThisObject() const override { return GetNode(); }
  EUnitState State() const override { return EUnitState::Normal; }
  // Ignores the new state, so State keeps answering Normal.
  void SetState(EUnitState) override {}
  EUnitType Type() const override { return EUnitType::Item; }
  void DarknessRise() override { ++dark; }
  void LightReturn() override { ++light; }
  std::string_view ClassName() const override { return "DarkProbe"; }
};

TEST(LevelMap, DarknessReachesEveryActiveUnitAndItemOnce) {
  LevelFixture f;
  // Takes over the class name before the level is built, so the level's two chests are created as
  // probes. CollectChest needs a chest in the level, which this name still satisfies.
  f.factory.Register<DarkProbe>("ItemChest");
  f.Build(LevelFixture::Level(R"([{"rooms": [{"units": [{"class": "ItemChest"}, {"class": "EnemyWolf", "damage": 1}]},
                                             {"units": [{"class": "ItemChest"}]}]}])",
                              10, "CollectChest"));
  // The argument asks for inactive nodes too, so both probes are found whatever their state.
  auto probes = f.Map()->GetNode()->GetComponentsInChildren<DarkProbe>(true);
  ASSERT_EQ(probes.size(), 2u);
  // Switched off before the darkness call, so that call has to pass it by.
  probes[1]->GetNode()->SetActive(false);
  f.root->DarknessRise();
  f.root->LightReturn();
  EXPECT_EQ(probes[0]->dark, 1);
  EXPECT_EQ(probes[0]->light, 1);
  EXPECT_EQ(probes[1]->dark, 0) << "inactive when gathered";
  EXPECT_EQ(f.Map()->Units.size(), 3u);  // hero, chest, wolf
}

TEST(LevelRoot, InstallWithoutATemplateClearsAndInstallsNothing) {
  LevelFixture f;
  f.Build(LevelFixture::Level(Towers(1)));
  // A Ref doesn't keep its target alive, so it can show below that the old map was destroyed.
  Ref<LevelMap> before(f.Map());
  int wins = f.root->GetTotalLevelWin();
  f.root->Initialized(3, nullptr);
  f.root->Install();
  f.Step();
  EXPECT_FALSE(before.IsAlive());
  EXPECT_EQ(f.root->GetLevelMap(), nullptr);
  // Install clears the old level even with no template to build from, and that Clear raises the
  // win count by one.
  EXPECT_EQ(f.root->GetTotalLevelWin(), wins + 1);
  EXPECT_EQ(f.root->LevelIndex(), 3);
}

TEST(LevelRoot, CountsSecondsAndClearsCounters) {
  LevelFixture f;
  f.Build(LevelFixture::Level(Towers(1)));
  f.StepSeconds(2.5f);
  // The count goes up at 0, 1 and 2 seconds, so 2.5 seconds give 3.
  EXPECT_EQ(f.root->times, 3) << "the first second counts at once";
  EXPECT_EQ(f.root->GetTotalTimesLose(), 3);
  // Clear moves the running seconds into the play total and stops the clock. The second call finds
  // nothing left to move but still raises the win count.
  f.root->Clear();
  f.root->Clear();
  EXPECT_EQ(f.root->GetTotalTimesPlay(), 3) << "a second Clear adds nothing";
  EXPECT_EQ(f.root->GetTotalLevelWin(), 3) << "Install's Clear and two more";
  f.StepSeconds(2);
  EXPECT_EQ(f.root->GetTotalTimesLose(), 3) << "stopped";
  f.root->ResetTotalTimesPlay();
  f.root->RestTotalTimesLose();
  f.root->ResetTotalLevelWin();
  f.root->IncreaseTotalLevelWin();
  EXPECT_EQ(f.root->GetTotalTimesPlay(), 0);
  EXPECT_EQ(f.root->GetTotalTimesLose(), 0);
  EXPECT_EQ(f.root->GetTotalLevelWin(), 1);
}

}  // namespace
}  // namespace kb
