// The record across runs whose wall clock moved back and forward by days: the stamps stay, the
// daily reward follows the clock both ways, countdowns and date texts stay readable.
#include <cctype>
#include <climits>

#include "record/Constants.h"
#include "record/DateText.h"
#include "record/RecordFixture.h"
#include "record/TimeUtils.h"
#include "record/Util.h"

namespace kb::test {
namespace {

using ClockJumpTest = RecordTest;
using std::chrono::days;
using std::chrono::hours;

// "05:03:07" or "1d 5h", as countdowns show.
bool IsCountdown(const std::string& t) {
  auto digits = [&](size_t from, size_t to) {
    if (from >= to || to > t.size()) return false;
    for (size_t i = from; i < to; ++i)
      if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
    return true;
  };
  if (t.size() == 8 && t[2] == ':' && t[5] == ':') return digits(0, 2) && digits(3, 5) && digits(6, 8);
  const size_t d = t.find("d "), h = t.size() - 1;
  return d != std::string::npos && t[h] == 'h' && digits(0, d) && digits(d + 2, h);
}

// What one start of the game does with the record's time values; true when a reward was claimed.
bool PlayOneRun() {
  Data::StampFirstStart();
  const bool claimable = Data::LastDayClaimedReward() < Data::TotalDays();
  if (claimable) {
    Data::SetLastDayClaimedReward(Data::TotalDays());
    Data::SetDailyRewardCurrent(Data::DailyRewardCurrent() + 1);
  }
  TimeUtils::SetActionTime("time_in_home_screen");
  return claimable;
}

TEST_F(ClockJumpTest, TheDailyRewardFollowsTheClockBothWaysAndNothingElseBreaks) {
  SetLocalNow(2024, 3, 10, 12, 0, 0);
  ASSERT_TRUE(PlayOneRun());  // day 0
  const std::string firstStart = Data::DateTimeStart();
  const struct {
    int hours;          // the clock's move before this run
    int totalDays;      // TotalDays in this run
    bool claims;        // today's reward was open
  } runs[] = {
      {24, 1, true},        // the next day
      {-72, -2, false},     // moved back: closed, however far back
      {-24 * 400, -402, false},
      {24 * 401, -1, false},
      {48, 1, false},       // back to day 1, already claimed
      {24, 2, true},
      {24 * 365 * 3, 1097, true},  // years later
      {-24 * 1000, 97, false},
  };
  for (const auto& r : runs) {
    SCOPED_TRACE(r.hours);
    WallClock::Advance(hours{r.hours});
    Reopen();
    EXPECT_EQ(Data::TotalDays(), r.totalDays);
    EXPECT_EQ(PlayOneRun(), r.claims);
    EXPECT_EQ(Data::DateTimeStart(), firstStart);
    EXPECT_TRUE(DateText::Parse(DateText::Now()));
    EXPECT_TRUE(IsCountdown(Util::SecondsToTimeFormatBeforeNewDay())) << Util::SecondsToTimeFormatBeforeNewDay();
    EXPECT_TRUE(IsCountdown(Util::FormatTime(Data::TimeToRescueParty())));
    EXPECT_EQ(TimeUtils::GetActionDeltaTime("time_in_home_screen"), 0);
  }
  EXPECT_EQ(Data::DailyRewardCurrent(), 4);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(ClockJumpTest, ElapsedTimesGoNegativeWhenTheClockMovesBackAndRecoverAtTheNextStamp) {
  TimeUtils::SetActionTime("time_to_appear_inter");
  WallClock::Advance(std::chrono::seconds{-2 * 86400});
  Reopen();
  EXPECT_DOUBLE_EQ(TimeUtils::GetActionDeltaTime("time_to_appear_inter"), -2 * 86400.0);
  TimeUtils::SetActionTime("time_to_appear_inter");
  WallClock::Advance(std::chrono::seconds{31});
  EXPECT_DOUBLE_EQ(TimeUtils::GetActionDeltaTime("time_to_appear_inter"), 31.0);
}

TEST_F(ClockJumpTest, TheEventWeekItemOfTodayAcrossJumps) {
  SetLocalNow(2024, 3, 10, 12, 0, 0);
  Data::SetString(Constants::LAST_TIME_CLAIM_DAILY_EVENT, DateText::Now());
  const struct {
    int hours;
    StateClaimDailyEvent state;
  } rows[] = {
      {0, StateClaimDailyEvent::WAITING_CLAIM},   // claimed today
      {-24, StateClaimDailyEvent::WAITING_CLAIM}, // the day before
      {48, StateClaimDailyEvent::CAN_CLAIM},      // the next day
      {24 * 30, StateClaimDailyEvent::CAN_CLAIM}, // next month
      {24 * 400, StateClaimDailyEvent::CAN_CLAIM},
  };
  for (const auto& r : rows) {
    SetLocalNow(2024, 3, 10, 12, 0, 0);
    WallClock::Advance(hours{r.hours});
    EXPECT_EQ(Util::GetStateItemDaily(3, 3), r.state) << r.hours;
  }
}

TEST_F(ClockJumpTest, ADamagedStartWithAnAbsurdClaimDayIsRepairedToADateThatReads) {
  Data::SetDateTimeStart("garbage");
  Data::SetLastDayClaimedReward(INT_MAX);
  Data::StampFirstStart();
  EXPECT_EQ(Data::DateTimeStart(), "0001-01-01 12:00:00");
  EXPECT_GT(Data::TotalDays(), 700000);
}

}  // namespace
}  // namespace kb::test
