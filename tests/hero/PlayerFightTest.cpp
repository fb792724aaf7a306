// The search, the power rule and what follows a kill or a lost fight.
#include "HeroFixture.h"

#include "enemies/SkeletonAttackHandle.h"
#include "level/LevelMap.h"
#include "level/RoomTower.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/skeleton/AnimationClip.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "platform/skeleton/TrackEntry.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "record/Data.h"
#include "record/UtilsMain.h"

namespace kb::test {
namespace {

// Builds the JSON of a level with one tower and one room. The units text is put in as it stands,
// so a room of several units takes several objects joined by commas, as the test with two wolves
// does.
std::string OneRoom(const std::string& units) { return "[{\"rooms\": [{\"units\": [" + units + "]}]}]"; }

class PlayerFightTest : public HeroTest {
 protected:
  // Drops the hero into the first room and plays until he waits for the next drag or the level ends.
  void DropAndSettle(float seconds = 8) {
    // The drag gives the tower first, then the room, both counted from zero.
    Drag(0, 0);
    // A lost fight leaves the turn at Lost and not at Drag, so the count of wins and losses is
    // what ends the wait there. The result of StepUntil is dropped: after a timeout the caller's
    // own expectations have to fail.
    StepUntil([&] { return hero()->Turn() == ETurn::Drag || game->wins + game->losses > 0; }, seconds);
  }
};

// A hero of 11 beats each enemy of 10, but only the wolf's power is added: 11 + 10 = 21. Beating
// the goblin or the kappa leaves him at 11.
TEST_F(PlayerFightTest, StrictlyMorePowerWinsAndTakesTheEnemysPower) {
  struct Case {
    const char* enemy;
    int hero, enemyPower, after;
  } cases[] = {{"EnemyWolf", 11, 10, 21}, {"EnemyGoblin", 11, 10, 11}, {"EnemyKappa", 11, 10, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enemy);
    Player* p = Build(LevelFixture::Level(
        OneRoom(std::string("{\"class\": \"") + c.enemy + "\", \"damage\": " + std::to_string(c.enemyPower) + "}"),
        c.hero));
    DropAndSettle();
    EXPECT_EQ(p->Damage(), c.after);
    // The beaten enemy can still be found in its slot; its Invalid state is what marks it as out
    // of the fight.
    Unit* enemy = UnitIn(0, 0, 0);
    ASSERT_TRUE(enemy && enemy->Type() == EUnitType::Enemy);
    EXPECT_EQ(enemy->State(), EUnitState::Invalid);
    EXPECT_EQ(game->wins, 1);
    EXPECT_EQ(p->txtDamage->Text(), std::to_string(c.after));
    // DropAndSettle stops as soon as wins + losses is above zero, so a win left standing here
    // would cut the next case's wait short and spoil its count.
    game->wins = 0;
    game->state = EGameState::Playing;
  }
}

// With 10 against 10 the hero loses, since a win needs strictly more power. The turn changes to
// Lost first and the state to Invalid later, and the two seconds are counted from that second
// change.
TEST_F(PlayerFightTest, EqualPowerLosesAndTheLossIsReportedTwoSecondsAfterTheBlow) {
  Player* p = Build(LevelFixture::Level(OneRoom(R"({"class": "EnemyWolf", "damage": 10})"), 10));
  Drag(0, 0);
  ASSERT_TRUE(StepUntil([&] { return p->Turn() == ETurn::Lost; }));
  ASSERT_TRUE(StepUntil([&] { return p->State() == EUnitState::Invalid; }));
  double blow = f.Now();
  EXPECT_EQ(p->Damage(), 0);
  EXPECT_TRUE(p->IsDie);
  EXPECT_EQ(p->Skeleton()->Player().CurrentAnimationName(), "die_hand");
  ASSERT_TRUE(StepUntil([&] { return game->losses > 0; }, 3));
  // The tolerance of 1.5 / 60 is a frame and a half at 60 frames a second, which allows for events
  // landing on whole frames.
  EXPECT_NEAR(game->lossTime - blow, 2.0, 1.5 / 60);
  EXPECT_EQ(p->txtDamage->Text(), "0");
  EXPECT_EQ(game->wins, 0);
}

TEST_F(PlayerFightTest, ANearEnemyIsFoughtOnTheSpotAFarOneIsWalkedTo) {
  // One distance lies on each side of the fighting distance. From 1.2 he fights where he stands,
  // and from 2.0 he walks first.
  for (float distance : {1.2f, 2.0f}) {
    SCOPED_TRACE(distance);
    Player* p = Build(LevelFixture::Level(OneRoom(R"({"class": "EnemyWolf", "damage": 1})"), 5));
    Unit* enemy = UnitIn(0, 0, 0);
    ASSERT_TRUE(enemy);
    // He enters at the room's spawn point; the enemy waits `distance` to the right of it.
    Node* spawn = Room(0, 0)->spawnPoint->GetNode();
    enemy->GetNode()->SetPosition({spawn->Position().x + distance, enemy->GetNode()->Position().y});
    Drag(0, 0);
    std::vector<ETurn> seen;
    StepUntil([&] {
      // A turn is noted only when it differs from the last one, so a short MoveToItem is kept even
      // though the wait ends at Attacking.
      if (seen.empty() || seen.back() != p->Turn()) seen.push_back(p->Turn());
      return p->Turn() == ETurn::Attacking;
    });
    bool walked = std::find(seen.begin(), seen.end(), ETurn::MoveToItem) != seen.end();
    EXPECT_EQ(walked, distance > Player::kFightDistance);
    // The expected gap is the smaller of the distance and 1.3: 1.2 stays 1.2, while 2.0 is walked
    // down to 1.3.
    EXPECT_NEAR(enemy->GetNode()->Position().x - p->GetNode()->Position().x, distance > 1.3f ? 1.3f : distance, 0.02f);
  }
}

// The powers add up from fight to fight: 10 beats 3 and becomes 13, which beats 4 and becomes 17.
TEST_F(PlayerFightTest, TheNextEnemyOfTheRoomIsFoughtWithoutADrag) {
  Player* p = Build(LevelFixture::Level(OneRoom(R"({"class": "EnemyWolf", "damage": 3}, {"class": "EnemyWolf", "damage": 4})"), 10));
  Drag(0, 0);
  std::vector<ETurn> seen;
  StepUntil([&] {
    // Frames spent in one turn are noted once, so the count below is the number of times Drag was
    // entered. A pause for a drag between the two fights would make it 2.
    if (seen.empty() || seen.back() != p->Turn()) seen.push_back(p->Turn());
    return game->wins > 0;
  });
  EXPECT_EQ(p->Damage(), 17);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), ETurn::Drag), 1);  // only at the very end
  EXPECT_EQ(seen.back(), ETurn::Drag);
}

