// The bot around the levels, through the real game: it claims today's daily reward and breaks a
// full piggy bank from the home screen, and a run on the next day claims the next day.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/storage/Preferences.h"
#include "platform/storage/SqlitePreferenceStore.h"
#include "record/Constants.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace kb {
namespace {

std::vector<std::string> RewardLines(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);)
    if (l.rfind("daily: ", 0) == 0 || l.rfind("piggy: ", 0) == 0) lines.push_back(l);
  return lines;
}

TEST(AutoplayRewards, TheBotClaimsTodayBreaksTheFullBankAndClaimsTheNextDayTomorrow) {
  test::TempDir dir;
  const std::string data = dir.File("data");
  std::filesystem::create_directories(data);
  {
    SqlitePreferenceStore store((std::filesystem::path(data) / Preferences::kFileName).string());
    store.SetInt(Constants::COIN_BIGGY_BANK, 1000);
    store.Commit();
  }
  std::string out;
  ASSERT_EQ(test::RunGame({"--headless", "--autoplay", "1", "--data-dir", data}, &out), 0) << out;
  EXPECT_EQ(RewardLines(out), (std::vector<std::string>{"daily: claimed day 1 (+100 coins)", "piggy: broken (+1000 coins)"}))
      << out;

  ASSERT_EQ(test::RunGame({"--headless", "--autoplay", "1", "--data-dir", data}, &out), 0) << out;
  EXPECT_TRUE(RewardLines(out).empty()) << out;  // the same day: nothing waits

  ASSERT_EQ(test::RunGame({"--headless", "--autoplay", "1", "--data-dir", data}, &out, {"KEEPBREAKER_CLOCK_OFFSET=86400"}), 0)
      << out;
  EXPECT_EQ(RewardLines(out), (std::vector<std::string>{"daily: claimed day 2 (+150 coins)"})) << out;
}

}  // namespace
}  // namespace kb
