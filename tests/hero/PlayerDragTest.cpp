// Picking the hero up, dragging him over the rooms and dropping him.
#include "HeroFixture.h"

#include "level/LevelMap.h"
#include "level/RoomTower.h"
#include "level/Tower.h"
#include "platform/core/Node.h"
#include "platform/render/Drawable.h"
#include "platform/ui/Image.h"


namespace kb::test {
namespace {

const char* kOneEnemy = R"([{"rooms": [{"units": [{"class": "EnemyWolf", "damage": 3}]}]}])";

class PlayerDragTest : public HeroTest {};

TEST_F(PlayerDragTest, ATapWithoutMovingPutsHimDownWhereHeWas) {
  Player* p = Build(LevelFixture::Level(kOneEnemy));
  ASSERT_TRUE(p);
  Node* home = p->GetNode()->Parent();
  Vec2 where = p->GetNode()->LocalPosition();
  f.input.Tap(f.ScreenOf(p->GetNode()));
  f.Step(3);
  EXPECT_EQ(p->Turn(), ETurn::Drag);
  EXPECT_EQ(p->GetNode()->Parent(), home);
  EXPECT_NEAR(p->GetNode()->LocalPosition().x, where.x, 0.01f);
  EXPECT_FALSE(p->IsMouseUpDragDetected());
}

TEST_F(PlayerDragTest, AMissSendsHimBackHome) {
  Player* p = Build(LevelFixture::Level(kOneEnemy));
  Node* home = p->GetNode()->Parent();
  Vec2 where = p->GetNode()->LocalPosition();
  f.DragHeroTo(f.ScreenOf(p->GetNode()) + Vec2{0, 600});  // up into the sky
  f.Step(30);
  EXPECT_EQ(p->Turn(), ETurn::Drag);
  EXPECT_EQ(p->GetNode()->Parent(), home);
  EXPECT_NEAR(p->GetNode()->LocalPosition().x, where.x, 0.5f);
}

TEST_F(PlayerDragTest, ARoomOfSpentThingsOrTheHomeTowerIsAMiss) {
  Player* p = Build(LevelFixture::Level(
      R"([{"rooms": [{"units": [{"class": "EnemyWolf", "damage": 3}, {"class": "ItemMultiOrDivi", "damage": 2}]},
                     {"units": [{"class": "EnemyWolf", "damage": 3}]}]}])"));
  for (IUnit* u : f.Things(0, 0)) u->SetState(EUnitState::Invalid);
  Node* home = p->GetNode()->Parent();
  for (RoomTower* target : {Room(0, 0), Room(-1, 0)}) {
    f.DragHero(target);
    f.Step(30);
    EXPECT_EQ(p->Turn(), ETurn::Drag);
    EXPECT_EQ(p->GetNode()->Parent(), home);
  }
  f.DragHero(Room(0, 1));
  EXPECT_EQ(p->GetNode()->Parent(), Room(0, 1)->GetNode());
}

TEST_F(PlayerDragTest, TheFirstHighlightStaysWhileTheFingerCrossesValidRooms) {
  Player* p = Build(LevelFixture::Level(
      R"([{"rooms": [{"units": [{"class": "EnemyWolf", "damage": 3}]}, {"units": [{"class": "EnemyWolf", "damage": 4}]}]}])"));
  RoomTower* first = Room(0, 0);
  RoomTower* second = Room(0, 1);
  Vec2 from = f.ScreenOf(p->GetNode());
  f.input.PointerDown(from);
  f.Step();
  for (Vec2 to : {f.ScreenOf(first->GetNode()), f.ScreenOf(second->GetNode())}) {
    for (int i = 1; i <= 6; ++i) {
      f.input.PointerMove(from + (to - from) * (i / 6.0f));
      f.Step();
    }
    from = to;
  }
  // The hero keeps his first choice; the rooms light up by themselves as the finger passes, and
  // nothing of his took the second room's light away.
  EXPECT_TRUE(p->DragValidateRoomFlag());
  EXPECT_TRUE(second->selectedObject->GetNode()->ActiveSelf());
  // Out of every valid room: all highlights go.
  f.input.PointerMove(from + Vec2{0, 1200});
  f.Step();
  EXPECT_FALSE(p->DragValidateRoomFlag());
  EXPECT_FALSE(first->selectedObject->GetNode()->ActiveSelf());
  f.input.PointerUp(from + Vec2{0, 1200});
  f.Step();
}

TEST_F(PlayerDragTest, EmptiedRoomsShrinkAwayAndGrowOnTheTowerBehind) {
  Player* p = Build(LevelFixture::Level(
      R"([{"rooms": [{"units": [{"class": "EnemyWolf", "damage": 1}]}, {"units": [{"class": "EnemyWolf", "damage": 2}]}]},
          {"rooms": [{"units": [{"class": "EnemyWolf", "damage": 3}]}, {"units": [{"class": "EnemyWolf", "damage": 4}]}]}])"));
  LevelMap* map = f.Map();
  auto drop = [&](RoomTower* room) {
    f.DragHero(room);
    ASSERT_TRUE(StepUntil([&] { return p->Turn() == ETurn::Drag; }));
  };
  size_t home = f.TowerAt(-1)->slots.size();
  drop(Room(0, 0));
  EXPECT_EQ(p->Damage(), 11);
  RoomTower* second = Room(0, 1);
  drop(second);  // leaves the emptied first room: it shrinks, the home tower grows
  EXPECT_EQ(f.TowerAt(0)->slots.size(), 1u);
  EXPECT_EQ(f.TowerAt(-1)->slots.size(), home + 1);
  ASSERT_EQ(map->indexVisitTower, 1);  // the first visit tower is clear
  drop(Room(1, 0));  // leaving a room of a tower that is no longer current removes nothing
  EXPECT_EQ(f.TowerAt(0)->slots.size(), 1u);
  drop(Room(1, 1));  // from the second visit tower on, rooms grow on the previous one
  EXPECT_EQ(f.TowerAt(1)->slots.size(), 1u);
  EXPECT_EQ(f.TowerAt(0)->slots.size(), 2u);
  EXPECT_EQ(f.TowerAt(-1)->slots.size(), home + 1);
  EXPECT_EQ(p->Damage(), 20);
  EXPECT_EQ(game->wins, 1);
}

}  // namespace
}  // namespace kb::test

namespace kb::test {
namespace {

// Towers later in the scene would otherwise draw over the hero while he is carried past them.
TEST_F(PlayerDragTest, WhileHeldHeIsDrawnAboveTheTowers) {
  Player* p = Build(LevelFixture::Level(kOneEnemy));
  const SortingGroup* level = p->GetNode()->Parent()->GetComponentInParent<SortingGroup>();
  ASSERT_TRUE(level);
  f.input.PointerDown(f.ScreenOf(p->GetNode()));
  f.Step(2);
  auto* own = p->GetNode()->GetComponent<SortingGroup>();
  ASSERT_TRUE(own);
  EXPECT_TRUE(own->Enabled());
  EXPECT_GT(own->SortingOrder(), level->SortingOrder());
  f.input.PointerUp(f.ScreenOf(p->GetNode()));
  f.Step(2);
  EXPECT_FALSE(own->Enabled());
}

}  // namespace
}  // namespace kb::test
