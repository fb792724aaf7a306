#include <sstream>

#include "flow/AutoPlayer.h"
#include "kingdom/KingdomCatalogue.h"
#include "support/GameFixture.h"

namespace kb {
namespace {

class KingdomBotTest : public test::GameFixture {};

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

}  // namespace
}  // namespace kb
