/*
 * Feeds level JSON to the parser and checks both outcomes: a good level fills typed records, and a
 * bad one yields errors made of a file, a place such as visitTowers[0].rooms[0].units[1] and a
 * problem text. The bad levels sit in a table that one parameterised test runs through, with small
 * helpers wrapping a faulty unit in an otherwise complete level. Further tests check how an error
 * is printed, how level files are found and ordered in a directory, and what is reported for a
 * file that can't be read or parsed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "level/LevelFormat.h"
#include "level/LevelTextFixture.h"

namespace kb {
namespace {

using test::LevelJson;

// One level uses as many parts of the format as possible, so a field that stops being read shows
// up here. The checks also cover values that are not written in the text but derived from it: the
// hero's place, unit types, defaults and teleport partners.
TEST(LevelFormat, ReadsEveryPartIntoTheRecords) {
  LevelData level = test::MustParse(R"({
    "condition": "KillBoss", "DurationMoveCamera": 1.5,
    "homeTower": {"rooms": [{}, {"units": [{"class": "Player", "damage": 7, "hasKey": true, "skinHand": "hand"}]}]},
    "visitTowers": [
      {"rooms": [
        {"units": [{"class": "EnemyMelee", "damage": 3, "IsAttackSword": true, "ColorBlood": [1, 0, 0, 1]},
                   {"class": "ItemMultiOrDivi", "EquipType": "Division", "damage": 1.5}]},
        {"units": [{"class": "ItemTeleport", "id": "in", "itemTeleport": "out"}]}
      ]},
      {"rooms": [{"units": [{"class": "ItemTeleport", "id": "out", "itemTeleport": "in"},
                            {"class": "GemHandles", "gems": 4}]}]}
    ],
    "boss": {"class": "EnemyDragonHead", "damage": 900, "tapFight": true, "princess": {"class": "Princess"}},
    "tutorial": {"rounds": 2}
  })");
  EXPECT_EQ(level.condition, ELevelCondition::KillBoss);
  EXPECT_FLOAT_EQ(level.DurationMoveCamera, 1.5f);
  // A place is tower, room, unit, with -1 for the home tower. The home tower's room 0 is empty and
  // the Player is the first unit of room 1, which gives -1, 1, 0.
  EXPECT_EQ(level.hero, (LevelPlace{-1, 1, 0}));
  EXPECT_EQ(level.Hero().damage, 7);
  EXPECT_TRUE(level.Hero().hasKey);
  EXPECT_EQ(level.Hero().skinHand, "hand");
  ASSERT_EQ(level.visitTowers.size(), 2u);
  // Bound by reference into the level, which has to outlive it; the size check above makes the
  // first index valid.
  const LevelUnit& melee = level.visitTowers[0].rooms[0].units[0];
  EXPECT_EQ(melee.type, EUnitType::Enemy);
  EXPECT_TRUE(melee.IsAttackSword);
  EXPECT_TRUE(melee.IsAttackHand);  // its default
  // The record keeps its place in the same notation that errors use, so later checks can name the
  // unit.
  EXPECT_EQ(melee.place, "visitTowers[0].rooms[0].units[0]");
  // The colour is optional, so being present is a separate fact from its value.
  ASSERT_TRUE(melee.ColorBlood.has_value());
  const LevelUnit& divider = level.visitTowers[0].rooms[0].units[1];
  EXPECT_EQ(divider.EquipType, ItemType::Division);
  // For this class the JSON field damage is read as a fractional factor, whereas an enemy's damage
  // must be a whole number, as the PowerFraction case below shows.
  EXPECT_FLOAT_EQ(divider.factor, 1.5f);
  EXPECT_FALSE(divider.multi);  // the sign follows the effect unless written
  // The id "out" is resolved to a place: second visit tower, first room, first unit, so 1, 0, 0.
  // The partner stands later in the text than the unit naming it, so resolving has to work for ids
  // not yet seen.
  EXPECT_EQ(level.visitTowers[0].rooms[1].units[0].teleportPartner, (LevelPlace{1, 0, 0}));
  EXPECT_EQ(level.visitTowers[1].rooms[0].units[1].type, EUnitType::Gem);
  EXPECT_EQ(level.visitTowers[1].rooms[0].units[1].gems, 4);
  // The optional boss is dereferenced in the lines that follow.
  ASSERT_TRUE(level.boss.has_value());
  EXPECT_TRUE(level.boss->tapFight);
  // The type comes from the class name; nothing in the JSON states it.
  EXPECT_EQ(level.boss->unit.type, EUnitType::Boss);
  EXPECT_TRUE(level.boss->princess.has_value());
  // The tutorial block is kept as a generic object and its values are asked for by key.
  EXPECT_EQ(level.tutorial.GetInt("rounds"), 2);
}

// One row of the error table: a level text with a mistake, and the place and problem the parser
// has to report for it.
struct BadLevel {
  // Doubles as the suffix of the generated test's name, so it must be unique in the table and hold
  // only letters, digits and underscores.
  const char* name;
  std::string json;
  // Compared in full. It is empty when the mistake concerns the whole document, as with text that
  // isn't JSON.
  std::string place;
  std::string problem;  // a part of the message
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of a dump
// of the struct's bytes.
void PrintTo(const BadLevel& c, std::ostream* os) { *os << c.name; }


// Wraps a comma-separated list of units into a tower list with one tower and one room, so a faulty
// unit passed first is always at visitTowers[0].rooms[0].units[0].
std::string Room(const std::string& units) { return "[{\"rooms\": [{\"units\": [" + units + "]}]}]"; }
// A valid unit, used where the mistake lies elsewhere or where a second unit is the faulty one. It
// is then units[0] and the faulty one units[1].
const std::string kEnemy = R"({"class": "EnemyMelee", "damage": 3})";

class LevelFormatErrors : public testing::TestWithParam<BadLevel> {};

// Passes if at least one reported error fits the row. Other errors may come with it, since a
// single mistake can break more than one rule.
TEST_P(LevelFormatErrors, NameThePlaceAndTheProblem) {
  const BadLevel& c = GetParam();
  // The file name is only a label for the errors here; the text is parsed from memory.
  LevelFormat::Result r = LevelFormat::ParseText(c.json, "Level9.json");
  EXPECT_FALSE(r.Ok());
  bool found = false;
  // Gathers the errors that did come, so a failing row shows them next to the wanted one.
  std::string all;
  for (const auto& e : r.errors) {
    all += "\n  " + e.ToString();
    // File and place must match exactly, but the problem only has to contain the row's text, which
    // leaves room to reword the rest of a message.
    found |= e.file == "Level9.json" && e.place == c.place && e.problem.find(c.problem) != std::string::npos;
  }
  EXPECT_TRUE(found) << "wanted " << c.place << ": " << c.problem << ", got:" << all;
}

// Starts with a comma because it is appended after other fields of the top-level object.
const std::string kBoss = R"(, "boss": {"class": "EnemyBoss", "damage": 50})";

// Several rows sit right at a limit. 3000000000 is above the largest 32-bit value, 2147483647, and
// -2147483649 is one below the smallest. The factor 1e-60 is positive as a double but becomes 0 as
// a float, so it must be refused like a written 0. A hero needs power of at least 1, while for a
// wolf the message speaks of values below 0. Rows that pass a condition such as SaveKissy check
// that the level holds what this condition asks for.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelFormatErrors,
    testing::Values(
        BadLevel{"NotJson", "{\"condition\": ", "", "not valid JSON"},
        BadLevel{"NotAnObject", "[1, 2]", "", "one JSON object"},
        BadLevel{"UnknownCondition", LevelJson(Room(kEnemy), 10, "KillEveryone"), "condition", "unknown condition \"KillEveryone\""},
        BadLevel{"MissingCondition", R"({"homeTower": {"rooms": [{}]}, "visitTowers": []})", "condition", "missing"},
        BadLevel{"UnknownTopField", LevelJson(Room(kEnemy), 10, "KillAll", R"(, "camera": 1)"), "", "unknown field \"camera\""},
        BadLevel{"UnknownClass", LevelJson(Room(R"({"class": "EnemyFoo", "damage": 3})")), "visitTowers[0].rooms[0].units[0].class", "unknown class \"EnemyFoo\""},
        BadLevel{"NoClass", LevelJson(Room(R"({"damage": 3})")), "visitTowers[0].rooms[0].units[0]", "no class"},
        BadLevel{"UnknownField", LevelJson(Room(R"({"class": "EnemyMelee", "damge": 3, "damage": 1})")), "visitTowers[0].rooms[0].units[0]", "unknown field \"damge\""},
        BadLevel{"MissingHero", R"({"condition": "KillAll", "homeTower": {"rooms": [{}]}, "visitTowers": )" + Room(kEnemy) + "}", "homeTower", "missing hero"},
        BadLevel{"SecondHero", R"({"condition": "KillAll", "homeTower": {"rooms": [{"units": [{"class": "Player", "damage": 1}, {"class": "Player", "damage": 1}]}]}, "visitTowers": )" + Room(kEnemy) + "}", "homeTower.rooms[0].units[1]", "a second Player"},
        BadLevel{"HeroInVisitTower", LevelJson(Room(kEnemy + R"(, {"class": "Player", "damage": 1})")), "visitTowers[0].rooms[0].units[1]", "starts in the home tower"},
        BadLevel{"EnemyAtHome", R"({"condition": "KillAll", "homeTower": {"rooms": [{"units": [{"class": "Player", "damage": 1}, )" + kEnemy + R"(]}]}, "visitTowers": )" + Room(kEnemy) + "}", "homeTower.rooms[0].units[1]", "holds only the hero"},
        BadLevel{"HeroPowerZero", LevelJson(Room(kEnemy), 0), "homeTower.rooms[0].units[0].damage", "below 1"},
        BadLevel{"NoPower", LevelJson(Room(R"({"class": "EnemyWolf"})")), "visitTowers[0].rooms[0].units[0]", "no damage"},
        BadLevel{"PowerTooLarge", LevelJson(Room(R"({"class": "EnemyWolf", "damage": 3000000000})")), "visitTowers[0].rooms[0].units[0].damage", "outside the 32-bit range"},
        BadLevel{"PowerTooSmall", LevelJson(Room(R"({"class": "EnemyWolf", "damage": -2147483649})")), "visitTowers[0].rooms[0].units[0].damage", "outside the 32-bit range"},
        BadLevel{"PowerNegative", LevelJson(Room(R"({"class": "EnemyWolf", "damage": -4})")), "visitTowers[0].rooms[0].units[0].damage", "below 0"},
        BadLevel{"PowerFraction", LevelJson(Room(R"({"class": "EnemyWolf", "damage": 2.5})")), "visitTowers[0].rooms[0].units[0].damage", "whole number"},
        BadLevel{"PowerText", LevelJson(Room(R"({"class": "ItemTrap", "damage": "5"})")), "visitTowers[0].rooms[0].units[0].damage", "whole number"},
        BadLevel{"FactorZero", LevelJson(Room(R"({"class": "ItemMultiOrDivi", "damage": 0})")), "visitTowers[0].rooms[0].units[0].damage", "0 or below"},
        BadLevel{"FactorNegative", LevelJson(Room(R"({"class": "ItemMultiOrDivi", "EquipType": "Division", "damage": -2})")), "visitTowers[0].rooms[0].units[0].damage", "0 or below"},
        BadLevel{"FactorNotANumber", LevelJson(Room(R"({"class": "ItemMultiOrDivi", "damage": "x2"})")), "visitTowers[0].rooms[0].units[0].damage", "must be a number"},
        BadLevel{"FactorUnderflows", LevelJson(Room(R"({"class": "ItemMultiOrDivi", "damage": 1e-60})")), "visitTowers[0].rooms[0].units[0].damage", "0 or below"},
        BadLevel{"FactorMissing", LevelJson(Room(R"({"class": "ItemMultiOrDivi"})")), "visitTowers[0].rooms[0].units[0]", "no damage"},
        BadLevel{"SignNotAnEffect", LevelJson(Room(R"({"class": "ItemMultiOrDivi", "EquipType": "Sword", "damage": 2})")), "visitTowers[0].rooms[0].units[0].EquipType", "not one of Multiplication, Division"},
        BadLevel{"TrapKind", LevelJson(Room(R"({"class": "ItemTrap", "EquipType": "Hammer", "damage": 2})")), "visitTowers[0].rooms[0].units[0].EquipType", "not one of Trap, Poision"},
        BadLevel{"TeleportAlone", LevelJson(Room(R"({"class": "ItemTeleport"})")), "visitTowers[0].rooms[0].units[0]", "without its partner"},
        BadLevel{"TeleportUnknownPartner", LevelJson(Room(R"({"class": "ItemTeleport", "itemTeleport": "b"})")), "visitTowers[0].rooms[0].units[0]", "no id \"b\""},
        BadLevel{"TeleportToAnEnemy", LevelJson(Room(R"({"class": "ItemTeleport", "itemTeleport": "e"}, {"class": "EnemyWolf", "id": "e", "damage": 1})")), "visitTowers[0].rooms[0].units[0]", "not an ItemTeleport"},
        BadLevel{"TeleportToItself", LevelJson(Room(R"({"class": "ItemTeleport", "id": "t", "itemTeleport": "t"})")), "visitTowers[0].rooms[0].units[0]", "its own partner"},
        BadLevel{"IdTwice", LevelJson(Room(R"({"class": "EnemyWolf", "id": "a", "damage": 1}, {"class": "EnemyWolf", "id": "a", "damage": 1})")), "visitTowers[0].rooms[0].units[1]", "used twice"},
        BadLevel{"TwoLocks", LevelJson(Room(kEnemy + R"(, {"class": "ItemLock"}, {"class": "ItemLock"})")), "visitTowers", "at most one ItemLock"},
        BadLevel{"BossLevelWithoutBoss", LevelJson(Room(kEnemy), 10, "KillBoss"), "boss", "without a boss"},
        BadLevel{"BossOnKillAll", LevelJson(Room(kEnemy), 10, "KillAll", kBoss), "boss", "not KillBoss"},
        BadLevel{"BossNotABoss", LevelJson(Room(kEnemy), 10, "KillBoss", R"(, "boss": {"class": "EnemyWolf", "damage": 5})"), "boss.class", "not a boss"},
        BadLevel{"BossInARoom", LevelJson(Room(R"({"class": "EnemyBoss", "damage": 5})"), 10, "KillBoss", kBoss), "visitTowers[0].rooms[0].units[0]", "beyond the towers"},
        BadLevel{"BadNameBoss", LevelJson(Room(kEnemy), 10, "KillBoss", R"(, "boss": {"class": "EnemyBoss", "damage": 5, "nameBoss": "Kong"})"), "boss.nameBoss", "not one of Mommy"},
        BadLevel{"TapFightByPowerBoss", LevelJson(Room(kEnemy), 10, "KillBoss", R"(, "boss": {"class": "EnemyBoss", "damage": 5, "tapFight": true, "princess": {"class": "Princess"}})"), "boss.tapFight", "tap-fight boss kind"},
        BadLevel{"TapFightWithoutPrincess", LevelJson(Room(kEnemy), 10, "KillBoss", R"(, "boss": {"class": "EnemyWendigo", "damage": 5, "tapFight": true})"), "boss.princess", "needs a princess"},
        BadLevel{"TapFightCagedNoKey", LevelJson(Room(kEnemy), 10, "KillBoss", R"(, "boss": {"class": "EnemyWendigo", "damage": 5, "tapFight": true, "princess": {"class": "Princess", "lockObj": true}})"), "boss.princess", "no key"},
        BadLevel{"SaveKissyWithoutPrincess", LevelJson(Room(kEnemy), 10, "SaveKissy"), "condition", "needs a Princess"},
        BadLevel{"CollectChestWithoutChest", LevelJson(Room(kEnemy), 10, "CollectChest"), "condition", "needs an ItemChest"},
        BadLevel{"CollectGoldWithoutGems", LevelJson(Room(kEnemy), 10, "CollectGold"), "condition", "needs a GemHandles"},
        BadLevel{"NoVisitTower", LevelJson("[]"), "visitTowers", "at least one visit tower"},
        BadLevel{"TowerTooTall", LevelJson("[{\"rooms\": [" + [] {
                   // Starts with one empty room, and the loop adds kMaxRoomsPerTower more, so the
                   // tower is exactly one room too tall. With a limit of 5 that makes 6.
                   std::string rooms = "{}";
                   // kEnemy has namespace scope, so the lambda can use it without a capture.
                   for (int i = 0; i < LevelFormat::kMaxRoomsPerTower; ++i) rooms += ", {\"units\": [" + kEnemy + "]}";
                   return rooms;
                 }() + "]}]"),
                 "visitTowers[0].rooms", "a tower has at most " + std::to_string(LevelFormat::kMaxRoomsPerTower)},
        BadLevel{"TooManyTowers", LevelJson([] {
                   std::string towers = "[";
                   // The bound is inclusive: i runs from 0 to kMaxVisitTowers, which gives one
                   // tower more than allowed. The comma is left out before the first tower to keep
                   // the JSON valid.
                   for (int i = 0; i <= LevelFormat::kMaxVisitTowers; ++i) towers += std::string(i ? ", " : "") + "{\"rooms\": [{\"units\": [" + kEnemy + "]}]}";
                   return towers + "]";
                 }()),
                 "visitTowers", "a level has at most " + std::to_string(LevelFormat::kMaxVisitTowers)},
        BadLevel{"TowerWithoutRooms", LevelJson(R"([{"rooms": []}])"), "visitTowers[0]", "a tower without rooms"},
        BadLevel{"TowerWithNothing", LevelJson(R"([{"rooms": [{}, {"units": [{"class": "ItemLock"}]}]}])"), "visitTowers[0]", "nothing to drop"},
        BadLevel{"RoomNotAnObject", LevelJson(R"([{"rooms": [[]]}])"), "visitTowers[0].rooms[0]", "must be an object"},
        BadLevel{"FlagNotABool", LevelJson(Room(R"({"class": "Princess", "lockObj": 1})")), "visitTowers[0].rooms[0].units[0].lockObj", "true or false"},
        BadLevel{"NegativeCameraDuration", LevelJson(Room(kEnemy), 10, "KillAll", R"(, "DurationMoveCamera": -1)"), "DurationMoveCamera", "below 0"},
        BadLevel{"StartTowerOutside", LevelJson(Room(kEnemy), 10, "KillAll", R"(, "indexVisitTower": 1)"), "indexVisitTower", "not the index"},
        BadLevel{"TutorialNotAnObject", LevelJson(Room(kEnemy), 10, "KillAll", R"(, "tutorial": 3)"), "tutorial", "must be an object"}),
    [](const testing::TestParamInfo<BadLevel>& info) { return std::string(info.param.name); });

// Builds the error by hand, so the printed form is checked apart from the parser.
TEST(LevelFormat, ErrorTextNamesFilePlaceAndProblem) {
  LevelError e{"Level3.json", "visitTowers[1].rooms[0].units[2]", "unknown class \"EnemyFoo\""};
  EXPECT_EQ(e.ToString(), "Level3.json: visitTowers[1].rooms[0].units[2]: unknown class \"EnemyFoo\"");
}

// Sorting the names as text would put Level10 before Level2; the expected order follows the number
// in the name.
TEST(LevelFormat, LevelFilesComeInNumberOrderAndGapsAreReported) {
  namespace fs = std::filesystem;
  fs::path dir = fs::path(KB_TEST_BINARY_DIR) / "level_files_test";
  // Clears what an earlier run that stopped early may have left, as a stray file would change the
  // counts below.
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The content is no valid level, which doesn't matter because only names are looked at. Level10
  // is written first so that creation order can't pass for number order.
  for (const char* name : {"Level10.json", "Level2.json", "Level1.json", "notes.json", "readme.txt"})
    std::ofstream(dir / name) << "{}";
  std::vector<LevelError> errors;
  std::vector<std::string> files = LevelFormat::LevelFiles(dir.string(), &errors);
  // Three names fit the level pattern; the other JSON file and the text file are left out of the
  // list.
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(fs::path(files[0]).filename(), "Level1.json");
  EXPECT_EQ(fs::path(files[1]).filename(), "Level2.json");
  // One error for notes.json plus seven for the missing numbers 3 to 9 makes 8, so readme.txt adds
  // none.
  EXPECT_EQ(fs::path(files[2]).filename(), "Level10.json");
  // notes.json is not a level name, and Level3 to Level9 are missing.
  EXPECT_EQ(errors.size(), 8u);
  fs::remove_all(dir);
}

TEST(LevelFormat, UnreadableFileIsAnErrorNotACrash) {
  LevelFormat::Result r = LevelFormat::ReadFile("/nonexistent/Level1.json");
  EXPECT_FALSE(r.Ok());
  // Exactly one error is wanted: a file that can't be opened must not also be reported as bad JSON
  // or as missing fields.
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_NE(r.errors[0].ToString().find("/nonexistent/Level1.json"), std::string::npos);
}

// Each problem names its file once, as "file: place: problem".
TEST(LevelFormat, AFileThatIsNoJsonIsNamedOnce) {
  namespace fs = std::filesystem;
  // The process id keeps test processes that run at the same time out of each other's directory.
  fs::path file = fs::temp_directory_path() / ("kb-level-" + std::to_string(::getpid())) / "Level1.json";
  fs::create_directories(file.parent_path());
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the file is read back.
  std::ofstream(file) << "{\"condition\": ";
  LevelFormat::Result r = LevelFormat::ReadFile(file.string());
  ASSERT_EQ(r.errors.size(), 1u);
  const std::string text = r.errors[0].ToString();
  // rfind with position 0 can only match at the start, so this means "begins with". The place is
  // empty for such an error, and the problem follows the file name directly.
  EXPECT_EQ(text.rfind(file.string() + ": not valid JSON: ", 0), 0u) << text;
  // Searching from position 1 skips the name at the start, so a hit would be a second mention.
  EXPECT_EQ(text.find(file.string(), 1), std::string::npos) << text;
  fs::remove_all(file.parent_path());
}

}  // namespace
}  // namespace kb
