// The configuration catalogue and the run-time settings file: any file gives a configuration
// in which every level stays reachable, and settings of the wrong kind are skipped.
// Seeds: assets/catalogues fuzz/seeds/deep_json
// Runs: 12000
#include <algorithm>
#include <memory>
#include <set>

#include "FuzzSupport.h"
#include "platform/json/Json.h"
#include "record/ConfigResources.h"
#include "record/UtilsMain.h"

using namespace kb;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::BeginInput();
  const Json root = Json::Parse(fuzz::Text(data, size));

  std::shared_ptr<ConfigResources> c = ConfigResources::Load(root, "fuzz.json");
  if (c->MaxLevelCanReach < 1 || c->PercentProgressGiftBonused < 1 || c->CoinBonusPerLevel < 0 || c->LevelShowRate < 0)
    __builtin_trap();
  // The replay order has a slot for every level it shuffles.
  const std::set<int> skips(c->LevelSkips.begin(), c->LevelSkips.end());
  const auto skipped = std::count_if(skips.begin(), skips.end(), [&](int s) { return s >= 0 && s < c->MaxLevelCanReach; });
  const int64_t shuffled = c->MaxLevelCanReach - skipped;
  if (c->MaxLevelWithOutTutorial < shuffled) __builtin_trap();

  UtilsMain::ApplySettings(root, "fuzz.json");
  UtilsMain::Reset();
  return 0;
}
