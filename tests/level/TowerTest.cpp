/*
 * Builds a small level through LevelFixture and drives its towers: rooms are blown up, removed or
 * added, and a visit tower is turned into a home tower. TowerAt(-1) gives the hero's home tower
 * and TowerAt(0) the visit tower described in the level text. The tower calls return at once and
 * their animations advance as the fixture steps time, so a check before a step sees the immediate
 * effect and one after it sees the animation part-way or finished.
 */
#include <gtest/gtest.h>

#include "level/HomeTower.h"
#include "level/LevelBuilder.h"
#include "level/RoomTower.h"
#include "level/Unit.h"
#include "level/VisitTower.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/LevelFixture.h"

namespace kb {
namespace {

using test::LevelFixture;

// Lists the visit tower alone; the home tower with the hero's single room comes with the built
// level.
const char* kThreeRooms = R"([{"rooms": [{"units": [{"class": "EnemyWolf", "damage": 1}]},
                                        {"units": [{"class": "EnemyWolf", "damage": 2}]},
                                        {"units": [{"class": "EnemyWolf", "damage": 3}]}]}])";

TEST(Tower, RemoveAllBlowsUpRoomByRoomThenRunsItsActionOnce) {
  LevelFixture f;
  f.Build(LevelFixture::Level(kThreeRooms));
  Tower* tower = f.TowerAt(0);
  ASSERT_EQ(tower->slots.size(), 3u);
  RoomTower* first = tower->slots.front();
  int calls = 0;
  double start = f.Now(), doneAt = -1;
  tower->RemoveAll([&] {
    ++calls;
    doneAt = f.Now();
  });
  // No time has been stepped yet. Three rooms ending near 1.2 s make about 0.4 s a room, so 0.6 s
  // falls between the second room leaving and the third.
  EXPECT_EQ(tower->slots.size(), 2u) << "the last room leaves the list at once";
  f.StepSeconds(0.6f);
  EXPECT_EQ(tower->slots.size(), 1u);
  EXPECT_TRUE(tower->slots.front() == first) << "from the last room to the first";
  f.StepSeconds(1.0f);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(doneAt - start, 1.2, 0.1);
  EXPECT_EQ(tower->GetNode()->GetComponentsInChildren<RoomTower>(true).size(), 0u);
}

TEST(Tower, RemoveAllOnNoRoomsRunsAtOnce) {
  LevelFixture f;
  f.Build(LevelFixture::Level(kThreeRooms));
  Tower* tower = f.TowerAt(0);
  // Empties the list but leaves the room nodes in place: the list alone decides that there is
  // nothing to animate. The action must then run inside the call, since no frame is stepped before
  // the check.
  tower->slots.clear();
  int calls = 0;
  tower->RemoveAll([&] { ++calls; });
  EXPECT_EQ(calls, 1);
}

TEST(Tower, RemoveSlotShrinksTheRoomAndTheTowerFollows) {
  LevelFixture f;
  f.Build(LevelFixture::Level(kThreeRooms));
  Tower* tower = f.TowerAt(0);
  auto* rect = tower->GetNode()->GetComponent<RectTransform>();
  float before = rect->Size().y;
  RoomTower* middle = tower->slots[1];
  // The removal destroys the node, so a Ref is kept to ask afterwards whether it still lives; the
  // raw pointer could not tell.
  Ref<Node> node(middle->GetNode());
  bool done = false;
  tower->RemoveSlot(middle, [&] { done = true; }, 0.5f);
  f.StepSeconds(0.25f);
  // Halfway through the 0.5 s the tower must have lost more than 20 but less than a room's height
  // plus 30. A jump straight to the final height in the first frame, or a fitter that waits for
  // the end, should show up here.
  EXPECT_GT(rect->Size().y, before - VisitTower::kRoomHeight - 30);
  EXPECT_LT(rect->Size().y, before - 20) << "the fitter follows the shrinking room";
  f.StepSeconds(0.4f);
  EXPECT_TRUE(done);
  EXPECT_FALSE(node.IsAlive());
  // The tower loses the room and one floor slab as well, so the spacing closes with the room.
  EXPECT_NEAR(rect->Size().y, before - VisitTower::kRoomHeight - LevelBuilder::kFloorThickness, 1.0f);
}

