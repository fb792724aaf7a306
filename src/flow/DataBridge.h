#pragma once
// Turns the player's level counter into a level asset and keeps the last two loaded levels at
// hand, so that the next level and a replay start without waiting.
//
// Two index spaces: the counter index (CurrentLevel, zero-based, shown plus one) and the asset
// index (zero-based; the asset key is "Level{0}" with the asset index + 1). A counter beyond the
// last asset is a looped level, served by an earlier asset chosen by the loop rules of GetLevel.
// Lives from the loading scene on, across every scene change.
#include <functional>
#include <string>
#include <vector>

#include "flow/LevelTemplate.h"
#include "record/Singleton.h"

namespace kb {

class DataBridge : public Singleton<DataBridge> {
 public:
  // The level (nothing when its asset could not be loaded or is broken) and the asset index used.
  using LevelLoaded = std::function<void(LevelTemplatePtr level, int assetIndex)>;

  // The live bridge; one is created on a surviving node when there is none (a scene started on
  // its own, as tests and --level do).
  static DataBridge& Ensure(Engine& engine);

  // Asynchronous; done runs on the main thread. Each call counts as one request for the loop rules.
  void GetLevel(int levelIndex, LevelLoaded done);
  // Loads one asset by its index, outside the loop rules (the fallback after repeated failures).
  void GetLevelAsset(int assetIndex, LevelLoaded done);

  // Rebuilds the shuffled replay order and stores it.
  void MakeCacheLevel();
  // Reads the stored replay order back (past the last asset) and rebuilds it when it no longer fits.
  void CheckCacheLevel();

  // Number of level assets (the configuration's MaxLevelCanReach).
  static int MaxLevel();
  static std::string LevelKey(int assetIndex);

  // The asset index a request for this counter index uses now (applies the loop rules, counts).
  int ChooseAssetIndex(int levelIndex);

  const std::vector<int>& CacheLevels() const { return _cacheLevels; }
  int CountGetLevel() const { return _countGetLevel; }

  LevelTemplatePtr PreviousLevelLoaded;
  LevelTemplatePtr NextLevelLoaded;
  bool isLoaded = false;
  // The file of a level that could not be played at all, not even the first level instead (the
  // player has been told); empty once a level starts.
  std::string unplayableLevel;

  // First asset index the replays after a lost loop level draw from.
  static constexpr int kFirstReplayLevel = 6;

 protected:
  void Awake() override;

 private:
  std::vector<int> _cacheLevels;
  int _countGetLevel = 0;
};

}  // namespace kb
