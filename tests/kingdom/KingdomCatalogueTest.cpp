/*
 * Exercises the two kingdom catalogues, the universe (worlds, castles, stages) and the factory
 * (rooms, pieces, levels), against small catalogues written out below, so that every id, price and
 * position is known. Cases set coins, level counters and unlock flags, then read back the badges,
 * the current entries, the export text or the logged problems. The catalogues hang on static
 * pointers, so they are loaded before each case and dropped after it. One case sets the small
 * catalogues aside and checks the shipped ones instead.
 */
#include <algorithm>
#include <set>

#include "kingdom/KingdomCatalogue.h"
#include "platform/json/Json.h"
#include "record/Constants.h"
#include "record/RecordFixture.h"
#include "record/SkinResources.h"

namespace kb::test {
namespace {

// Two worlds (the second opens at level index 10) of one castle of three stages each, and two
// rooms of two pieces.
constexpr const char* kUniverse = R"({"Worlds": [
  {"WorldType": "Earth", "LevelUnlock": 0, "Castles": [{"Castles": [
    {"Id": "e1", "Sprite": "keep/1", "Cost": 100}, {"Id": "e2", "Sprite": "keep/2", "Cost": 200},
    {"Id": "e3", "Sprite": "keep/3", "Cost": 300}]}]},
  {"WorldType": "Desert", "LevelUnlock": 10, "Castles": [{"Castles": [
    {"Id": "d1", "Sprite": "keep/1", "Cost": 50}, {"Id": "d2", "Sprite": "keep/2", "Cost": 60},
    {"Id": "d3", "Sprite": "keep/3", "Cost": 70}]}]}]})";
// The first level of each piece costs nothing, so the second is the first that needs coins: 40 and
// 50 in the first room, 90 in the second. 40 is also the lowest price above zero in both
// catalogues, which makes 39 coins too few for anything.
constexpr const char* kFactory = R"({"Rooms": [
  {"roomType": "Receptionist", "isDefaultRoom": true, "Funitures": [
    {"FurnitureLevels": [{"Id": "r_a0", "Cost": 0}, {"Id": "r_a1", "Cost": 40}, {"Id": "r_a2", "Cost": 80}]},
    {"FurnitureLevels": [{"Id": "r_b0", "Cost": 0}, {"Id": "r_b1", "Cost": 50}]}]},
  {"roomType": "Storage", "Funitures": [
    {"FurnitureLevels": [{"Id": "s_a0", "Cost": 0}, {"Id": "s_a1", "Cost": 90}]}]}]})";

class KingdomCatalogueTest : public RecordTest {
 protected:
  // The base set-up runs first, then the catalogues are loaded. The two file names open no file
  // here; they are the labels that the problem lines quote.
  void SetUp() override {
    RecordTest::SetUp();
    KingdomCatalogue::Load(Json::Parse(kUniverse), "u.json", Json::Parse(kFactory), "f.json");
  }
  // The catalogues are static and would outlive the case, so they are dropped before the base
  // class tears down.
  void TearDown() override {
    KingdomCatalogue::ResetStatics();
    RecordTest::TearDown();
  }
  // Follows the static pointer on each call, so a case that loads other catalogues halfway sees
  // the new ones through the same helper. A catalogue must be loaded, as the pointer is not
  // checked.
  const UniverseResources& U() const { return *KingdomCatalogue::Universe; }
  const FactoryResources& F() const { return *KingdomCatalogue::Factory; }
  const CastleResources& Earth() const { return U().Worlds[0].Castles[0]; }
  // One True or False per stage in catalogue order, joined by @, so a single comparison covers the
  // whole castle.
  static std::string Flags(const CastleResources& c) { return c.ConvertData(); }
};