TEST(Tower, AddSlotGrowsAnEmptyRoomAtTheBottom) {
  LevelFixture f;
  f.Build(LevelFixture::Level(kThreeRooms));
  Tower* home = f.TowerAt(-1);
  ASSERT_EQ(home->slots.size(), 1u);
  RoomTower* grown = home->AddSlot();
  ASSERT_EQ(home->slots.size(), 2u);
  EXPECT_EQ(home->slots.back(), grown);
  // The room joins the list at once but starts at scale zero, so code that walks slots can meet a
  // room that is not yet visible.
  EXPECT_EQ(grown->GetNode()->LocalScale().x, 0.0f);
  f.StepSeconds(0.3f);
  float mid = grown->GetNode()->LocalScale().y;
  EXPECT_GT(mid, 0.05f);
  // Growth is over by 0.6 s, so a linear one would have reached at least 0.5 by 0.3 s. Staying
  // below that shows the slow start.
  EXPECT_LT(mid, 0.5f) << "eases in";
  f.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(grown->GetNode()->LocalScale().y, 1.0f);
  // The room's units are collected anew before it is asked about them, so the answer describes the
  // room as it stands now.
  grown->UpdateUnitCollection();
  EXPECT_FALSE(grown->IsRoomHaveUnitNotInvalid());
  EXPECT_TRUE(grown->GetNode()->CompareTag("Slot"));
  // Below the hero's room.
  EXPECT_LT(grown->GetNode()->Position().y, home->slots.front()->GetNode()->Position().y);
}

TEST(Tower, AddSlotUsesTheHostsRoomTemplate) {
  LevelFixture f;
  int made = 0;
  // Set before Build, so the count covers building the level as well as AddSlot. Exactly one call
  // means that the template serves the added room and none of the level's own.
  f.host->roomTemplate = [&](Node* tower) {
    ++made;
    return LevelBuilder::CreateRoom(tower, LevelBuilder::RoomLook::Visit);
  };
  f.Build(LevelFixture::Level(kThreeRooms));
  f.TowerAt(-1)->AddSlot();
  EXPECT_EQ(made, 1);
}

TEST(Tower, ChangeToHomeTowerCrossFadesInTwoSeconds) {
  LevelFixture f;
  f.Build(LevelFixture::Level(kThreeRooms));
  Tower* tower = f.TowerAt(0);
  RoomTower* room = tower->slots[0];
  Node* slot1 = room->GetNode()->Find("Slot1");
  ASSERT_NE(slot1, nullptr);
  EXPECT_FALSE(slot1->ActiveSelf());
  tower->ChangeToHomeTower();
  EXPECT_TRUE(slot1->ActiveSelf());
  EXPECT_EQ(slot1->SiblingIndex(), 0);
  Image* own = room->GetNode()->GetComponent<Image>();
  // 0.9 s lies just before the midpoint of the two seconds, where the old look starts to fade; the
  // new one is already well in. The next step brings the total to 2.2 s, past the end of both
  // fades.
  f.StepSeconds(0.9f);
  EXPECT_FLOAT_EQ(own->Color().a, 1.0f) << "the room's own look waits half the time";
  EXPECT_GT(slot1->GetComponent<Image>()->Color().a, 0.3f);
  f.StepSeconds(1.3f);
  EXPECT_EQ(slot1->GetComponent<Image>()->Color(), Color::White());
  EXPECT_EQ(own->Color(), Color(0, 0, 0, 0));
  EXPECT_EQ(tower->HomeRoofTopImg->Color(), Color::White());
  EXPECT_FLOAT_EQ(tower->Rooftop->GetComponent<Image>()->Color().a, 0.0f);
  EXPECT_FLOAT_EQ(tower->FootTage->GetComponent<Image>()->Color().a, 0.0f);
}

TEST(Tower, StartPlacesHomeTowerAndOrdersRoofAndFoot) {
  LevelFixture f;
  f.Build(LevelFixture::Level(kThreeRooms));
  Tower* home = f.TowerAt(-1);
  EXPECT_FLOAT_EQ(home->GetNode()->LocalPosition().x, HomeTower::kLocalX);
  for (Tower* t : {home, f.TowerAt(0)}) {
    Node* n = t->GetNode();
    EXPECT_EQ(t->Rooftop->SiblingIndex(), 0);
    EXPECT_EQ(t->FootTage->SiblingIndex(), static_cast<int>(n->ChildCount()) - 1);
  }
  EXPECT_TRUE(HomeTower::Instance() == home);
  EXPECT_TRUE(VisitTower::Instance() == f.TowerAt(0));
}

TEST(Tower, RoomContainPlayerAndClearTower) {
  LevelFixture f;
  f.Build(LevelFixture::Level(kThreeRooms));
  Tower* home = f.TowerAt(-1);
  Tower* visit = f.TowerAt(0);
  EXPECT_EQ(home->RoomContainPlayer(f.Hero()), home->slots[0]);
  EXPECT_EQ(visit->RoomContainPlayer(f.Hero()), nullptr);
  // The home tower counts as clear although the hero stands in it. The visit tower becomes clear
  // once its enemies are Invalid; they need not be destroyed or taken out of their rooms.
  EXPECT_TRUE(home->IsClearTower());
  EXPECT_FALSE(visit->IsClearTower());
  for (Unit* u : f.Units())
    if (u->Type() == EUnitType::Enemy) u->SetState(EUnitState::Invalid);
  EXPECT_TRUE(visit->IsClearTower());
}

}  // namespace
}  // namespace kb
