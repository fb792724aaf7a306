#pragma once
// The game-wide configuration: how many levels exist, the replay order, the progress gift.
#include <memory>
#include <string>
#include <vector>

namespace kb {

class Json;

class ConfigResources {
 public:
  int MaxLevelCanReach = 60;         // level assets 0 .. MaxLevelCanReach - 1 exist
  int MaxLevelWithOutTutorial = 54;  // slots of the shuffled replay order
  std::vector<int> LevelSkips{0, 1, 2, 3, 4, 5};  // left out of the replay order
  int PercentProgressGiftBonused = 2;  // progress-gift step per advance
  int CoinBonusPerLevel = 50;
  bool EnableAds = true;
  bool EnableTest = false;
  int LevelShowRate = 5;

  // The configuration asset "ConfigResources", loaded on first use; never null (the values
  // above stand in when the file is unusable).
  static std::shared_ptr<const ConfigResources> Instance();
  static void SetInstance(std::shared_ptr<const ConfigResources> config);
  static void ResetInstance();
  static int MaxLevel() { return Instance()->MaxLevelCanReach; }

  // Reads a configuration. A missing field keeps the value above, a wrong or inconsistent one
  // is logged and replaced, so every level of the game stays reachable.
  static std::shared_ptr<ConfigResources> Load(const Json& root, const std::string& source);
  static std::shared_ptr<ConfigResources> LoadAsset(const std::string& relative);
  static constexpr const char* kAssetPath = "catalogues/ConfigResources.json";
};

}  // namespace kb