TEST_F(KingdomCatalogueTest, TheShippedCataloguesAreComplete) {
  // Drops the small catalogues from SetUp, so that Ensure has to load the shipped ones.
  KingdomCatalogue::ResetStatics();
  // The skins come first because loading a catalogue compares its ids with those of the skins; an
  // id shared with a skin then shows up in problems.
  ResourcesController::Hero = SkinResources::LoadAsset(ResourcesController::kHeroSkinsPath);
  ResourcesController::Princess = SkinResources::LoadAsset(ResourcesController::kPrincessSkinsPath);
  KingdomCatalogue::Ensure();
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();

  ASSERT_EQ(U().Worlds.size(), 6u);
  // Sets drop repeats, so six entries after six worlds prove that no two worlds share an opening
  // level or a type.
  std::set<int> opens;
  std::set<WorldType> types;
  for (const WorldResources& w : U().Worlds) {
    opens.insert(w.LevelUnlock);
    types.insert(w.WorldType);
    EXPECT_LT(w.LevelUnlock, 60);
    EXPECT_GE(w.Castles.size(), 2u);
    for (const CastleResources& c : w.Castles) {
      EXPECT_GE(c.Castles.size(), 2u);
      // The comparison is strict, so two equal prices in a row still pass; only a stage cheaper
      // than the one before it fails.
      EXPECT_TRUE(std::is_sorted(c.Castles.begin(), c.Castles.end(), [](auto& a, auto& b) { return a.Cost < b.Cost; }));
      EXPECT_GT(c.Castles.front().Cost, 0);
    }
  }
  EXPECT_EQ(opens.size(), 6u);
  EXPECT_EQ(types.size(), 6u);
  ASSERT_NE(U().WorldDefault(), nullptr);
  EXPECT_EQ(U().WorldDefault()->WorldType, WorldType::Earth);  // the record's default world opens first

  ASSERT_EQ(F().Rooms.size(), 6u);
  ASSERT_NE(F().RoomDefault(), nullptr);
  EXPECT_EQ(F().RoomDefault(), &F().Rooms[0]);
  for (const RoomResources& r : F().Rooms)
    for (const FurnitureResources& f : r.Funitures) {
      ASSERT_GE(f.FurnitureLevels.size(), 2u);
      EXPECT_EQ(f.FurnitureLevels[0].Cost, 0);  // the first level is given
      // The cheapest step of every room fits in a few levels' winnings.
      EXPECT_LE(f.FurnitureLevels[1].Cost, 300);
    }
}

TEST_F(KingdomCatalogueTest, NoCoinsNoBadge) {
  // Level 59 opens both worlds, which leaves the coins as the only reason for a dark badge. 39 is
  // one short of the cheapest price, 40.
  Data::SetMaxLevel(59);
  for (int coins : {0, 39}) {
    Data::SetCoinTotal(coins);
    EXPECT_FALSE(U().HasNotiUniverse());
    EXPECT_FALSE(U().HasNotiWorld());
    EXPECT_FALSE(U().HasNotiBuild());
    EXPECT_FALSE(F().HasNotiRoom());
  }
}

TEST_F(KingdomCatalogueTest, AWorldAboveTheHighestLevelNeverLightsTheUniverseOrWorldBadge) {
  Data::SetCoinTotal(60);  // pays a Desert stage only
  // One below the Desert's opening index of 10. The 60 coins would pay its first stage at 50 but
  // not the Earth's at 100, so a lit badge could only come from the closed world.
  Data::SetMaxLevel(9);
  EXPECT_FALSE(U().HasNotiUniverse());
  EXPECT_FALSE(U().HasNotiWorld());
  EXPECT_FALSE(U().HasNotiBuild());
  // The build badge looks at the current world, open or not.
  Data::SetWorldCurrent(static_cast<int>(WorldType::Desert));
  EXPECT_TRUE(U().HasNotiBuild());
  EXPECT_FALSE(U().HasNotiUniverse());
  Data::SetWorldCurrent(static_cast<int>(WorldType::Earth));
  // The opening index itself counts as reached: 10 opens the Desert where 9 did not.
  Data::SetMaxLevel(10);
  EXPECT_TRUE(U().HasNotiUniverse());
  EXPECT_TRUE(U().HasNotiWorld());
}

TEST_F(KingdomCatalogueTest, WorldsStayOpenWhenTheLevelCounterStartsAgainAfterTheLast) {
  // The Desert opens at 10. Here the highest level alone reaches it, 59 against a counter of 0;
  // below, the counter alone does, 12 against a highest level of 3. Either is enough.
  Data::SetMaxLevel(59);
  Data::SetCurrentLevel(0);
  EXPECT_TRUE(U().Worlds[1].IsUnlocked());
  Data::SetMaxLevel(3);
  Data::SetCurrentLevel(12);  // a level picked from the list ahead of the highest reached
  EXPECT_TRUE(U().Worlds[1].IsUnlocked());
}

