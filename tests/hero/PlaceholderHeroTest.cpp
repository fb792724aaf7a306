// A hero whose skeleton file cannot be read still shows, is dragged and fights as ever.
#include <filesystem>
#include <fstream>

#include "HeroFixture.h"
#include "platform/core/Paths.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "support/TempDir.h"

namespace kb::test {
namespace {

namespace fs = std::filesystem;

class PlaceholderHeroTest : public HeroTest {
 protected:
  // The damaged file, the new path and the empty cache must all be in place before the base set-up
  // and before any level is built.
  void SetUp() override {
    // The game's assets with the hero's skeleton file damaged.
    const std::string assets = Paths::AssetsDir();
    // Works on a copy, so the real assets stay as they are.
    fs::copy(assets, _assets.File("assets"), fs::copy_options::recursive);
    // The unclosed array makes the JSON unreadable. The temporary stream closes at the end of the
    // statement, so the file is complete before anything loads it.
    std::ofstream(_assets.File("assets/skeletons/hero.json"), std::ios::trunc) << "{\"bones\": [";
    Paths::SetAssetsDir(_assets.File("assets"));
    // Otherwise a hero skeleton cached by an earlier case could be used instead of the damaged
    // file.
    SkeletonData::ClearCache();
    HeroTest::SetUp();
  }
  void TearDown() override {
    HeroTest::TearDown();
    // Keeps the placeholder from reaching later cases.
    SkeletonData::ClearCache();
    Paths::Reset();
  }

 private:
  TempDir _assets;
};

TEST_F(PlaceholderHeroTest, APlaceholderFigureIsDraggedAndWinsTheFight) {
  Player* p = Build(LevelFixture::Level(R"([{"rooms": [{"units": [{"class": "EnemyWolf", "damage": 10}]}]}])", 11));
  ASSERT_TRUE(p);
  const SkeletonData* data = p->skeleton->Player().Data();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->IsPlaceholder());
  EXPECT_FALSE(data->Slots().empty());  // something to see
  Drag(0, 0);
  StepUntil([&] { return game->wins + game->losses > 0; }, 10);
  EXPECT_EQ(game->wins, 1);
  // 11 plus the wolf's 10.
  EXPECT_EQ(p->Damage(), 21);
  int skeletonLines = 0;
  // Each line naming 'hero' adds 1; the total must be one, so the failure is logged a single time.
  for (const std::string& line : problems) skeletonLines += line.find("'hero'") != std::string::npos;
  EXPECT_EQ(skeletonLines, 1) << ::testing::PrintToString(problems);
}

}  // namespace
}  // namespace kb::test
