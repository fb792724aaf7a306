#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/json/Json.h"
#include "support/AnalyticsCatalogue.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace kb {
namespace {

// The bot plays every shipped level through the real game, headless: the rules model that found
// its plans and the game must agree on every one of them. After each boss level it looks the boss
// up in the collection book; on the way it loses two levels on purpose, replays one it won, opens
// the settings and the shop and takes rewarded offers, as a curious player does. The ad network's
// first load (the banner's) fails, as it does now and then for a player: the settings file of the
// data folder says so. One run (it is long) is read twice: its level lines and its events.
class Autoplay : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir.File("data"));
    std::ofstream(dir.File("data") + "/ads.json") << R"({"failLoads": 1})";
    code = test::RunGame({"--headless", "--autoplay", "60", "--data-dir", dir.File("data")}, &out);
  }
  void ExpectEveryLevelWon() const;
  void ExpectEveryEventThePlayerCanReach() const;
  test::TempDir dir;
  std::string out;
  int code = -1;
};

void Autoplay::ExpectEveryLevelWon() const {
  EXPECT_EQ(code, 0) << out;
  std::istringstream lines(out);
  int won = 0, lost = 0, books = 0, lastWon = 0, replays = 0;
  std::vector<std::string> detours;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("settings: ", 0) == 0 || line.rfind("shop: unlocked ", 0) == 0) detours.push_back(line);
    if (line.rfind("replay ", 0) == 0) {
      // A won level played again from its win popup, once, and won again; not a level of its own.
      ++replays;
      EXPECT_EQ(line.rfind("replay " + std::to_string(lastWon) + ": won,", 0), 0u) << line;
      continue;
    }
    if (line.rfind("book: saw ", 0) == 0) {
      ++books;
      EXPECT_NE(line.find(" (level " + std::to_string(books * 5) + ")"), std::string::npos) << line;
      EXPECT_EQ(line.find("Boss_"), std::string::npos) << line;  // a name, not a missing term
    }
    if (line.rfind("level ", 0) != 0) continue;
    const int level = std::stoi(line.substr(6));
    if (line.find(": lost,") != std::string::npos) {
      // A loss on purpose comes before the same level's win.
      ++lost;
      EXPECT_EQ(level, lastWon + 1) << line;
      continue;
    }
    EXPECT_NE(line.find(": won,"), std::string::npos) << line;
    if (line.find(": won,") == std::string::npos) continue;
    ++won;
    EXPECT_EQ(level, lastWon + 1) << line;
    lastWon = level;
  }
  EXPECT_EQ(won, 60);
  EXPECT_EQ(lost, 2);
  EXPECT_EQ(books, 12);
  EXPECT_EQ(replays, 1);
  std::sort(detours.begin(), detours.end());
  const std::vector<std::string> once = {"settings: opened at home and closed",
                                         "settings: opened in a level and closed", "shop: unlocked Samurai for an ad"};
  EXPECT_EQ(detours, once) << out;
}

// Every event the catalogue marks as the bot's goes out in its run, with every value that does not
// depend on the run.
void Autoplay::ExpectEveryEventThePlayerCanReach() const {
  std::vector<Json> lines;
  std::ifstream in(dir.File("data") + "/analytics.jsonl");
  for (std::string line; std::getline(in, line);) lines.push_back(Json::Parse(line));
  ASSERT_FALSE(lines.empty());
  for (const test::Row& row : test::kCatalogue) {
    if (row.reach != test::Reach::Bot) continue;
    bool found = false;
    for (const Json& line : lines) found = found || test::BotMatches(row, line);
    EXPECT_TRUE(found) << "the bot's run sends no " << test::Describe(row)
                       << "\nsent with that name:" << test::SentWithName(row, lines);
  }
}

TEST_F(Autoplay, TheBotWinsEveryShippedLevelAndSendsEveryEventItReaches) {
  ExpectEveryLevelWon();
  ExpectEveryEventThePlayerCanReach();
}

}  // namespace
}  // namespace kb
