#pragma once
// The fixed node of the game scene under which a level is installed and cleared, with the
// seconds counters of the session. A level's template is its checked LevelData: Install builds
// a fresh level map from it (LevelBuilder) as a child of the root.
#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace kb {

struct LevelData;
class LevelMap;
class UnitFactory;

class LevelRoot : public Component {
 public:
  int levelIndex = 0;
  std::shared_ptr<const LevelData> levelMapTemplate;
  Ref<LevelMap> levelMap;
  Ref<Component> fighterOverlay;  // the level scene's overlay; not used here
  int32_t times = 0;
  int32_t totalTimesPlay = 0;
  int32_t totalLevelWin = 0;
  int32_t totalTimesLose = 0;
  // The kinds the level is built with (UnitFactory::Default() when null).
  const UnitFactory* factory = nullptr;

  int LevelIndex() const { return levelIndex; }
  const std::shared_ptr<const LevelData>& LevelMapTemplate() const { return levelMapTemplate; }
  LevelMap* GetLevelMap() const { return levelMap.Get(); }

  virtual void Initialized(int level, std::shared_ptr<const LevelData> levelMapTemplate);
  virtual void DarknessRise();
  virtual void LightReturn();
  virtual void Clear();
  void Install();

  void StartTimer();
  void StopTimer();
  void IncreaseTotalLevelWin() { ++totalLevelWin; }
  int32_t GetTotalLevelWin() const { return totalLevelWin; }
  void ResetTotalLevelWin() { totalLevelWin = 0; }
  int32_t GetTotalTimesPlay() const { return totalTimesPlay; }
  void ResetTotalTimesPlay() { totalTimesPlay = 0; }
  int32_t GetTotalTimesLose() const { return totalTimesLose; }
  void RestTotalTimesLose() { totalTimesLose = 0; }

 private:
  void IncreaseTimes();
  bool _timerRunning = false;
};

}  // namespace kb
