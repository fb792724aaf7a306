/*
 * Runs one level without the rest of the game and plays it through injected pointer events. The
 * constructor prepares the store, systems, camera, host and level root; Build then turns JSON text
 * into an installed level, and the lookups search the map's node tree afresh on each call. Time
 * moves only through Step, which the drag helpers call after every pointer event. Kinds a test
 * wants real have to be registered in the factory before Build.
 */
#include "support/LevelFixture.h"

#include <gtest/gtest.h>

#include "level/HomeTower.h"
#include "level/IUnit.h"
#include "level/LevelFormat.h"
#include "level/LevelMap.h"
#include "level/LevelRoot.h"
#include "level/LevelStage.h"
#include "level/RoomTower.h"
#include "level/Unit.h"
#include "level/VisitTower.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Camera.h"
#include "platform/skeleton/SkeletonSystem.h"
#include "platform/storage/Preferences.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/LayoutSystem.h"
#include "platform/ui/RectTransform.h"

namespace kb::test {

// Logs each call, even one that repeats the current value, so a test can count the calls as well
// as check their times. The input system is switched too, so injected touches meet the same state.
void TestLevelHost::SetEnableTouch(bool on) {
  touch = on;
  touchLog.push_back({GetEngine().Time().Time(), on});
  GetEngine().System<InputSystem>().SetTouchEnabled(on);
}

LevelFixture::LevelFixture(bool withHost) {
  Preferences::OpenInMemory();
  LevelStage::StartSystems(engine);
  camera = LevelStage::CreateMainCamera(engine);
  if (withHost) host = engine.CreateNode("GameController")->AddComponent<TestLevelHost>();
  root = engine.CreateNode("LevelRoot")->AddComponent<LevelRoot>();
  // The root keeps a pointer to the fixture's own factory, so kinds registered after construction
  // are still seen by a later Build.
  root->factory = &factory;
}

// Members are destroyed after this body has run, so the store closes while the engine and its
// nodes still exist.
LevelFixture::~LevelFixture() { Preferences::Close(); }

// Pastes its arguments into the JSON unescaped. extra and heroExtra follow a finished value, so
// each must bring its own leading comma, as in ", \"name\": 1"; visitTowers must be a complete
// list.
std::string LevelFixture::Level(const std::string& visitTowers, int heroPower, const std::string& condition,
                                const std::string& extra, const std::string& heroExtra) {
  return "{\"condition\": \"" + condition + "\", \"homeTower\": {\"rooms\": [{\"units\": [{\"class\": \"Player\", "
         "\"damage\": " + std::to_string(heroPower) + heroExtra + "}]}]}, \"visitTowers\": " + visitTowers + extra + "}";
}

LevelMap* LevelFixture::Build(const std::string& json, int frames) {
  LevelFormat::Result r = LevelFormat::ParseText(json, "fixture.json");
  // ADD_FAILURE records the error without stopping the test, so every parse error is reported. The
  // caller then gets null and has to check for it.
  for (const auto& e : r.errors) ADD_FAILURE() << e.ToString() << "\n  in " << json;
  if (!r.Ok()) return nullptr;
  _data = std::make_shared<const LevelData>(std::move(*r.level));
  root->Initialized(0, _data);
  root->Install();
  Step(frames);
  return Map();
}

LevelMap* LevelFixture::Map() const { return root->GetLevelMap(); }

void LevelFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine.Step(kDt);
}

// Adding a half rounds to the nearest frame. 2 s is 120 frames, and without it a quotient just
// under 120 would be cut to 119; 0.01 s is 0.6 of a frame and becomes 1.
void LevelFixture::StepSeconds(float seconds) { Step(static_cast<int>(seconds / kDt + 0.5f)); }

double LevelFixture::Now() const { return engine.Time().Time(); }

Tower* LevelFixture::TowerAt(int tower) const {
  LevelMap* map = Map();
  if (!map) return nullptr;
  if (tower < 0) return map->GetNode()->GetComponentInChildren<HomeTower>(true);
  auto towers = map->GetNode()->GetComponentsInChildren<VisitTower>(true);
  // An index past the last tower gives null, which Room passes on as null.
  return static_cast<size_t>(tower) < towers.size() ? towers[tower] : nullptr;
}

RoomTower* LevelFixture::Room(int tower, int room) const {
  Tower* t = TowerAt(tower);
  if (!t) return nullptr;
  // Before the tower's start `slots` is empty: fall back to the rooms in child order.
  std::vector<RoomTower*> rooms = t->slots;
  if (rooms.empty()) rooms = t->GetNode()->GetComponentsInChildren<RoomTower>(true);
  return room >= 0 && static_cast<size_t>(room) < rooms.size() ? rooms[room] : nullptr;
}

std::vector<Unit*> LevelFixture::Units() const {
  LevelMap* map = Map();
  return map ? map->GetNode()->GetComponentsInChildren<Unit>(true) : std::vector<Unit*>{};
}

Unit* LevelFixture::Hero() const {
  for (Unit* u : Units())
    if (u->Type() == EUnitType::Hero) return u;
  return nullptr;
}

Unit* LevelFixture::Boss() const {
  for (Unit* u : Units())
    if (u->Type() == EUnitType::Boss) return u;
  return nullptr;
}

// Looks at the room's direct children only, so a unit nested deeper is not listed; a missing room
// gives an empty list.
std::vector<IUnit*> LevelFixture::Things(int tower, int room) const {
  std::vector<IUnit*> out;
  RoomTower* r = Room(tower, room);
  if (!r) return out;
  for (size_t i = 0; i < r->GetNode()->ChildCount(); ++i)
    if (auto* u = r->GetNode()->Child(i)->GetComponent<IUnit>()) out.push_back(u);
  return out;
}

Vec2 LevelFixture::ScreenOf(const Node* node) const {
  Vec2 world = node->Position();
  if (auto* rect = node->GetComponent<RectTransform>()) world = rect->WorldRect().Center();
  return camera->WorldToScreenPoint(world);
}

void LevelFixture::DragHero(RoomTower* to, int moves) {
  if (!to) {
    ADD_FAILURE() << "DragHero: no room";
    return;
  }
  // The target is worked out once, before the pointer goes down, so a room that moves during the
  // drag is not followed.
  DragHeroTo(ScreenOf(to->GetNode()), moves);
}

void LevelFixture::DragHeroTo(Vec2 screenPoint, int moves) {
  Unit* hero = Hero();
  if (!hero) {
    ADD_FAILURE() << "DragHero: the level has no hero";
    return;
  }
  Vec2 from = ScreenOf(hero->GetNode());
  input.PointerDown(from);
  Step();
  // At least one move is made, so the pointer always reaches the target before it is released.
  moves = moves < 1 ? 1 : moves;
  for (int i = 1; i <= moves; ++i) {
    // Even parts of the way: with 4 moves t is 0.25, 0.5, 0.75 and 1, so the last move already
    // lies on the target. The step after each move gives it a frame of its own.
    float t = static_cast<float>(i) / static_cast<float>(moves);
    input.PointerMove(from + (screenPoint - from) * t);
    Step();
  }
  input.PointerUp(screenPoint);
  Step();
}

}  // namespace kb::test
