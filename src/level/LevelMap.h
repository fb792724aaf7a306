#pragma once
// The root of an installed level: the home tower, the visit towers side by side, the units, items
// and, on boss levels, the boss. Says what wins the level, which visit tower is current, and moves
// the main camera between the towers and to the boss. Touch input is switched through the
// LevelHost (the game controller) while the camera moves.
#include <cstdint>
#include <vector>

#include "level/ELevelCondition.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace kb {

class Camera;
class HomeTower;
class IUnit;
class RoomTower;
class Sequence;
class Unit;
class VisitTower;

class LevelMap : public Component {
 public:
  ELevelCondition condition = ELevelCondition::KillAll;
  Ref<HomeTower> homeTower;
  // Every unit and item of the map (as components; each is an IUnit), gathered at the first darkness call.
  std::vector<Ref<Component>> Units;
  float DurationMoveCamera = 0;
  Ref<Unit> enemyBoss;                // the first unit of kind Boss under the map, if any
  std::vector<VisitTower*> visitTowers;
  int indexVisitTower = 0;
  // How far the camera zooms out at the boss approach ("cam_zoom_out"), and how long it takes.
  float zoomOutOrthographicSize = 11.5f;
  float zoomOutSeconds = 1.0f;

  int CurrentRealLevelIndex() const { return _currentRealLevelIndex; }
  int CurrentFakeLevelIndex() const { return _currentFakeLevelIndex; }
  VisitTower* visitTower() const;
  bool hasNewVisitTower() const;

  void SetLevelLoaded(int realLevelIndex, int fakeLevelIndex);
  void ChangeToNewVisitTower();
  void MoveToNewVisitTower();
  void MoveCameraHorizontal();
  void MoveCameraToBoss();
  void MoveCameraVertical(RoomTower* slot);
  void MoveToBoss();
  void ResetSelectVisitTower();
  void DarknessRise();
  void LightReturn();

  // Finds the towers and the boss (done at the map's start; callable earlier by tests and tools).
  void FindParts();

  static constexpr float kIntroDelay = 1.0f;
  static constexpr float kPanSeconds = 1.0f;
  static constexpr float kHoldSeconds = 1.0f;
  // Added to the boss's x when the intro flies to it, so the boss is well in view.
  static constexpr float kBossLookAhead = 2.0f;

 protected:
  void Start() override;

 private:
  void SetTouch(bool on);
  Vec2 CameraOrigin() const;
  // Pan the camera's x to `x` over `seconds`, hold, pan back to the origin, switch touch on.
  void PanAndReturn(float x, float seconds);
  bool _lookingDown = false;  // a vertical look runs and gives touch back when it ends
  void GatherUnits();
  template <class F>
  void ForEachUnit(F f);

  int _currentRealLevelIndex = 0;
  int _currentFakeLevelIndex = 0;
};

}  // namespace kb
