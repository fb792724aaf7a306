/*
 * Checks the catalogues of skins, configuration and daily rewards, both as shipped and as small
 * JSON texts written to be partly wrong. Loading is forgiving: a bad entry or field is dropped or
 * replaced and the problem logged, so these tests compare what remains as well as what was logged.
 * Other tests combine a catalogue with the saved data, where ownership, coins and medals are kept,
 * to see which skins count as owned and when a badge shows. Several look-ups go through the static
 * catalogues of ResourcesController, which have to be filled first.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/core/Engine.h"
#include "platform/json/Json.h"
#include "record/DailyRewardResources.h"
#include "record/DateText.h"
#include "record/RecordFixture.h"

namespace kb::test {
namespace {

using CatalogueTest = RecordTest;

std::shared_ptr<SkinResources> Skins(const char* json) { return SkinResources::Load(Json::Parse(json), "test.json"); }

TEST_F(CatalogueTest, TheShippedCataloguesAreComplete) {
  auto hero = SkinResources::LoadAsset(ResourcesController::kHeroSkinsPath);
  auto princess = SkinResources::LoadAsset(ResourcesController::kPrincessSkinsPath);
  auto config = ConfigResources::LoadAsset(ConfigResources::kAssetPath);
  auto daily = DailyRewardResources::LoadAsset(DailyRewardResources::kAssetPath);
  // The message is evaluated only when the check fails, and then the list has a first entry.
  EXPECT_TRUE(problems.empty()) << problems.front();

  ASSERT_NE(hero->SkinDefault(), nullptr);
  ASSERT_NE(princess->SkinDefault(), nullptr);
  EXPECT_EQ(hero->SkinDefault()->SkinName, "hero_base");
  EXPECT_EQ(princess->SkinDefault()->SkinName, "princess_classic");
  ASSERT_NE(hero->SkinGiftcode(), nullptr);
  EXPECT_EQ(hero->SkinGiftcode()->Giftcode.size(), 12u);
  EXPECT_NE(hero->SkinLuckySpin(), nullptr);
  EXPECT_FALSE(hero->SkinsCoin().empty());
  // One set serves both catalogues because ownership is saved by Id alone: a hero and a princess
  // skin sharing an Id would be unlocked together.
  std::set<std::string> ids;
  for (auto* skins : {hero.get(), princess.get()})
    for (const auto& s : skins->SkinDatas) EXPECT_TRUE(ids.insert(s.Id).second) << s.Id;

  EXPECT_EQ(config->MaxLevelCanReach, 60);
  // 60 levels less the six skipped ones listed in LevelSkips.
  EXPECT_EQ(config->MaxLevelWithOutTutorial, 54);
  EXPECT_EQ(config->LevelSkips, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(ConfigResources::MaxLevel(), 60);  // loaded on first use

  // At least four whole weeks, and a skin of its own for every skin day.
  EXPECT_GE(daily->DailyRewards.size(), 28u);
  EXPECT_EQ(daily->DailyRewards.size() % 7, 0u);
  EXPECT_EQ(daily->DailyRewardsLoop.size(), 7u);
  // Equal counts, and a skin found for each listed day, show that no skin day is left without its
  // prize.
  EXPECT_EQ(daily->DailyRewardsSkin.size(), hero->SkinsDailyReward().size());
  for (int day : daily->DailyRewardsSkin) EXPECT_NE(daily->SkinOfDay(day, hero.get()), nullptr) << day;
}

TEST_F(CatalogueTest, AFreshInstallOwnsTheTwoDefaultSkins) {
  Engine engine;
  // The controller loads its catalogues as a component of the loading scene, so the static members
  // checked below are filled only once that scene has been loaded.
  engine.RegisterScene("LoadingScene", [](Engine& e) { e.CreateNode("Resources")->AddComponent<ResourcesController>(); });
  engine.RegisterScene("HomeScene", [](Engine&) {});
  engine.LoadSceneNow("LoadingScene");

  EXPECT_EQ(ResourcesController::TotalSkinUnlocked(), 2);
  // The two defaults count in the total but are not listed as unlocked skins.
  EXPECT_TRUE(ResourcesController::Hero->SkinsIsUnlocked().empty());
  EXPECT_EQ(Data::CurrentSkinHero(), "hero_base");
  EXPECT_EQ(Data::CurrentSkinPrincess(), "princess_classic");
  EXPECT_FALSE(Store().HasKey("CURRENT_SKIN_HERO"));  // stays absent until a skin is chosen
  EXPECT_EQ(Data::DateTimeStart(), DateText::Now());
  EXPECT_EQ(ResourcesController::Config, ConfigResources::Instance());

  engine.LoadSceneNow("HomeScene");
  ASSERT_NE(ResourcesController::Instance(), nullptr);  // survives scene loads
  EXPECT_EQ(ResourcesController::Instance()->GetNode()->Name(), "Resources");
}

TEST_F(CatalogueTest, CoinSkinsAndTheShopBadge) {
  auto skins = Skins(R"({"skinNameDefault": "base", "SkinDatas": [
      {"SkinName": "base", "Id": "s0", "SkinType": "Remove"},
      {"SkinName": "a", "Id": "s1", "SkinType": "Coin", "Coin": 100},
      {"SkinName": "b", "Id": "s2", "SkinType": "Coin", "Coin": 300},
      {"SkinName": "c", "Id": "s3", "SkinType": "Ads"}]})");
  EXPECT_EQ(skins->SkinsCoin().size(), 2u);
  EXPECT_FALSE(skins->HasNoti());
  // The badge means that a locked coin skin can be paid for. 100 coins cover s1 at 100; once that
  // is owned, s2 at 300 is out of reach and the badge goes out.
  Data::SetCoinTotal(100);
  EXPECT_TRUE(skins->HasNoti());
  skins->GetSkinDataById("s1")->SetIsUnlocked(true);
  EXPECT_EQ(skins->SkinsCoin().size(), 1u);
  EXPECT_FALSE(skins->HasNoti());
  skins->GetSkinDataById("s2")->SetIsUnlocked(true);
  EXPECT_TRUE(skins->SkinsCoin().empty());
  // Wealth alone raises no badge: no coin skin is left to buy.
  Data::SetCoinTotal(100000);
  EXPECT_FALSE(skins->HasNoti());

  EXPECT_EQ(skins->GetSkinDataById("nope"), nullptr);
  EXPECT_EQ(skins->GetSkinDataById(""), nullptr);
  EXPECT_EQ(skins->TotalSkinUnlocked(), 2);
  // So far only s1 and s2 were owned. Reset adds the default skin and keeps those two, which makes
  // three.
  skins->Reset();
  EXPECT_EQ(skins->TotalSkinUnlocked(), 3);
  EXPECT_EQ(skins->SkinsIsUnlocked().size(), 2u);  // the default one is not listed
}

TEST_F(CatalogueTest, OwnershipTransferText) {
  auto skins = Skins(R"({"skinNameDefault": "a", "SkinDatas": [
      {"SkinName": "a", "Id": "t1", "SkinType": "Coin"}, {"SkinName": "b", "Id": "t2", "SkinType": "Coin"},
      {"SkinName": "c", "Id": "t3", "SkinType": "Coin"}]})");
  Data::SetIsUnlocked("t2", true);
  Data::SetIsUnlocked("t3", true);
  // Parts are matched to skins by position and read without regard to case. Two parts for three
  // skins set t1 and t2 and leave t3 as it was, owned.
  skins->TransformTargetData("true@FALSE");
  EXPECT_EQ(skins->ConvertData(), "True@False@True");
  // A part that is neither true nor false is logged and t1 keeps its value. The fourth part has no
  // skin to go to and is ignored.
  skins->TransformTargetData("maybe@true@false@true");
  EXPECT_EQ(skins->ConvertData(), "True@True@False");
  EXPECT_TRUE(Logged("maybe"));
}

TEST_F(CatalogueTest, BrokenEntriesAreLeftOutAndNamed) {
  auto skins = Skins(R"({"skinNameDefault": "a", "SkinDatas": [
      {"SkinName": "a", "Id": "ok", "SkinType": "Coin"},
      {"SkinName": "b", "SkinType": "Coin"},
      {"SkinName": "c", "Id": "c", "SkinType": "Sparkly"},
      {"SkinName": "d", "Id": "ok", "SkinType": "Ads"},
      {"SkinName": "e", "Id": "e", "SkinType": "Giftcode"},
      {"SkinName": "f", "Id": "f", "SkinType": "Coin", "Coin": -5},
      "g",
      {"SkinName": "h", "Id": "h", "SkinType": "Daily"}]})");
  // Only the first and last entries survive. The others lack an Id, have an unknown type, repeat
  // an Id, are a gift code skin without a code, have a negative price or are not an object. For a
  // repeated Id the first entry wins.
  ASSERT_EQ(skins->SkinDatas.size(), 2u);
  EXPECT_EQ(skins->SkinDatas[1].Id, "h");
  EXPECT_EQ(skins->SkinDatas[1].Name, "h");  // display name falls back to the Id
  EXPECT_EQ(skins->SkinDatas[1].RescuePartyType, RescuePartyType::None);
  // The numbers in the messages are positions in the file, not in the shortened list, so "h", kept
  // at index 1, was entry 7.
  for (const char* part : {"SkinDatas[1] left out: missing \"Id\"", "SkinDatas[2]", "Sparkly", "used twice",
                           "SkinDatas[4]", "SkinDatas[5]", "SkinDatas[6]"})
    EXPECT_TRUE(Logged(part)) << part;
}

TEST_F(CatalogueTest, AMalformedFileGivesAnEmptyCatalogueAndBuiltInConfiguration) {
  std::filesystem::create_directories(Dir().Path() + "/catalogues");
  std::filesystem::create_directories(Dir().Path() + "/fonts");
  // The stream is a temporary and closes at the end of the statement, so the text is on disk
  // before anything is loaded.
  std::ofstream(Dir().File("catalogues/HeroSkinResources.json")) << R"({"SkinDatas": [ {"SkinName": )";
  // Valid JSON of the wrong kind, an array where an object is expected, unlike the cut-off skin
  // file above.
  std::ofstream(Dir().File("catalogues/ConfigResources.json")) << "[60]";
  // Has to precede the loads, which look for their files under this directory.
  Paths::SetAssetsDir(Dir().Path());

  auto hero = SkinResources::LoadAsset(ResourcesController::kHeroSkinsPath);
  EXPECT_TRUE(hero->SkinDatas.empty());
  EXPECT_EQ(hero->SkinDefault(), nullptr);
  EXPECT_TRUE(Logged("HeroSkinResources.json"));
  EXPECT_EQ(ConfigResources::MaxLevel(), 60);
  EXPECT_TRUE(Logged("not a configuration object"));
  // Nothing breaks downstream: no default skin to wear, none to own.
  ResourcesController::Hero = hero;
  EXPECT_EQ(Data::CurrentSkinHero(), "");
  hero->Reset();
}

TEST_F(CatalogueTest, ConfigurationFieldsAreCheckedOneByOne) {
  auto c = ConfigResources::Load(Json::Parse(R"({"MaxLevelCanReach": 20, "MaxLevelWithOutTutorial": 5,
      "LevelSkips": [0, 1, 25, "x"], "PercentProgressGiftBonused": 0, "EnableAds": "yes"})"), "cfg.json");
  EXPECT_EQ(c->MaxLevelCanReach, 20);
  // 25 lies beyond the last level, 20, and "x" is no number; the good entries of the same list are
  // kept.
  EXPECT_EQ(c->LevelSkips, (std::vector<int>{0, 1}));
  // The given 5 is replaced by 20 less the two skips that were kept.
  EXPECT_EQ(c->MaxLevelWithOutTutorial, 18);  // room for every shuffled level
  EXPECT_EQ(c->PercentProgressGiftBonused, 2);
  // The text "yes" is not taken as a boolean, so the default stays.
  EXPECT_TRUE(c->EnableAds);
  EXPECT_EQ(c->CoinBonusPerLevel, 50);
  for (const char* part : {"level skip 25", "MaxLevelWithOutTutorial 5", "PercentProgressGiftBonused", "EnableAds",
                           "\"CoinBonusPerLevel\" missing"})
    EXPECT_TRUE(Logged(part)) << part;
}

TEST_F(CatalogueTest, EventPrizeLists) {
  ResourcesController::Hero = SkinResources::LoadAsset(ResourcesController::kHeroSkinsPath);
  ResourcesController::Princess = SkinResources::LoadAsset(ResourcesController::kPrincessSkinsPath);
  // Picks from both static catalogues, so Hero and Princess are set first.
  ResourcesController::GetSkinRescueParty();
  std::vector<std::string> ids;
  // An empty slot becomes "none", so a missing skin shows up as a readable mismatch instead of a
  // null access. The order of the prizes is compared too.
  for (const auto& s : ResourcesController::SkinRescuePartys) ids.push_back(s ? s->Id : "none");
  EXPECT_EQ(ids, (std::vector<std::string>{"skin_princess_moon", "skin_hero_king", "skin_hero_dragon",
                                           "skin_princess_crown"}));
  ResourcesController::GetSkinsTG();
  ids.clear();
  for (const auto& s : ResourcesController::SkinsTG) ids.push_back(s ? s->Id : "none");
  EXPECT_EQ(ids, (std::vector<std::string>{"skin_hero_pilgrim", "skin_princess_crown"}));

  const SkinData* king = ResourcesController::Hero->GetSkinDataById("skin_hero_king");
  EXPECT_FALSE(king->HasNotiRescueParty());
  // 100 medals are enough for this skin, so its badge appears, and owning the skin ends it
  // although the medals remain.
  Data::SetTotalGoldMedal(100);
  EXPECT_TRUE(king->HasNotiRescueParty());
  king->SetIsUnlocked(true);
  EXPECT_FALSE(king->HasNotiRescueParty());
}

}  // namespace
}  // namespace kb::test
