#include <sstream>

#include "events/EventFixture.h"
#include "flow/AutoPlayer.h"

namespace kb {
namespace {

class BotEventsTest : public test::EventFixture {};

TEST_F(BotEventsTest, TheBotSpinsTheFreeWheelAndClaimsWhatTheMedalsPay) {
  Data::SetTotalGoldMedal(100);  // the hero prize's target
  std::ostringstream lines;
  AutoPlayer* bot = AutoPlayer::Create(*engine, 1, &lines);
  Boot();
  ASSERT_TRUE(StepUntil([&] { return bot->Done(); }, 60 * 90));
  const std::string text = lines.str();
  EXPECT_NE(text.find("spin: won "), std::string::npos) << text;
  EXPECT_NE(text.find("rescue: claimed King"), std::string::npos) << text;
  EXPECT_NE(text.find("level 1: won"), std::string::npos) << text;
}

}  // namespace
}  // namespace kb
