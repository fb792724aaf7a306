/*
 * Swaps levels in and out under one node: Install clears the old map, builds a new one from the
 * template given to Initialized and starts the seconds counter. Without a template it only clears,
 * leaving no map, and the calls passed on to the map then do nothing.
 */
#include "level/LevelRoot.h"

#include "level/LevelBuilder.h"
#include "level/LevelData.h"
#include "level/LevelMap.h"
#include "level/UnitFactory.h"
#include "platform/core/Node.h"

namespace kb {

namespace {
constexpr const char* kTimer = "IncreaseTimes";
}

void LevelRoot::Initialized(int level, std::shared_ptr<const LevelData> levelTemplate) {
  levelIndex = level;
  levelMapTemplate = std::move(levelTemplate);
}

void LevelRoot::Install() {
  // Clearing also stops the timer, which adds the old level's seconds to the total before
  // StartTimer zeroes them.
  Clear();
  if (!levelMapTemplate) return;
  LevelMap* map = LevelBuilder::Build(*levelMapTemplate, GetNode(), factory ? *factory : UnitFactory::Default());
  map->GetNode()->SetLocalPosition({0, 0});
  levelMap.Reset(map);
  StartTimer();
}

void LevelRoot::Clear() {
  if (LevelMap* map = levelMap.Get()) map->GetNode()->Destroy();
  levelMap.Reset(nullptr);
  ++totalLevelWin;
  StopTimer();
}

void LevelRoot::DarknessRise() {
  if (LevelMap* map = levelMap.Get()) map->DarknessRise();
}

void LevelRoot::LightReturn() {
  if (LevelMap* map = levelMap.Get()) map->LightReturn();
}

void LevelRoot::StartTimer() {
  times = 0;
  // Drops a repeat still pending from an earlier start; two at once would count each second twice.
  CancelInvoke(kTimer);
  _timerRunning = true;
  InvokeRepeating(kTimer, 0, 1, [this] { IncreaseTimes(); });
}

void LevelRoot::StopTimer() {
  // Only a running timer adds its seconds: clearing twice must not count a level twice.
  if (_timerRunning) totalTimesPlay += times;
  _timerRunning = false;
  CancelInvoke(kTimer);
}

void LevelRoot::IncreaseTimes() {
  ++times;
  ++totalTimesLose;
}

}  // namespace kb
