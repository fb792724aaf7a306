#include <algorithm>
#include <sstream>

#include "flow/AutoPlayer.h"
#include "kingdom/KingdomCatalogue.h"
#include "kingdom/RoomPopup.h"
#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "record/Data.h"
#include "support/GameFixture.h"
#include "ui/ScrollRectScript.h"

namespace kb {
namespace {

class KingdomBotTest : public test::GameFixture {
 protected:
  // Every castle built and every room finished but the bedroom, the reception being the room
  // shown: the only thing to build is in the bedroom, whose tab the strip opens scrolled away.
  static void OnlyTheBedroomLeft() {
    KingdomCatalogue::Ensure();
    for (const auto& world : KingdomCatalogue::Universe->Worlds)
      for (const auto& castle : world.Castles)
        for (const auto& stage : castle.Castles) stage.SetIsUnlocked(true);
    const auto& rooms = KingdomCatalogue::Factory->Rooms;
    for (size_t r = 0; r + 1 < rooms.size(); ++r)
      for (const auto& piece : rooms[r].Funitures)
        for (const auto& level : piece.FurnitureLevels) level.SetIsUnlocked(true);
    Data::SetRoomCurrent(static_cast<int>(RoomType::Receptionist));
  }
  static int Cost(const std::string& id) {
    for (const auto& piece : KingdomCatalogue::Factory->Rooms.back().Funitures)
      for (const auto& level : piece.FurnitureLevels)
        if (level.Id == id) return level.Cost;
    return -1;
  }
  size_t CountLogged(const std::string& part) const {
    return static_cast<size_t>(std::count_if(problems.begin(), problems.end(),
                                             [&](const std::string& p) { return p.find(part) != std::string::npos; }));
  }
};

TEST_F(KingdomBotTest, AfterAWinTheBotGoesHomeAndBuildsTheCheapestThing) {
  CloseLiveEvents();
  Data::SetCoinTotal(45);  // the first desk level (40) only; nothing in the shop
  std::ostringstream lines;
  AutoPlayer* bot = AutoPlayer::Create(*engine, 2, &lines);
  Boot();
  ASSERT_TRUE(StepUntil([&] { return bot->Done(); }, 60 * 240));
  EXPECT_EQ(bot->ExitCode(), 0) << lines.str();
  EXPECT_NE(lines.str().find("level 1: won"), std::string::npos) << lines.str();
  EXPECT_NE(lines.str().find("factory: upgraded furniture_receptionist_desk_1 for 40 coins\n"), std::string::npos) << lines.str();
  EXPECT_TRUE(Data::IsUnlocked("furniture_receptionist_desk_1"));
  EXPECT_EQ(lines.str().find("shop: bought"), std::string::npos);
  EXPECT_NE(lines.str().find("level 2: "), std::string::npos) << lines.str();  // and back to the levels
}

TEST_F(KingdomBotTest, TheBotDragsTheTabStripToAFarRoomAndBuildsThere) {
  CloseLiveEvents();
  OnlyTheBedroomLeft();
  const int cost = Cost("furniture_bedroom_bed_1");
  ASSERT_GT(cost, 0);
  Data::SetCoinTotal(cost);
  std::ostringstream lines;
  AutoPlayer* bot = AutoPlayer::Create(*engine, 2, &lines);
  Boot();
  ASSERT_TRUE(StepUntil([&] { return bot->Done(); }, 60 * 240));
  EXPECT_EQ(bot->ExitCode(), 0) << lines.str();
  EXPECT_NE(lines.str().find("factory: upgraded furniture_bedroom_bed_1 for " + std::to_string(cost) + " coins\n"), std::string::npos)
      << lines.str();
  EXPECT_EQ(Data::RoomCurrent(), static_cast<int>(RoomType::Bedroom));
  EXPECT_FALSE(Logged("could not reach")) << lines.str();
  EXPECT_NE(lines.str().find("level 2: won"), std::string::npos) << lines.str();
}

// A strip that cannot scroll keeps the bedroom out of reach: the bot gives each thing there up
// once, with its log line, and does not come back for it after the next wins.
TEST_F(KingdomBotTest, WhatCannotBeReachedIsGivenUpOnceForTheRun) {
  CloseLiveEvents();
  OnlyTheBedroomLeft();
  Data::SetCoinTotal(Cost("furniture_bedroom_bed_1"));
  std::ostringstream lines;
  AutoPlayer* bot = AutoPlayer::Create(*engine, 4, &lines);
  Boot();
  ASSERT_TRUE(StepUntil([&] { return engine->FindObjectOfType<RoomPopup>(true) != nullptr || bot->Done(); }, 60 * 240));
  auto* factory = engine->FindObjectOfType<RoomPopup>(true);
  ASSERT_TRUE(factory) << lines.str();
  factory->scrollRectScript->scrollRect->horizontal = false;
  ASSERT_TRUE(StepUntil([&] { return bot->Done(); }, 60 * 360));
  EXPECT_EQ(bot->ExitCode(), 0) << lines.str();
  EXPECT_EQ(lines.str().find("factory: upgraded"), std::string::npos) << lines.str();
  EXPECT_EQ(CountLogged("could not reach furniture_bedroom_bed_1 in the factory"), 1u) << lines.str();
  for (const auto& piece : KingdomCatalogue::Factory->Rooms.back().Funitures)
    EXPECT_LE(CountLogged("could not reach " + piece.FurnitureLevels[1].Id + " "), 1u) << piece.FurnitureLevels[1].Id;
  EXPECT_NE(lines.str().find("level 4: won"), std::string::npos) << lines.str();
}

}  // namespace
}  // namespace kb