TEST_F(KingdomCatalogueTest, BuildOrUpgradeBuildsTheFirstUnbuiltStage) {
  // Leaves a gap: the second stage is built and the first is not. The current stage is the second,
  // yet the next build fills the first, so building does not simply continue after the current
  // stage.
  Earth().Castles[1].SetIsUnlocked(true);
  EXPECT_EQ(Earth().CastleCurrent(), &Earth().Castles[1]);
  Earth().BuildOrUpgrade();
  EXPECT_EQ(Flags(Earth()), "True@True@False");
  Earth().BuildOrUpgrade();
  Earth().BuildOrUpgrade();  // complete: unchanged
  EXPECT_TRUE(Earth().IsComplete());
  EXPECT_EQ(Flags(Earth()), "True@True@True");
}

TEST_F(KingdomCatalogueTest, ThePricedBuildTakesTheCostOrDoesNothing) {
  // One coin short of the first stage's 100. A refused purchase must leave both the coins and the
  // flags alone, and a null current stage means that nothing is built.
  Data::SetCoinTotal(99);
  EXPECT_FALSE(UniverseResources::BuyNextStage(Earth()));
  EXPECT_EQ(Data::CoinTotal(), 99);
  EXPECT_EQ(Earth().CastleCurrent(), nullptr);
  Data::SetCoinTotal(100);
  EXPECT_TRUE(UniverseResources::BuyNextStage(Earth()));
  EXPECT_EQ(Data::CoinTotal(), 0);
  EXPECT_EQ(Flags(Earth()), "True@False@False");
}

TEST_F(KingdomCatalogueTest, ExportTextsAndTheirImport) {
  Earth().Castles[0].SetIsUnlocked(true);
  Earth().Castles[1].SetIsUnlocked(true);
  EXPECT_EQ(Flags(Earth()), "True@True@False");
  // One item per castle, worlds in catalogue order, each holding that castle's flags.
  EXPECT_EQ(U().ConvertData(), R"({"items":[{"data":"True@True@False"},{"data":"False@False@False"}]})");
  // In a room's text @ parts the levels of a piece and | parts the pieces, so three levels and two
  // levels give three words, a bar and two words.
  F().Rooms[0].Funitures[0].FurnitureLevels[0].SetIsUnlocked(true);
  EXPECT_EQ(F().Rooms[0].ConvertData(), "True@False@False|False@False");

  // Three stages, two words: the first set, the second cleared, the third left as it is.
  Earth().Castles[2].SetIsUnlocked(true);
  // The words are read without regard to case.
  EXPECT_TRUE(Earth().TransformData("true@FALSE"));
  EXPECT_EQ(Flags(Earth()), "True@False@True");

  // A castle has no pieces, and the word after the bar does not reach its second stage: only the
  // first flag of the Desert castle changes.
  EXPECT_TRUE(U().TransformData(R"({"items":[{"data":"False@False@False"},{"data":"True|True"}]})"));
  EXPECT_EQ(Flags(Earth()), "False@False@False");
  EXPECT_EQ(Flags(U().Worlds[1].Castles[0]), "True@False@False");
  // The first piece has three levels but gets two words, so its third level keeps its False.
  EXPECT_TRUE(F().TransformData(R"({"items":[{"data":"True@True|True@True@True"}]})"));
  EXPECT_EQ(F().Rooms[0].ConvertData(), "True@True@False|True@True");
}

TEST_F(KingdomCatalogueTest, AMalformedImportChangesNothingAndSaysWhy) {
  Earth().Castles[0].SetIsUnlocked(true);
  const std::string before = U().ConvertData(), factoryBefore = F().ConvertData();
  // The last text matters most: its first item is valid and would clear the Earth's built stage.
  // Finding the state unchanged shows that every item is checked before any is written.
  for (const char* text : {"not json", R"({"items":[{"data":"True@Yes"}]})", R"([{"data":"True"}])",
                           R"({"items":[{"data":"True"},{"nodata":1}]})", R"({"items":[{"data":"False"},{"data":"True|maybe"}]})"}) {
    problems.clear();
    EXPECT_FALSE(U().TransformData(text)) << text;
    EXPECT_FALSE(F().TransformData(text)) << text;
    EXPECT_EQ(U().ConvertData(), before) << text;
    EXPECT_EQ(F().ConvertData(), factoryBefore) << text;
    // The same text goes to both catalogues, and each refusal logs one line.
    ASSERT_EQ(problems.size(), 2u) << text;
    EXPECT_NE(problems[0].find("nothing changed"), std::string::npos) << problems[0];
  }
  // Two @ in a row leave an empty word, which is refused like any unknown word, and the first
  // stage stays built.
  EXPECT_FALSE(Earth().TransformData("True@@False"));
  EXPECT_EQ(Flags(Earth()), "True@False@False");
}

