/*
 * Moves the main camera over the level and tracks the current visit tower as an index into
 * visitTowers. Start finds the towers and the boss, waits out the intro delay, then flies to the
 * boss on a KillBoss level or pans over the towers on others. The intro moves and the vertical
 * look switch touch off and give it back when they end; the moves to the next tower or the boss
 * during play leave touch alone. FindParts has to run before anything that reads the towers or the
 * boss.
 */
#include "level/LevelMap.h"

#include "level/HomeTower.h"
#include "level/IUnit.h"
#include "level/LevelHost.h"
#include "level/RoomTower.h"
#include "level/Unit.h"
#include "level/VisitTower.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"

namespace kb {

// Null when the index is out of range, which happens once ChangeToNewVisitTower steps past the
// last tower.
VisitTower* LevelMap::visitTower() const {
  if (indexVisitTower < 0 || static_cast<size_t>(indexVisitTower) >= visitTowers.size()) return nullptr;
  return visitTowers[indexVisitTower];
}

bool LevelMap::hasNewVisitTower() const {
  return static_cast<size_t>(indexVisitTower + 1) < visitTowers.size();
}

void LevelMap::SetLevelLoaded(int realLevelIndex, int fakeLevelIndex) {
  _currentRealLevelIndex = realLevelIndex;
  _currentFakeLevelIndex = fakeLevelIndex;
}

void LevelMap::FindParts() {
  Node* node = GetNode();
  homeTower.Reset(node->GetComponentInChildren<HomeTower>(true));
  visitTowers = node->GetComponentsInChildren<VisitTower>(true);
  // Cleared first, so a repeated search that finds no boss does not keep the old one.
  enemyBoss.Reset(nullptr);
  for (Unit* u : node->GetComponentsInChildren<Unit>(true))
    if (u->Type() == EUnitType::Boss) {
      enemyBoss.Reset(u);
      break;
    }
}

void LevelMap::Start() {
  FindParts();
  // Touch comes on at once only when there is neither a further tower nor a camera look to wait
  // for.
  if (DurationMoveCamera == 0 && !hasNewVisitTower()) SetTouch(true);
  Tweens::Delay(GetEngine(), kIntroDelay, [this] {
    if (condition == ELevelCondition::KillBoss)
      MoveCameraToBoss();
    else
      MoveCameraHorizontal();
  }).SetTarget(this);
}

void LevelMap::SetTouch(bool on) {
  if (LevelHost* host = LevelHost::Find(GetEngine())) host->SetEnableTouch(on);
}

Vec2 LevelMap::CameraOrigin() const {
  if (LevelHost* host = LevelHost::Find(GetEngine())) return host->PositionCameraOrigin();
  return {};
}

void LevelMap::PanAndReturn(float x, float seconds) {
  Camera* camera = Camera::Main();
  if (!camera) {
    SetTouch(true);
    return;
  }
  Node* cam = camera->GetNode();
  // Without a host the origin is zero, so the camera returns to x 0.
  float back = CameraOrigin().x;
  Tweens::Sequence(GetEngine())
      .SetTarget(this)
      .Append(Tweens::MoveX(cam, x, seconds).SetEase(Ease::Linear))
      .AppendInterval(kHoldSeconds)
      .Append(Tweens::MoveX(cam, back, kPanSeconds).SetEase(Ease::Linear))
      .AppendCallback([this] { SetTouch(true); });
}

void LevelMap::MoveCameraHorizontal() {
  if (!hasNewVisitTower()) {
    // A single tower has no pan to wait for: a level that kept touch off at its start for a
    // camera look gets it when the intro ends, unless that look is still running.
    if (DurationMoveCamera != 0 && !_lookingDown) SetTouch(true);
    return;
  }
  SetTouch(false);
  size_t n = visitTowers.size();
  // Halfway between the last two towers: at x 10 and 20 the camera goes to 15. From index 0 on, a
  // further tower means at least two, so n - 2 cannot wrap.
  float x = (visitTowers[n - 2]->GetNode()->Position().x + visitTowers[n - 1]->GetNode()->Position().x) / 2;
  PanAndReturn(x, kPanSeconds);
}

void LevelMap::MoveCameraToBoss() {
  SetTouch(false);
  if (visitTowers.empty() || !enemyBoss) {
    // Nothing to fly to: hand the level to the player.
    SetTouch(true);
    return;
  }
  // The look-ahead is halved with the rest: a tower at 20 and a boss at 30 give 26, not 25.
  float x = (visitTowers.back()->GetNode()->Position().x + enemyBoss->GetNode()->Position().x + kBossLookAhead) / 2;
  // The flight out takes one second per visit tower; the way back takes kPanSeconds whatever the
  // distance.
  PanAndReturn(x, static_cast<float>(visitTowers.size()));
}

void LevelMap::MoveCameraVertical(RoomTower* slot) {
  if (DurationMoveCamera <= 0 || !slot) return;
  Camera* camera = Camera::Main();
  if (!camera) return;
  SetTouch(false);
  // Keeps MoveCameraHorizontal from switching touch on while this look still runs.
  _lookingDown = true;
  Node* cam = camera->GetNode();
  // The camera jumps here without a tween, then rests a second before moving. With a duration of
  // 3, touch returns after 1 + 3 + 2 = 6 seconds.
  cam->SetPosition({cam->Position().x, slot->GetNode()->Position().y - 5});
  Tweens::Sequence(GetEngine())
      .SetTarget(this)
      .AppendInterval(1)
      .Append(Tweens::MoveY(cam, CameraOrigin().y, DurationMoveCamera).SetEase(Ease::Linear))
      .AppendInterval(2)
      .AppendCallback([this] {
        _lookingDown = false;
        SetTouch(true);
      });
}

void LevelMap::ChangeToNewVisitTower() {
  // Must come before the index moves on, since visitTower() reads it.
  if (VisitTower* current = visitTower()) current->ChangeToHomeTower();
  ++indexVisitTower;
  MoveToNewVisitTower();
}

void LevelMap::MoveToNewVisitTower() {
  VisitTower* now = visitTower();
  Camera* camera = Camera::Main();
  // An index below 1 has no tower behind it to take the midpoint with.
  if (!now || indexVisitTower < 1 || !camera) return;
  float x = (now->GetNode()->Position().x + visitTowers[indexVisitTower - 1]->GetNode()->Position().x) / 2;
  Tweens::MoveX(camera->GetNode(), x, kPanSeconds).SetEase(Ease::Linear);
}

void LevelMap::MoveToBoss() {
  Camera* camera = Camera::Main();
  if (!camera) return;
  // "cam_zoom_out": the camera draws back to show the towers and the boss together.
  Tweens::OrthoSize(camera, zoomOutOrthographicSize, zoomOutSeconds).SetEase(Ease::InOutQuad);
  VisitTower* now = visitTower();
  // The zoom above runs even when there is no tower or boss to move to.
  if (!now || !enemyBoss) return;
  float x = (now->GetNode()->Position().x + enemyBoss->GetNode()->Position().x) / 2;
  Tweens::MoveX(camera->GetNode(), x, kPanSeconds).SetEase(Ease::Linear);
}

void LevelMap::ResetSelectVisitTower() {
  if (VisitTower* t = visitTower())
    for (RoomTower* room : t->slots) room->UpdateStatusSelectRoom(false, false);
}

void LevelMap::GatherUnits() {
  // Gathered once: units added afterwards are not reached, though an empty result is searched for
  // again next time.
  if (!Units.empty()) return;
  for (IUnit* u : GetNode()->GetComponentsInChildren<IUnit>(false))
    if (auto* c = dynamic_cast<Component*>(u)) Units.emplace_back(c);
}

template <class F>
void LevelMap::ForEachUnit(F f) {
  GatherUnits();
  // A ref that yields null is skipped, as dynamic_cast of null gives null.
  for (const Ref<Component>& ref : Units)
    if (auto* u = dynamic_cast<IUnit*>(ref.Get())) f(u);
}

void LevelMap::DarknessRise() {
  ForEachUnit([](IUnit* u) { u->DarknessRise(); });
}

void LevelMap::LightReturn() {
  ForEachUnit([](IUnit* u) { u->LightReturn(); });
}

}  // namespace kb
