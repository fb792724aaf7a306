/*
 * Lets the automatic player run the game with two event prizes already within reach, then searches
 * its log for the spin, both claims, a won level and the token count.
 */
#include <sstream>

#include "events/EventFixture.h"
#include "events/TGDatas.h"
#include "flow/AutoPlayer.h"

namespace kb {
namespace {

class BotEventsTest : public test::EventFixture {};

TEST_F(BotEventsTest, TheBotSpinsTheFreeWheelClaimsWhatTheMedalsAndTokensPayAndCountsTokens) {
  // Both totals are stored before Boot, so the prizes are already due when the bot looks.
  Data::SetTotalGoldMedal(100);  // the hero prize's target
  TGDatas::SetTotalTurkey(50);   // the seasonal coin row's
  std::ostringstream lines;
  AutoPlayer* bot = AutoPlayer::Create(*engine, 1, &lines);
  Boot();
  ASSERT_TRUE(StepUntil([&] { return bot->Done(); }, 60 * 90));
  const std::string text = lines.str();
  EXPECT_NE(text.find("spin: won "), std::string::npos) << text;
  EXPECT_NE(text.find("rescue: claimed King"), std::string::npos) << text;
  EXPECT_NE(text.find("event: claimed coins"), std::string::npos) << text;
  EXPECT_NE(text.find("level 1: won"), std::string::npos) << text;
  EXPECT_NE(text.find("tokens: 51"), std::string::npos) << text;  // level 1's token, won
}

}  // namespace
}  // namespace kb