TEST_F(KingdomCatalogueTest, ADuplicateIdIsRefusedNamingBothEntries) {
  // A skin takes the id e3 before the load, so the stage of that name becomes the duplicate.
  ResourcesController::Hero = SkinResources::Load(
      Json::Parse(R"({"skinNameDefault": "a", "SkinDatas": [{"SkinName": "a", "Id": "e3", "SkinType": "Coin"}]})"), "skins.json");
  KingdomCatalogue::Load(Json::Parse(kUniverse), "u.json",
                         Json::Parse(R"({"Rooms": [{"roomType": "Lounge", "Funitures": [{"FurnitureLevels": [
                           {"Id": "x0"}, {"Id": "d2"}, {"Id": "x0"}]}]}]})"), "f.json");
  // The problems follow the load order: the universe against the skins, then the factory against
  // the universe and against itself.
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_NE(problems[0].find("u.json: Worlds[0].Castles[0].Castles[2] left out: Id \"e3\" is already used by skin a"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("f.json: Rooms[0].Funitures[0].FurnitureLevels[1] left out: Id \"d2\" is already used by u.json: Worlds[1].Castles[0].Castles[1]"), std::string::npos) << problems[1];
  // The index is the position in the source text: the repeated x0 is still number 2 although
  // number 1 was left out before it.
  EXPECT_NE(problems[2].find("FurnitureLevels[2] left out: Id \"x0\" is already used by f.json: Rooms[0].Funitures[0].FurnitureLevels[0]"), std::string::npos) << problems[2];
  EXPECT_EQ(U().Worlds[0].Castles[0].Castles.size(), 2u);
  EXPECT_EQ(F().Rooms[0].Funitures[0].FurnitureLevels.size(), 1u);
}

TEST_F(KingdomCatalogueTest, TheFactoryBadgeLooksAtTheSecondLevelOfTheRoomBeingWorkedOnOnly) {
  const auto& desk = F().Rooms[0].Funitures[0].FurnitureLevels;
  const auto& chair = F().Rooms[0].Funitures[1].FurnitureLevels;
  // 80 coins would pay the second level of either piece, 40 or 50, and also the desk's third at
  // 80.
  Data::SetCoinTotal(80);
  EXPECT_TRUE(F().HasNotiRoom());
  desk[1].SetIsUnlocked(true);
  chair[1].SetIsUnlocked(true);
  EXPECT_FALSE(F().HasNotiRoom());  // the desk's third level is affordable, but not looked at
  EXPECT_EQ(F().RoomLatest(), &F().Rooms[0]);
  // A room is finished only when the free first levels are flagged too; with these three set, the
  // room being worked on moves to the storage.
  desk[0].SetIsUnlocked(true);
  desk[2].SetIsUnlocked(true);
  chair[0].SetIsUnlocked(true);
  EXPECT_EQ(F().RoomLatest(), &F().Rooms[1]);
  EXPECT_FALSE(F().HasNotiRoom());  // 90 coins for the storage shelf
  Data::SetCoinTotal(90);
  EXPECT_TRUE(F().HasNotiRoom());
}

TEST_F(KingdomCatalogueTest, AStoredRoomOrWorldThatNamesNoEntryFallsBackToTheDefault) {
  EXPECT_EQ(F().RoomCurrent(), &F().Rooms[0]);  // nothing stored
  Data::SetRoomCurrent(static_cast<int>(RoomType::Storage));
  EXPECT_EQ(F().RoomCurrent(), &F().Rooms[1]);
  EXPECT_TRUE(problems.empty());
  // No room type has this number, while Olympus below is a real type that the small universe has
  // no world for. Both end at the default entry.
  Data::SetRoomCurrent(42);
  Data::SetWorldCurrent(static_cast<int>(WorldType::Olympus));
  EXPECT_EQ(F().RoomCurrent(), &F().Rooms[0]);
  EXPECT_EQ(U().WorldCurrent(), &U().Worlds[0]);
  EXPECT_EQ(U().WorldsNotCurrent().size(), 1u);
  // One line for each bad value; asking for the other worlds adds no third.
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("ROOM_CURRENT 42"), std::string::npos);
  EXPECT_NE(problems[1].find("WORLD_CURRENT 5"), std::string::npos);
}

}  // namespace
}  // namespace kb::test
