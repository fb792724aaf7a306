// The record's dates and time stamps across wall-clock jumps: any stored moment, stamp or day
// counter, any time zone, and the clock moved back and forward by up to years between reads.
// Nothing faults, what the game writes reads back, and a damaged first start is repaired so
// that the daily reward is not held back.
// Seeds: fuzz/seeds/record_text
// Runs: 20000
#include <fuzzer/FuzzedDataProvider.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>

#include "FuzzSupport.h"
#include "platform/core/WallClock.h"
#include "platform/storage/Preferences.h"
#include "record/Constants.h"
#include "record/Data.h"
#include "record/DateText.h"
#include "record/TimeUtils.h"
#include "record/Util.h"

using namespace kb;
using namespace std::chrono;

namespace {

// The clock stays between 1900 and 2200, where a device clock can be set.
constexpr int64_t kMinSeconds = -2208988800LL, kMaxSeconds = 7258118400LL;
constexpr int64_t kYear = 366LL * 86400;

void SetClock(int64_t micros) { WallClock::SetFixed(WallClock::TimePoint(duration_cast<system_clock::duration>(microseconds(micros)))); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::BeginInput();
  FuzzedDataProvider in(data, size);
  static const char* const zones[] = {"UTC0", "UTC-14", "UTC+12", "CET-1CEST,M3.5.0,M10.5.0/3",
                                      "AEST-10AEDT,M10.1.0,M4.1.0/3", "NZST-12NZDT,M9.5.0,M4.1.0/3"};
  setenv("TZ", in.PickValueInArray(zones), 1);
  tzset();
  if (!Preferences::IsOpen()) Preferences::OpenInMemory();
  Preferences::Store().DeleteAll();

  int64_t now = in.ConsumeIntegralInRange<int64_t>(kMinSeconds, kMaxSeconds) * 1000000 +
                in.ConsumeIntegralInRange<int64_t>(0, 999999);
  SetClock(now);
  Data::SetString(Constants::DATE_TIME_START, in.ConsumeRandomLengthString(24));
  Data::SetString(Constants::DATE_TIME_START_RESCUE_PARTY, in.ConsumeRandomLengthString(24));
  Data::SetString(Constants::LAST_TIME_CLAIM_DAILY_EVENT, in.ConsumeRandomLengthString(24));
  Data::SetInt(Constants::LASTDAY_CLAIMED_REWARD, in.ConsumeIntegral<int>());
  Data::SetString(Data::ActionTimeKey("stored"), in.ConsumeRandomLengthString(24));

  // The first start as the loading scene makes it: afterwards it reads, and when it had to be
  // repaired today's reward can be claimed.
  const bool damaged = !Data::DateTimeStart().empty() && !DateText::Parse(Data::DateTimeStart());
  Data::StampFirstStart();
  if (!DateText::Parse(Data::DateTimeStart()) || !DateText::Parse(Data::DateTimeStartRescueParty())) __builtin_trap();
  // (A claim day more than a thousand years on cannot be placed after any start a date can hold.)
  if (damaged && Data::LastDayClaimedReward() < 365000 && Data::LastDayClaimedReward() >= Data::TotalDays())
    __builtin_trap();

  while (in.remaining_bytes() > 0) {
    const int64_t jump = in.ConsumeIntegralInRange<int64_t>(-10 * kYear, 10 * kYear) * 1000000;
    now = std::clamp(now + jump, kMinSeconds * 1000000, kMaxSeconds * 1000000);
    SetClock(now);

    const std::string today = DateText::Now();
    auto back = DateText::Parse(today);
    if (!back || DateText::Format(*back) != today) __builtin_trap();
    (void)Data::TotalDays();
    (void)Util::FormatTime(Data::TimeToRescueParty());
    (void)Util::SecondsToTimeFormatBeforeNewDay();
    const int day = in.ConsumeIntegral<int>();
    (void)Util::GetStateItemDaily(day, in.ConsumeBool() ? day : in.ConsumeIntegral<int>());
    (void)TimeUtils::GetActionDeltaTime("stored");
    (void)TimeUtils::FormatDelta(TimeUtils::GetActionDeltaTime("stored"));
    TimeUtils::SetActionTime("fresh");
    if (TimeUtils::GetActionTime("fresh") != TimeUtils::GetCurrentTime()) __builtin_trap();
    if (in.ConsumeBool()) Data::SetString(Constants::LAST_TIME_CLAIM_DAILY_EVENT, today);
  }
  WallClock::Reset();
  return 0;
}
