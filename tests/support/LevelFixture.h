#pragma once
// A level running headless, for every test that needs one: the engine with its systems (tweens,
// skeletons, physics, input, layout), an in-memory preference store, the main camera (orthographic
// size 9.6 at the origin), a LevelHost standing in for the game controller, and a LevelRoot that
// installs the level written as level-format JSON. Frames are fixed steps of 1/60 s. DragHero moves
// the pointer as a player does: down on the hero, a few moves, up over a room.
//
//   test::LevelFixture f;
//   RegisterHeroKinds(f.factory);                 // the kinds a test wants real (else generic)
//   f.Build(test::LevelFixture::Level(R"([{"rooms": [{"units": [{"class": "EnemyWolf", "damage": 5}]}]}])"));
//   f.DragHero(f.Room(0, 0));
//   f.StepSeconds(2);
#include <functional>
#include <string>
#include <vector>

#include "level/LevelData.h"
#include "level/LevelHost.h"
#include "level/UnitFactory.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/input/InputInjector.h"

namespace kb {

class Camera;
class IUnit;
class LevelMap;
class LevelRoot;
class RoomTower;
class Tower;
class Unit;

namespace test {

// The game controller's part as the level sees it, with switches a test can set and a record of
// every touch switch (game time and value).
class TestLevelHost : public Component, public LevelHost {
 public:
  bool touch = false;
  bool playing = true;
  Vec2 origin{};
  std::function<bool()> heroDragTurn = [] { return true; };
  std::function<bool()> heroHeld = [] { return true; };
  std::function<RoomTower*(Node*)> roomTemplate;  // empty: the standard room
  struct TouchSwitch {
    double time;
    bool on;
  };
  std::vector<TouchSwitch> touchLog;

  void SetEnableTouch(bool on) override;
  bool IsEnableTouch() const override { return touch; }
  Vec2 PositionCameraOrigin() const override { return origin; }
  RoomTower* CreateRoomFromTemplate(Node* tower) override { return roomTemplate ? roomTemplate(tower) : nullptr; }
  bool IsHeroDragTurn() const override { return heroDragTurn(); }
  bool IsHeroHeld() const override { return heroHeld(); }
  bool IsPlaying() const override { return playing; }
};

class LevelFixture {
 public:
  static constexpr float kDt = 1.0f / 60.0f;

  // withHost false leaves the level without a game controller.
  explicit LevelFixture(bool withHost = true);
  ~LevelFixture();
  LevelFixture(const LevelFixture&) = delete;
  LevelFixture& operator=(const LevelFixture&) = delete;

  Engine engine;
  Camera* camera = nullptr;
  TestLevelHost* host = nullptr;  // null without a host
  LevelRoot* root = nullptr;
  UnitFactory factory;            // starts empty: every class is generic until registered
  InputInjector input{engine};

  // A level from its visit towers (a JSON list), with a hero of `heroPower` alone in the home tower.
  static std::string Level(const std::string& visitTowers, int heroPower = 10, const std::string& condition = "KillAll",
                           const std::string& extra = "", const std::string& heroExtra = "");
  // Parses (a failed check fails the test and builds nothing), installs and runs `frames` frames.
  LevelMap* Build(const std::string& json, int frames = 1);
  LevelMap* Map() const;
  const LevelData& Data() const { return *_data; }

  void Step(int frames = 1);
  void StepSeconds(float seconds);
  double Now() const;

  // tower -1 is the home tower, 0.. the visit towers; rooms in their tower's current order.
  Tower* TowerAt(int tower) const;
  RoomTower* Room(int tower, int room) const;
  Unit* Hero() const;
  std::vector<Unit*> Units() const;      // every unit of the map, bosses included, in scene order
  std::vector<IUnit*> Things(int tower, int room) const;  // what stands in a room, in child order
  Unit* Boss() const;

  // Screen point of a node's rectangle centre (its world position when it has no rectangle).
  Vec2 ScreenOf(const Node* node) const;
  // Down on the hero, `moves` pointer moves (one frame each) to the room's centre, up there.
  void DragHero(RoomTower* to, int moves = 8);
  // The same towards any screen point.
  void DragHeroTo(Vec2 screenPoint, int moves = 8);

 private:
  std::shared_ptr<const LevelData> _data;
};

}  // namespace test
}  // namespace kb
