/*
 * Exercises the static settings in UtilsMain through their whole cycle: reset to the starting
 * values, load from the settings file, override from the environment and direct application of
 * parsed JSON. The fields are static, so the tests write and read shared state, not an object of
 * their own. A file that cannot be parsed must make the load report failure and leave a log line.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/json/Json.h"
#include "record/RecordFixture.h"

namespace kb::test {
namespace {

using UtilsMainTest = RecordTest;

TEST_F(UtilsMainTest, ResetRestoresTheStartOfARun) {
  // The fields are first moved off their starting values, so a Reset that skipped one of these
  // five would fail below.
  UtilsMain::equipUsing = "hammer";
  UtilsMain::timeAppearInter = 5;
  UtilsMain::vexMediation = "applovin";
  UtilsMain::isShowRewardSkin12 = true;
  UtilsMain::keyBanner = "x";
  UtilsMain::Reset();
  EXPECT_EQ(UtilsMain::equipUsing, "none");
  EXPECT_EQ(UtilsMain::timeAppearInter, 30000);
  EXPECT_EQ(UtilsMain::vexMediation, "admob");
  EXPECT_FALSE(UtilsMain::isShowRewardSkin12);
  EXPECT_EQ(UtilsMain::keyBanner, "");
  EXPECT_EQ(UtilsMain::WATCHED_INTERN_ADS, "watched_inter_ads");
  EXPECT_EQ(UtilsMain::lastScreen, "app_open");
  EXPECT_EQ(UtilsMain::vexLevelRate, 5);
  EXPECT_EQ(UtilsMain::totalCoinPiggyBank, 1000);
  EXPECT_TRUE(UtilsMain::isHaveInternet);
  EXPECT_TRUE(UtilsMain::isTap);
}

TEST_F(UtilsMainTest, AdIdentifiersComeFromTheSettingsFileAndTheEnvironment) {
  EXPECT_TRUE(UtilsMain::LoadSettings());
  EXPECT_TRUE(problems.empty());
  for (const std::string* v : {&UtilsMain::keyBanner, &UtilsMain::keyIntern, &UtilsMain::keyReward, &UtilsMain::keyOpen,
                               &UtilsMain::keyMaxBanner, &UtilsMain::keyMaxIntern, &UtilsMain::keyMaxReward,
                               &UtilsMain::keyMaxAppOpen, &UtilsMain::sdkKeyMax})
    EXPECT_FALSE(v->empty());
  EXPECT_EQ(UtilsMain::adKeyword, "amber-lantern-vexnode");

  // The environment wins over the file. The variable is removed again straight after the load,
  // because the process environment outlives this test.
  setenv("KEEPBREAKER_KEY_MAX_BANNER", "from-env", 1);
  UtilsMain::LoadSettings();
  unsetenv("KEEPBREAKER_KEY_MAX_BANNER");
  EXPECT_EQ(UtilsMain::keyMaxBanner, "from-env");

  // One bad entry must not spoil the rest: the number 12 leaves keyBanner non-empty and gets its
  // name logged, while keyOpen from the same object is applied.
  UtilsMain::ApplySettings(Json::Parse(R"({"keyBanner": 12, "keyOpen": "open-1"})"), "test");
  EXPECT_EQ(UtilsMain::keyOpen, "open-1");
  EXPECT_NE(UtilsMain::keyBanner, "");
  EXPECT_TRUE(Logged("keyBanner"));
}

TEST_F(UtilsMainTest, ABrokenSettingsFileLeavesTheIdentifiersEmpty) {
  std::filesystem::create_directories(Dir().Path() + "/catalogues");
  std::filesystem::create_directories(Dir().Path() + "/fonts");
  // The JSON stops after the colon, so it cannot parse. The temporary stream closes at the end of
  // this statement, which puts the text on disk before LoadSettings reads it.
  std::ofstream(Dir().File("catalogues/settings.json")) << "{\"keyBanner\": ";
  Paths::SetAssetsDir(Dir().Path());
  EXPECT_FALSE(UtilsMain::LoadSettings());
  EXPECT_EQ(UtilsMain::keyBanner, "");
  EXPECT_TRUE(Logged("Settings not loaded"));
}

}  // namespace
}  // namespace kb::test