// Beating the only enemy of the first tower is no win while the second tower still has one. The
// visited tower becomes index 1, counted from zero, and the hero waits there.
TEST_F(PlayerFightTest, TheLastKillOfATowerMovesOnToTheNextAndWaitsForTheDrag) {
  Player* p = Build(LevelFixture::Level(
      R"([{"rooms": [{"units": [{"class": "EnemyWolf", "damage": 3}]}]},
          {"rooms": [{"units": [{"class": "EnemyWolf", "damage": 4}]}]}])", 10));
  LevelMap* map = f.Map();
  // Read before the drop, so that the later comparison measures the whole move of the camera.
  float cameraX = f.camera->GetNode()->Position().x;
  DropAndSettle();
  EXPECT_EQ(p->Turn(), ETurn::Drag);
  EXPECT_EQ(map->indexVisitTower, 1);
  f.StepSeconds(1.1f);
  EXPECT_GT(f.camera->GetNode()->Position().x, cameraX + 1);
  EXPECT_EQ(p->Turn(), ETurn::Drag);
  EXPECT_EQ(game->wins, 0);
}

// Of the five names only "Start ATK" and "End ATK" get through, the first to the hit action and
// the second to the end action. The lower-case "start atk" is dropped, so the match depends on
// case.
TEST_F(PlayerFightTest, TheRelayPassesOnItsTwoEventsOnly) {
  Node* node = f.engine.CreateNode("relay");
  auto* relay = node->AddComponent<SkeletonAttackHandle>();
  std::vector<std::string> calls;
  relay->Initialize([&] { calls.push_back("hit"); }, [&] { calls.push_back("end"); });
  TrackEntry entry;
  for (const char* name : {"Blood", "Start ATK", "start atk", "End ATK", ""}) {
    SkeletonEvent e;
    e.name = name;
    relay->HandleEvent(entry, e);
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"hit", "end"}));
  relay->Initialize(nullptr, nullptr);  // absent actions are skipped
  SkeletonEvent e;
  e.name = "Start ATK";
  // No expectation follows: the check is that the call returns with no action set.
  relay->HandleEvent(entry, e);
}

