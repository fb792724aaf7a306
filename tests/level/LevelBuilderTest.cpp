/*
 * Builds small levels from JSON text through a shared fixture and checks the scene that comes out:
 * where units stand, their tags, layers, colliders and labels, what a room's physics search finds,
 * and how towers fit the camera. Towers are addressed by index, -1 for the home tower and 0 for
 * the first visit tower, and rooms count from 0 within a tower. One test reads the shipped level
 * files instead and compares the built scene with the parsed records. The last one logs pointer
 * events to pin down what the fixture's drag helper sends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "level/IUnit.h"
#include "level/LevelBuilder.h"
#include "level/LevelFormat.h"
#include "level/LevelLayers.h"
#include "level/LevelMap.h"
#include "level/LevelRoot.h"
#include "level/RoomTower.h"
#include "level/Unit.h"
#include "level/VisitTower.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/LevelFixture.h"
#include "platform/input/PointerHandler.h"

namespace kb {
namespace {

using test::LevelFixture;

float WorldX(IUnit* u) { return u->ThisObject()->Position().x; }

// Order is judged by world x alone, so the spacing may change freely as long as a later entry in
// the list stands strictly to the right of an earlier one.
TEST(LevelBuilder, ContentsStandLeftToRightInListedOrderRightOfTheSpawnPoint) {
  LevelFixture f;
  f.Build(LevelFixture::Level(R"([{"rooms": [{"units": [
      {"class": "ItemMultiOrDivi", "damage": 2}, {"class": "EnemyWolf", "damage": 12},
      {"class": "ItemEquip", "EquipType": "Sword", "damage": 3}]}]}])"));
  auto things = f.Things(0, 0);
  // The indexing below needs three entries, so a wrong count ends the test here.
  ASSERT_EQ(things.size(), 3u);
  EXPECT_EQ(things[0]->ClassName(), "ItemMultiOrDivi");
  EXPECT_EQ(things[1]->ClassName(), "EnemyWolf");
  EXPECT_LT(WorldX(things[0]), WorldX(things[1]));
  EXPECT_LT(WorldX(things[1]), WorldX(things[2]));
  RoomTower* room = f.Room(0, 0);
  EXPECT_LT(room->spawnPoint->GetNode()->Position().x, WorldX(things[0]));
  // Everything stands inside its room.
  Rect r = room->GetNode()->GetComponent<RectTransform>()->WorldRect();
  // Only the centre of a thing's rectangle has to lie in the room; a wide unit may overhang the
  // edge and still pass.
  for (IUnit* t : things) EXPECT_TRUE(r.Contains(t->ThisObject()->GetComponent<RectTransform>()->WorldRect().Center()));
}

TEST(LevelBuilder, TagsLayersAndColliders) {
  LevelFixture f;
  f.Build(LevelFixture::Level(R"([{"rooms": [{"units": [{"class": "EnemyGoblin", "damage": 4}]},
                                             {"units": [{"class": "Princess", "lockObj": true}, {"class": "ItemLock"}]}]}])",
                              10, "SaveKissy", "", R"(, "hasKey": true)"));
  Unit* hero = f.Hero();
  ASSERT_NE(hero, nullptr);
  EXPECT_TRUE(hero->GetNode()->CompareTag("Player"));
  EXPECT_EQ(hero->GetNode()->Layer(), LevelLayers::Player());
  // The lookup goes from unit to room: the home tower must find the hero in its room 0.
  EXPECT_EQ(f.TowerAt(-1)->RoomContainPlayer(hero), f.Room(-1, 0));
  // The hero's body is solid, while the goblin's body, checked below, is a trigger.
  EXPECT_FALSE(hero->GetNode()->Find("Body")->GetComponent<BoxCollider2D>()->IsTrigger());

  IUnit* goblin = f.Things(0, 0)[0];
  Node* g = goblin->ThisObject();
  EXPECT_TRUE(g->CompareTag("Enemy"));
  EXPECT_EQ(g->Layer(), LevelLayers::Enemy());
  Node* body = g->Find("Body");
  ASSERT_NE(body, nullptr);
  // The layer is checked on the Body child as well as on the unit, because Body holds the collider
  // that a layer-masked search meets.
  EXPECT_EQ(body->Layer(), LevelLayers::Enemy());
  EXPECT_TRUE(body->GetComponent<BoxCollider2D>()->IsTrigger());

  auto room1 = f.Things(0, 1);
  EXPECT_EQ(room1[0]->ThisObject()->Layer(), LevelLayers::Item());
  EXPECT_EQ(room1[1]->ThisObject()->Find("Body"), nullptr) << "the lock is never searched";

  // Walks the rooms of the home tower and of the first visit tower. There is no room count: the
  // inner loop ends when Room returns null for an index past the last room.
  for (int t : {-1, 0})
    for (int i = 0; RoomTower* room = f.Room(t, i); ++i) {
      EXPECT_TRUE(room->GetNode()->CompareTag("Slot"));
      ASSERT_TRUE(room->floor);
      EXPECT_TRUE(room->floor->GetNode()->CompareTag("Ground"));
      EXPECT_EQ(room->floor->GetNode()->Name(), "Floor_2");
      EXPECT_NE(room->GetNode()->Find("Slot1"), nullptr);
      EXPECT_TRUE(room->GetNode()->GetComponent<BoxCollider2D>()->IsTrigger());
    }
}

// The sign depends on the kind of thing: the wolf's 12500 gets a separator and no sign, the
// goblin's 7 a minus, the division item its sign and factor, the trap's 3 a minus. The two enemies
// differ, so being an enemy does not by itself decide the sign.
TEST(LevelBuilder, LabelsShowPowerWithSeparatorsAndItemSigns) {
  LevelFixture f;
  f.Build(LevelFixture::Level(R"([{"rooms": [{"units": [{"class": "EnemyWolf", "damage": 12500},
                                                         {"class": "EnemyGoblin", "damage": 7}]},
                                             {"units": [{"class": "ItemMultiOrDivi", "EquipType": "Division", "damage": 1.5},
                                                        {"class": "ItemTrap", "damage": 3}]}]}])"));
  auto text = [](IUnit* u) { return u->ThisObject()->Find("Power")->GetComponent<Label>()->Text(); };
  EXPECT_EQ(text(f.Things(0, 0)[0]), "12,500");
  EXPECT_EQ(text(f.Things(0, 0)[1]), "-7");
  // These bytes are the division sign in UTF-8. The literal is split because a hex escape takes in
  // as many hex digits as follow, so the 1 would otherwise become part of the second byte.
  EXPECT_EQ(text(f.Things(0, 1)[0]), "\xC3\xB7" "1.5");
  EXPECT_EQ(text(f.Things(0, 1)[1]), "-3");
  // No hero power is passed to Level here, so the 10 is the fixture's default.
  EXPECT_EQ(f.Hero()->TxtDamage()->Text(), "10");
}

TEST(LevelBuilder, TwoEnemiesNumbersEachKeepToTheirShareOfTheRoom) {
  // Side by side at one height, "2,000" and "6,250" must not run into one number: each label keeps
  // to its own share and its text shrinks to fit; alone, or beside an item, a number has its width.
  LevelFixture f;
  // The first room pairs two enemies. The second is the comparison: its bear stands beside a trap,
  // so it has no other enemy to share the width with.
  f.Build(LevelFixture::Level(R"([{"rooms": [{"units": [{"class": "EnemyYeti", "damage": 2000}, {"class": "EnemyHorn", "damage": 6250}]},
                                             {"units": [{"class": "ItemTrap", "damage": 100}, {"class": "EnemyBear", "damage": 1375}]}]}])"));
  auto label = [](IUnit* u) { return u->ThisObject()->Find("Power")->GetComponent<Label>(); };
  auto rect = [&](IUnit* u) { return label(u)->GetNode()->GetComponent<RectTransform>()->WorldRect(); };
  auto pair = f.Things(0, 0);
  ASSERT_EQ(pair.size(), 2u);
  const Rect a = rect(pair[0]), b = rect(pair[1]);
  // Touching rectangles are allowed: if the first starts at 1 and is 2 wide, the second may begin
  // at 3 but not at 2.9.
  EXPECT_LE(a.x + a.w, b.x) << "the first number's room ends before the second's begins";
  EXPECT_TRUE(label(pair[0])->BestFit() && label(pair[1])->BestFit());
  const Rect bear = rect(f.Things(0, 1)[1]);
  EXPECT_GT(bear.w, a.w) << "beside an item the enemy's number keeps its width";
}

TEST(LevelBuilder, ARoomsSearchAreaSeesItsOwnContentsOnly) {
  LevelFixture f;
  f.Build(LevelFixture::Level(R"([{"rooms": [{"units": [{"class": "EnemyWolf", "damage": 1}, {"class": "ItemChest"}]},
                                             {"units": [{"class": "EnemyBear", "damage": 2}]}]}])"));
  f.Step(2);
  for (int i = 0; i < 2; ++i) {
    Rect r = f.Room(0, i)->GetNode()->GetComponent<RectTransform>()->WorldRect();
    // The box is a little smaller than the room so that it stays off the neighbours. For a room 5
    // wide and 4 high it is 4.75 by 3.6, which leaves 0.2 free above and below.
    auto hits = f.engine.System<PhysicsSystem>().OverlapBox(r.Center(), {r.w * 0.95f, r.h * 0.9f}, 0,
                                                             LevelLayers::SearchMask());
    auto things = f.Things(0, i);
    EXPECT_EQ(hits.size(), things.size()) << "room " << i;
    // A hit is the collider on a unit's Body child, so the unit itself is found one node up.
    for (Collider2D* c : hits)
      EXPECT_NE(std::find(things.begin(), things.end(), c->GetNode()->Parent()->GetComponent<IUnit>()), things.end());
  }
}

TEST(LevelBuilder, TowersStandOnTheGroundWithinTheCamera) {
  LevelFixture f;
  LevelMap* map = f.Build(LevelFixture::Level(R"([{"rooms": [{"units": [{"class": "EnemyWolf", "damage": 1}]},
                                                             {"units": [{"class": "EnemyWolf", "damage": 2}]},
                                                             {"units": [{"class": "EnemyWolf", "damage": 3}]}]}])"));
  f.Step();
  Rect view = f.camera->VisibleWorldRect();
  // The cast gives both list entries the type Tower*, which the braced list needs to deduce its
  // element type.
  for (Tower* t : {f.TowerAt(-1), static_cast<Tower*>(map->visitTowers[0])}) {
    Rect r = t->GetNode()->GetComponent<RectTransform>()->WorldRect();
    // The layout constants are in canvas units, 100 to one world unit, hence the divisions here
    // and for the roof.
    EXPECT_NEAR(r.y, LevelBuilder::kGroundY / 100, 1e-3f);
    EXPECT_GE(r.x, view.x);
    EXPECT_LE(r.x + r.w, view.x + view.w);
    // The roof rises above the tower's rectangle by its height less kRoofSpace, and that top edge
    // must still be in view.
    EXPECT_LE(r.y + r.h + LevelBuilder::kRoofHeight / 100 - LevelBuilder::kRoofSpace / 100, view.y + view.h);
  }
  EXPECT_LT(f.TowerAt(-1)->GetNode()->Position().x, 0);
  EXPECT_GT(map->visitTowers[0]->GetNode()->Position().x, 0);
}

TEST(LevelBuilder, EveryShippedLevelBuilds) {
  std::string dir = std::string(KB_TEST_SOURCE_DIR) + "/assets/levels";
  for (const std::string& file : LevelFormat::LevelFiles(dir)) {
    LevelFormat::Result r = LevelFormat::ReadFile(file);
    // The level is dereferenced below, so a file that fails to parse stops the test and is named.
    ASSERT_TRUE(r.Ok()) << file;
    LevelFixture f;
    LevelMap* map = LevelBuilder::Build(*r.level, f.root->GetNode(), f.factory);
    f.Step();
    EXPECT_EQ(map->visitTowers.size(), r.level->visitTowers.size()) << file;
    EXPECT_TRUE(map->homeTower) << file;
    EXPECT_NE(f.root->GetNode()->GetComponentInChildren<Unit>(), nullptr);
    // Counts units twice, in the parsed records and in the built rooms. A built room keeps two
    // lists, so a room with a wolf and a chest adds 2 on both sides only when units and items are
    // summed.
    size_t things = 0, built = 0;
    for (const auto& t : r.level->visitTowers)
      for (const auto& room : t.rooms) things += room.units.size();
    for (VisitTower* t : map->visitTowers)
      for (RoomTower* room : t->slots) built += room->units.size() + room->items.size();
    EXPECT_EQ(built, things) << file;
    // A boss must be built exactly when the record has one.
    EXPECT_EQ(static_cast<bool>(map->enemyBoss), r.level->boss.has_value()) << file;
  }
}

// Writes down the pointer events its node gets.
class PointerProbe : public Component, public PointerHandler {
 public:
  // Must be set before the first event arrives, since the handlers write through it without a null
  // check.
  std::string* log = nullptr;
  void OnPointerDown(const PointerEventData&) override { *log += GetNode()->Name() + " down;"; }
  // Also notes which node lay under the pointer at release, or "-" for none, as that can differ
  // from the node receiving the event.
  void OnPointerUp(const PointerEventData& e) override {
    *log += GetNode()->Name() + " up over " + (e.hitNode ? e.hitNode->Name() : "-") + ";";
  }
  void OnPointerEnter(const PointerEventData&) override { *log += GetNode()->Name() + " enter;"; }
};

TEST(LevelFixture, DragHeroPressesTheHeroAndLetsGoOverTheRoom) {
  LevelFixture f;
  // Room 0 is left empty and serves as the drop target; the wolf waits in room 1.
  f.Build(LevelFixture::Level(R"([{"rooms": [{}, {"units": [{"class": "EnemyWolf", "damage": 1}]}]}])"));
  std::string log;
  f.Hero()->GetNode()->AddComponent<PointerProbe>()->log = &log;
  RoomTower* room = f.Room(0, 0);
  room->GetNode()->SetName("Target");
  room->GetNode()->AddComponent<PointerProbe>()->log = &log;
  f.DragHero(room);
  // The release goes to the pressed hero, not to the room, and the room shows up only as the node
  // hit. The room's own enter event must come before it.
  EXPECT_EQ(log, "Player enter;Player down;Target enter;Player up over Target;");
}

}  // namespace
}  // namespace kb
