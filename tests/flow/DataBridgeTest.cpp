#include "flow/DataBridge.h"

#include <set>

#include "support/FlowFixture.h"
#include "level/LevelFormat.h"

namespace kb {
namespace {

class DataBridgeTest : public test::FlowFixture {
 protected:
  void SetUp() override {
    FlowFixture::SetUp();
    ConfigResources::SetInstance(test::ConfigWithLevels(10));
    bridge = &DataBridge::Ensure(*engine);
  }

  struct Loaded {
    bool arrived = false;
    LevelTemplatePtr level;
    int asset = -2;
  };
  Loaded Get(int counter) {
    Loaded out;
    bridge->GetLevel(counter, [&out](LevelTemplatePtr level, int asset) {
      out.arrived = true;
      out.level = std::move(level);
      out.asset = asset;
    });
    EXPECT_TRUE(StepUntil([&] { return out.arrived; }));
    return out;
  }

  DataBridge* bridge = nullptr;
};

TEST_F(DataBridgeTest, CounterIndexesMapToAssetsUpToTheLastAndTheBridgeSurvivesScenes) {
  ConfigResources::SetInstance(test::ConfigWithLevels(5));
  Data::SetCurrentLoopLevel(3);
  auto last = Get(4);
  ASSERT_TRUE(last.level);
  EXPECT_EQ(last.asset, 4);
  EXPECT_NE(last.level->data.file.find("Level5.json"), std::string::npos);
  // A request within range leaves the loop state alone.
  EXPECT_EQ(Data::CurrentLoopLevel(), 3);
  EXPECT_EQ(bridge->CountGetLevel(), 1);

  engine->RegisterScene("Empty", [](Engine&) {});
  engine->LoadSceneNow("Empty");
  EXPECT_EQ(DataBridge::Instance(), bridge);
}

TEST_F(DataBridgeTest, LoopRules) {
  // Counter 10 is the first looped level of ten assets.
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    Random::Seed(seed);
    Data::SetCurrentLoopLevel(-1);
    Data::SetIsWinCurrentLoopLevel(true);
    DataBridge fresh;  // a new run: no request made yet
    int first = fresh.ChooseAssetIndex(10);
    EXPECT_GE(first, 0);
    EXPECT_LT(first, 10);
    EXPECT_EQ(Data::CurrentLoopLevel(), first);
    EXPECT_FALSE(Data::IsWinCurrentLoopLevel());
    // Not won: later requests of the run draw from asset 6 on and keep the stored loop level.
    int later = fresh.ChooseAssetIndex(11);
    EXPECT_GE(later, DataBridge::kFirstReplayLevel);
    EXPECT_LT(later, 10);
    EXPECT_EQ(Data::CurrentLoopLevel(), first);
  }
  // The first draw after a win takes from the whole range, the first six included.
  std::set<int> drawn;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    Random::Seed(seed);
    Data::SetIsWinCurrentLoopLevel(true);
    DataBridge fresh;
    fresh.ChooseAssetIndex(3);  // in range: no effect on the loop
    drawn.insert(fresh.ChooseAssetIndex(12));
  }
  EXPECT_EQ(drawn.size(), 10u);

  // After a restart the first request returns the stored, unwon loop level.
  Data::SetCurrentLoopLevel(7);
  Data::SetIsWinCurrentLoopLevel(false);
  DataBridge restarted;
  EXPECT_EQ(restarted.ChooseAssetIndex(15), 7);
}

TEST_F(DataBridgeTest, FewLevelsStillLoopOverExistingAssets) {
  // With no asset beyond the first six the later draws come from every asset, never past the last.
  ConfigResources::SetInstance(test::ConfigWithLevels(5));
  Data::SetCurrentLoopLevel(2);
  DataBridge run;
  EXPECT_EQ(run.ChooseAssetIndex(5), 2);
  for (int i = 0; i < 50; ++i) {
    int a = run.ChooseAssetIndex(5 + i);
    EXPECT_GE(a, 0);
    EXPECT_LT(a, 5);
  }
  // A stored loop level that no longer exists (fewer assets than before) is drawn again.
  Data::SetCurrentLoopLevel(40);
  DataBridge again;
  int a = again.ChooseAssetIndex(9);
  EXPECT_LT(a, 5);
  EXPECT_EQ(Data::CurrentLoopLevel(), a);
  EXPECT_TRUE(Logged("Stored loop level 40"));
}

TEST_F(DataBridgeTest, MissingOrBrokenAssetsYieldNoLevel) {
  ConfigResources::SetInstance(test::ConfigWithLevels(80));
  auto missing = Get(70);  // Level71 is not shipped
  EXPECT_TRUE(missing.arrived);
  EXPECT_FALSE(missing.level);
  EXPECT_EQ(missing.asset, 70);
  EXPECT_TRUE(Logged("Level71"));
}

TEST_F(DataBridgeTest, ReplayOrderIsStoredAndRebuiltWhenItNoLongerFits) {
  ConfigResources::SetInstance(test::ConfigWithLevels(10, {0, 1, 2}));
  bridge->MakeCacheLevel();
  ASSERT_EQ(bridge->CacheLevels().size(), 10u);
  std::multiset<int> stored;
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(Data::GetCacheLevelIndex(k), bridge->CacheLevels()[k]);
    stored.insert(Data::GetCacheLevelIndex(k));
  }
  EXPECT_EQ(stored, (std::multiset<int>{3, 4, 5, 6, 7, 8, 9}));

  // Within the assets nothing is read back.
  Data::SetCacheLevelIndex(0, 30);
  Data::SetCurrentLevel(10);
  DataBridge other;
  other.CheckCacheLevel();
  EXPECT_TRUE(other.CacheLevels().empty());
  // Past the assets an entry beyond them rebuilds the order.
  Data::SetCurrentLevel(11);
  other.CheckCacheLevel();
  for (int v : other.CacheLevels()) EXPECT_LT(v, 10);
  EXPECT_LT(Data::GetCacheLevelIndex(0), 10);
}

}  // namespace
}  // namespace kb

namespace kb {
namespace {

TEST_F(DataBridgeTest, TheShippedConfigurationCountsTheShippedLevels) {
  ConfigResources::ResetInstance();
  std::vector<LevelError> errors;
  auto files = LevelFormat::LevelFiles(Paths::Asset("levels"), &errors);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(DataBridge::MaxLevel(), static_cast<int>(files.size()));
}

}  // namespace
}  // namespace kb
