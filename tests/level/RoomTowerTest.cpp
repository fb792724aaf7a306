/*
 * Checks how a tower room answers for its contents, shows its selection highlight and sets its
 * units on the floor. Each test builds a small level from inline JSON through LevelFixture,
 * fetches rooms and things by tower and room index, then changes unit states or host switches
 * before asking the room again. The room queries are table-driven, one row per mix of contents,
 * while the highlight and anchoring tests walk one room or two through a fixed sequence. In those
 * sequences the order matters, because each expectation starts from the highlight or positions the
 * earlier steps left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/IUnit.h"
#include "level/LevelMap.h"
#include "level/RoomTower.h"
#include "level/Unit.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "record/Data.h"
#include "support/LevelFixture.h"

namespace kb {
namespace {

using test::LevelFixture;

// One row of the table: the contents to build, the changes to make to them, then the four answers
// expected.
struct RoomCase {
  const char* name;
  std::string units;          // the room's units list
  std::vector<bool> invalid;  // which of them are spent before the checks
  bool heroInside;
  // In every row worthDropping is true exactly when a live enemy, an item or a princess is left;
  // the hero alone does not make a room worth a drop.
  bool clear, item, princess, worthDropping;
};

class RoomChecks : public ::testing::TestWithParam<RoomCase> {};

TEST_P(RoomChecks, AnswerByWhatStandsInside) {
  const RoomCase& c = GetParam();
  LevelFixture f;
  std::string rooms = c.units.empty() ? R"({})" : R"({"units": [)" + c.units + "]}";
  // A second room keeps the level valid when the tested one is empty.
  f.Build(LevelFixture::Level(R"([{"rooms": [)" + rooms + R"(, {"units": [{"class": "EnemyWolf", "damage": 1}]}]}])"));
  RoomTower* room = f.Room(0, 0);
  ASSERT_NE(room, nullptr);
  auto things = f.Things(0, 0);
  // The loop below indexes the flags by thing, so a row needs one flag per unit; a mismatch must
  // stop here or the flags would be read past their end.
  ASSERT_EQ(things.size(), c.invalid.size());
  for (size_t i = 0; i < things.size(); ++i)
    if (c.invalid[i]) things[i]->SetState(EUnitState::Invalid);
  if (c.heroInside) f.Hero()->GetNode()->SetParent(room->GetNode(), false);
  // Runs after the states and the hero's parent have changed, so the four queries are asked about
  // the room as it now stands.
  room->UpdateUnitCollection();
  EXPECT_EQ(room->IsClearEnemyInRoom(), c.clear);
  EXPECT_EQ(room->IsContaintItem(), c.item);
  EXPECT_EQ(room->IsContaintPrincess(), c.princess);
  EXPECT_EQ(room->IsRoomHaveUnitNotInvalid(), c.worthDropping);
}

const char* kWolf = R"({"class": "EnemyWolf", "damage": 5})";
const char* kPotion = R"({"class": "ItemMultiOrDivi", "damage": 2})";
const char* kGems = R"({"class": "GemHandles"})";
const char* kPrincess = R"({"class": "Princess"})";
const char* kLock = R"({"class": "ItemLock"})";

// In DeadEnemyAndItem the flags {true, false} spend the wolf and leave the potion: the room counts
// as clear, yet still holds an item and is worth a drop. SpentLock sets neither flag and still
// expects no item, so a lock must not count as a potion does.
INSTANTIATE_TEST_SUITE_P(
    Rooms, RoomChecks,
    ::testing::Values(
        RoomCase{"Empty", "", {}, false, true, false, false, false},
        RoomCase{"OnlyTheHero", "", {}, true, true, false, false, false},
        RoomCase{"LiveEnemy", kWolf, {false}, false, false, false, false, true},
        RoomCase{"DeadEnemy", kWolf, {true}, false, true, false, false, false},
        RoomCase{"DeadEnemyAndItem", std::string(kWolf) + "," + kPotion, {true, false}, false, true, true, false, true},
        RoomCase{"UsedItem", kPotion, {true}, false, true, false, false, false},
        RoomCase{"GemHolder", kGems, {false}, false, true, true, false, true},
        RoomCase{"Princess", kPrincess, {false}, false, true, false, true, true},
        RoomCase{"PrincessAndHero", kPrincess, {false}, true, true, false, true, true},
        RoomCase{"SpentLock", std::string(kPrincess) + "," + kLock, {false, false}, false, true, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RoomTower, HighlightFollowsTheDragTurnOnly) {
  LevelFixture f;
  bool dragging = false;
  // Captured by reference, so setting dragging later in the test changes what the room is told
  // without rebuilding the level.
  f.host->heroDragTurn = [&] { return dragging; };
  f.Build(LevelFixture::Level(R"([{"rooms": [{"units": [{"class": "EnemyWolf", "damage": 5}]}]}])"));
  RoomTower* room = f.Room(0, 0);
  Node* highlight = room->selectedObject->GetNode();
  room->UpdateStatusSelectRoom(true, true);
  EXPECT_FALSE(highlight->ActiveSelf()) << "no change outside the drag turn";
  dragging = true;
  room->UpdateStatusSelectRoom(true, false);
  EXPECT_TRUE(highlight->ActiveSelf());
  EXPECT_EQ(room->selectedObject->GetSprite(), room->cantSelectSprite);
  // The highlight is already showing, so this checks that the second argument swaps the sprite on
  // a visible highlight too.
  room->UpdateStatusSelectRoom(true, true);
  EXPECT_EQ(room->selectedObject->GetSprite(), room->canSelectSprite);
  // The drag turn is still on here: the map's reset has to hide the highlight during a drag as
  // well.
  f.Map()->ResetSelectVisitTower();
  EXPECT_FALSE(highlight->ActiveSelf());
}

TEST(RoomTower, TouchEndHidesTheHighlightOnlyPastTheFirstLevels) {
  LevelFixture f;
  f.Build(LevelFixture::Level(R"([{"rooms": [{"units": [{"class": "EnemyWolf", "damage": 5}]}]}])"));
  f.host->touch = true;
  RoomTower* room = f.Room(0, 0);
  Node* highlight = room->selectedObject->GetNode();
  Data::SetCurrentLevel(1);
  room->OnTouchBegin();
  room->OnTouchEnd();
  EXPECT_TRUE(highlight->ActiveSelf()) << "the first levels keep it";
  Data::SetCurrentLevel(5);
  // The same release as before, with only the level changed from 1 to 5, so the level alone
  // accounts for the different result.
  room->OnTouchEnd();
  EXPECT_FALSE(highlight->ActiveSelf());
  // Shows the highlight again while touch is still on; otherwise the last check could not tell an
  // ignored release from one that hid it.
  room->OnTouchBegin();
  f.host->touch = false;
  room->OnTouchEnd();
  EXPECT_TRUE(highlight->ActiveSelf()) << "nothing while touch is off";
}

TEST(RoomTower, AnchorsUnitsOnTheFloorExceptHangingKinds) {
  LevelFixture f;
  f.Build(LevelFixture::Level(
      R"([{"rooms": [{"units": [{"class": "EnemySpider", "damage": 3}, {"class": "EnemyWolf", "damage": 5}]},
                     {"units": [{"class": "Princess", "lockObj": true}]}]}])"));
  auto* spider = f.Things(0, 0)[0]->ThisObject()->GetComponent<RectTransform>();
  auto* wolf = f.Things(0, 0)[1]->ThisObject()->GetComponent<RectTransform>();
  auto* princess = f.Things(0, 1)[0]->ThisObject()->GetComponent<RectTransform>();
  // Both heights are set by hand first, so a unit left alone (the spider stays at 120) can be told
  // from one moved to the floor (the wolf leaves 50).
  spider->SetAnchoredPosition({spider->AnchoredPosition().x, 120});
  wolf->SetAnchoredPosition({wolf->AnchoredPosition().x, 50});
  // Read before the call, since re-anchoring may change only the height and must keep the wolf's
  // place along the room.
  float wolfX = wolf->AnchoredPosition().x;
  f.Room(0, 0)->ChangeEnemyAnchorsAndPosition();
  f.Room(0, 1)->ChangeEnemyAnchorsAndPosition();
  EXPECT_FLOAT_EQ(spider->AnchoredPosition().y, 120);
  EXPECT_FLOAT_EQ(wolf->AnchoredPosition().y, RoomTower::kUnitFloorY);
  EXPECT_FLOAT_EQ(wolf->AnchoredPosition().x, wolfX);
  EXPECT_EQ(wolf->Pivot(), Vec2(0, 0));
  // A locked princess gets a height of her own instead of the floor height used for the wolf.
  EXPECT_FLOAT_EQ(princess->AnchoredPosition().y, RoomTower::kLockedPrincessY);
}

}  // namespace
}  // namespace kb