TEST_F(PlayerFightTest, ASwordCutSoundsHalfASecondLateOnlyForTheFirstSwordAttack) {
  Player* p = Build(LevelFixture::Level(OneRoom(R"({"class": "EnemyWolf", "damage": 3})"), 10));
  p->EquipType = ItemType::Sword;
  bool sawFirst = false, sawOther = false;
  // Each seed gives one attack. The loop stops once both kinds have been seen, after at most 39
  // tries, and the last line fails if one never came.
  for (uint64_t seed = 1; seed < 40 && !(sawFirst && sawOther); ++seed) {
    Random::Seed(seed);
    // Old requests are cleared so that the single cut counted below belongs to this attack.
    f.engine.System<AudioSystem>().ClearRequests();
    p->PlayAttack();
    std::string anim = p->Skeleton()->Player().CurrentAnimationName();
    uint64_t start = f.engine.Time().FrameCount();
    // The wait has to be longer than the half second of delay, or the late cut would not have been
    // requested yet.
    f.StepSeconds(0.6f);
    auto cuts = Sounds("HeroCut");
    ASSERT_EQ(cuts.size(), 1u) << anim;
    // Frames are turned into seconds at 60 a second, so a cut 30 frames after the start is 0.5
    // late.
    double late = double(cuts[0].frame - start) / 60.0;
    if (anim == "ATK_Sword1") {
      sawFirst = true;
      EXPECT_NEAR(late, 0.5, 1.5 / 60);
    } else {
      sawOther = true;
      EXPECT_LT(late, 1.5 / 60) << anim;
    }
    EXPECT_EQ(UtilsMain::equipUsing, "sword");
    // The stored number has to name the animation being played: 1 goes with "ATK_Sword1".
    EXPECT_EQ("ATK_Sword" + std::to_string(UtilsMain::atkSword), anim);
  }
  EXPECT_TRUE(sawFirst && sawOther);
}

// Equal powers make this a lost fight, so the silence covers the blow, the death and the reported
// loss. Only one-shot requests are ruled out; other kinds may still appear.
TEST_F(PlayerFightTest, SoundOffPlaysNothingThroughAWholeFight) {
  Data::SetSoundState(false);
  Build(LevelFixture::Level(OneRoom(R"({"class": "EnemyWolf", "damage": 10})"), 10));
  DropAndSettle();
  // The wait above ends with the loss, and these extra seconds catch sounds that would come after
  // it.
  f.StepSeconds(3);
  EXPECT_EQ(game->losses, 1);
  for (const AudioRequest& r : f.engine.System<AudioSystem>().Requests())
    EXPECT_NE(r.kind, AudioRequest::Kind::PlayOnce) << r.clip;
}

}  // namespace
}  // namespace kb::test
