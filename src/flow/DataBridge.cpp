/*
 * Maps the player's level counter to a level asset and loads it, and keeps a shuffled replay order
 * both in memory and in the saved record. A request runs from GetLevel through ChooseAssetIndex to
 * GetLevelAsset, which hands the parsed level to the callback. Past the last asset the choice
 * rests on the stored loop level and its won flag, so asking for a level can change saved data.
 */
#include "flow/DataBridge.h"

#include <algorithm>

#include "level/LevelFormat.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "record/ConfigResources.h"
#include "record/Data.h"
#include "record/Util.h"

namespace kb {

DataBridge& DataBridge::Ensure(Engine& engine) {
  if (DataBridge* live = Instance()) return *live;
  Node* node = engine.CreateNode("DataBridge");
  engine.DontDestroyOnLoad(node);
  return *node->AddComponent<DataBridge>();
}

void DataBridge::Awake() {
  if (Node* node = GetNode(); node && !node->Parent()) GetEngine().DontDestroyOnLoad(node);
}

int DataBridge::MaxLevel() { return ConfigResources::MaxLevel(); }

std::string DataBridge::LevelKey(int assetIndex) { return "Level" + std::to_string(assetIndex + 1); }

// With 10 assets, counter 9 returns 9 and counter 10 is the first to loop. Ordinary requests raise
// the count too, so the stored loop level is reused only when the bridge's very first request
// already loops.
int DataBridge::ChooseAssetIndex(int levelIndex) {
  ++_countGetLevel;
  const int maxLevel = MaxLevel();
  if (levelIndex <= maxLevel - 1) return levelIndex;

  // Clearing the won flag along with storing the draw keeps the next request from entering this
  // branch again.
  if (Data::CurrentLoopLevel() == -1 || Data::IsWinCurrentLoopLevel()) {
    int i = Random::Range(0, maxLevel);
    Data::SetCurrentLoopLevel(i);
    Data::SetIsWinCurrentLoopLevel(false);
    return i;
  }
  if (_countGetLevel == 1) {
    // A stored loop level from an earlier run that no longer exists is drawn again.
    int stored = Data::CurrentLoopLevel();
    if (stored >= 0 && stored < maxLevel) return stored;
    Log::Warn("Stored loop level ", stored, " is no level below ", maxLevel, "; drawing another");
    int i = Random::Range(0, maxLevel);
    Data::SetCurrentLoopLevel(i);
    return i;
  }
  // Later requests in the same loop level skip the first levels, when there are levels beyond them.
  const int first = maxLevel > kFirstReplayLevel ? kFirstReplayLevel : 0;
  return Random::Range(first, maxLevel);
}

void DataBridge::GetLevel(int levelIndex, LevelLoaded done) { GetLevelAsset(ChooseAssetIndex(levelIndex), std::move(done)); }

void DataBridge::GetLevelAsset(int assetIndex, LevelLoaded done) {
  const std::string key = LevelKey(assetIndex);
  GetEngine().System<AssetCatalogue>().LoadAssetAsync(key, [assetIndex, done = std::move(done)](const AssetLoad& load) {
    LevelTemplatePtr level;
    if (load.Ok()) {
      auto parsed = LevelFormat::Parse(load.json, load.path);
      if (parsed.Ok()) {
        level = std::make_shared<LevelTemplate>(std::move(*parsed.level));
      } else {
        for (const auto& e : parsed.errors) Log::Error(e.ToString());
        Log::Error("Level asset ", load.key, " is broken; not loaded");
      }
    }
    // Runs after a failed load or parse too, with a null level, so the caller is not left waiting.
    if (done) done(std::move(level), assetIndex);
  });
}

void DataBridge::MakeCacheLevel() {
  auto config = ConfigResources::Instance();
  std::vector<int> order;
  for (int i = 0; i < config->MaxLevelCanReach; ++i)
    if (std::find(config->LevelSkips.begin(), config->LevelSkips.end(), i) == config->LevelSkips.end())
      order.push_back(i);
  Util::Shuffle(order);
  // A negative count would become a huge size, hence the floor of 0. Slots beyond the shuffled
  // list stay 0 and are not stored.
  _cacheLevels.assign(static_cast<size_t>(std::max(config->MaxLevelWithOutTutorial, 0)), 0);
  // The configuration guarantees a slot per shuffled level; a longer list is cut rather than overrun.
  const size_t n = std::min(order.size(), _cacheLevels.size());
  for (size_t k = 0; k < n; ++k) {
    Data::SetCacheLevelIndex(static_cast<int>(k), order[k]);
    _cacheLevels[k] = order[k];
  }
}

void DataBridge::CheckCacheLevel() {
  auto config = ConfigResources::Instance();
  if (Data::CurrentLevel() <= config->MaxLevelCanReach) return;
  _cacheLevels.assign(static_cast<size_t>(std::max(config->MaxLevelWithOutTutorial, 0)), 0);
  bool fits = true;
  for (size_t k = 0; k < _cacheLevels.size(); ++k) {
    _cacheLevels[k] = Data::GetCacheLevelIndex(static_cast<int>(k));
    // Asset indices end at MaxLevelCanReach - 1: with 10 levels a stored 9 fits, while a 10 gets
    // the whole order rebuilt.
    if (_cacheLevels[k] >= config->MaxLevelCanReach) fits = false;
  }
  if (!fits) MakeCacheLevel();
}

}  // namespace kb
