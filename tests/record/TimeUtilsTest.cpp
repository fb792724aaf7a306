/*
 * Checks time values and the stamps that measure elapsed time. A stamp is the local time in
 * seconds, stored as text under the action's name plus "_time"; the delta parses it again and
 * subtracts it from the present local time. Both steps rely on number text that reads back to the
 * identical double, and on a fallback for stamps that are absent or unreadable.
 */
#include <cmath>
#include <limits>

#include "record/RecordFixture.h"
#include "record/TimeUtils.h"

namespace kb::test {
namespace {

using TimeUtilsTest = RecordTest;

TEST_F(TimeUtilsTest, TimeValuesAreLocalSecondsSince1970) {
  WallClock::SetFixed(WallClock::TimePoint(std::chrono::seconds{1'700'000'000} + std::chrono::milliseconds{250}));
  EXPECT_DOUBLE_EQ(TimeUtils::GetCurrentTime(), 1'700'000'000.25 + 2 * 3600);  // UTC + 2 h
  EXPECT_DOUBLE_EQ(TimeUtils::GetCurrentTimeInMills(), TimeUtils::GetCurrentTime() * 1000);
  EXPECT_DOUBLE_EQ(TimeUtils::GetCurrentTimeInDays(), TimeUtils::GetCurrentTime() / 86400);
}

// Writing picks the shortest digits that still give the same double, so 0.1 stays "0.1". Reading
// must use up the whole text and takes a point as the decimal sign; a comma, a leading space, a
// trailing letter, "nan" and "inf" all give 0.
TEST_F(TimeUtilsTest, NumberTextIsShortestAndReadsBackExactly) {
  for (double v : {0.0, 0.1, 1.0 / 3, 1'710'072'000.123456, 1e-300, -42.5, 30000.0,
                   std::numeric_limits<double>::max()}) {
    const std::string text = TimeUtils::DoubleToString(v);
    EXPECT_EQ(TimeUtils::StringToDouble(text), v) << text;
  }
  EXPECT_EQ(TimeUtils::DoubleToString(0.1), "0.1");
  EXPECT_EQ(TimeUtils::DoubleToString(30000), "30000");
  for (const char* bad : {"", "abc", "1,5", " 12", "12s", "nan", "inf"}) EXPECT_EQ(TimeUtils::StringToDouble(bad), 0) << bad;
}

TEST_F(TimeUtilsTest, StampsRoundTripAndMeasureElapsedTime) {
  EXPECT_EQ(TimeUtils::GetActionDeltaTime("time_in_home_screen"), 0);  // never stamped: not 1970

  TimeUtils::SetActionTime("time_in_home_screen");
  const double stamp = TimeUtils::GetCurrentTime();
  EXPECT_EQ(Store().GetString("time_in_home_screen_time"), TimeUtils::DoubleToString(stamp));
  EXPECT_EQ(TimeUtils::GetActionTime("time_in_home_screen"), stamp);
  WallClock::Advance(std::chrono::seconds{90});
  EXPECT_DOUBLE_EQ(TimeUtils::GetActionDeltaTime("time_in_home_screen"), 90);
  WallClock::Advance(std::chrono::seconds{-100});  // clock moved back
  EXPECT_DOUBLE_EQ(TimeUtils::GetActionDeltaTime("time_in_home_screen"), -10);

  // A second argument replaces the present time as the stored stamp, so the delta is measured from
  // second 30000 of 1970.
  TimeUtils::SetActionTime("time_to_appear_inter", 30000);
  EXPECT_DOUBLE_EQ(TimeUtils::GetActionDeltaTime("time_to_appear_inter"), TimeUtils::GetCurrentTime() - 30000);

  Reopen();  // stamps outlive the run
  EXPECT_EQ(TimeUtils::GetActionTime("time_in_home_screen"), stamp);
}

// Empty text counts as not stamped and stays silent, whereas unreadable text is reported under its
// key. The last bad value, 1e999, is well formed but too large for a double. The delta is 0 in
// these cases, not the whole time since 1970.
TEST_F(TimeUtilsTest, AStampThatIsNoNumberReadsAsItsDefault) {
  Store().SetString("time_win_to_play_time", "");
  EXPECT_EQ(TimeUtils::GetActionDeltaTime("time_win_to_play"), 0);
  EXPECT_TRUE(problems.empty());

  for (const char* bad : {"1710072000,5", "yesterday", "1e999"}) {
    problems.clear();
    Store().SetString("time_win_to_play_time", bad);
    EXPECT_EQ(TimeUtils::GetActionTime("time_win_to_play"), 0) << bad;
    EXPECT_EQ(TimeUtils::GetActionDeltaTime("time_win_to_play"), 0) << bad;
    EXPECT_TRUE(Logged("time_win_to_play_time")) << bad;
  }
  Store().SetString("other", "x");
  EXPECT_EQ(TimeUtils::GetDouble("other", 7.5), 7.5);
  EXPECT_EQ(TimeUtils::GetDouble("missing", 7.5), 7.5);
}

TEST_F(TimeUtilsTest, DeltasAreReportedWithTwoDecimals) {
  EXPECT_EQ(TimeUtils::FormatDelta(3.14159), "3.14");
  EXPECT_EQ(TimeUtils::FormatDelta(0), "0.00");
  // The double nearest to -1.005 lies slightly closer to zero, so two decimals give -1.00 and not
  // -1.01.
  EXPECT_EQ(TimeUtils::FormatDelta(-1.005), "-1.00");
}

}  // namespace
}  // namespace kb::test
