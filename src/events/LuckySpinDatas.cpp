/*
 * Turns the stored text of the last spin into a countdown. StoreSpinMoment formats a moment into
 * the record, SpinMoment parses it back, and SecondsRemaining measures from it to the present.
 */
#include "events/LuckySpinDatas.h"

#include <algorithm>
#include <cmath>

#include "events/LuckySpinConstants.h"
#include "record/Data.h"
#include "record/DateText.h"

namespace kb {

std::string LuckySpinDatas::LuckySpinTimeStart() { return Data::GetString(LuckySpinConstants::LUCKY_SPIN_TIME_START); }

void LuckySpinDatas::SetLuckySpinTimeStart(const std::string& v) {
  Data::SetString(LuckySpinConstants::LUCKY_SPIN_TIME_START, v);
}

std::optional<LocalClock::TimePoint> LuckySpinDatas::SpinMoment() {
  return DateText::Parse(LuckySpinTimeStart(), LuckySpinConstants::LUCKY_SPIN_TIME_START);
}

void LuckySpinDatas::StoreSpinMoment(LocalClock::TimePoint t) { SetLuckySpinTimeStart(DateText::Format(t)); }

int LuckySpinDatas::SecondsRemaining(int cooldownSeconds) {
  const auto moment = SpinMoment();
  if (!moment) return 0;
  // The division gives fractional seconds, cut to whole ones before clamping. With a 600 second
  // cooldown, a spin 90.5 seconds ago leaves 509.5, so 509.
  const double left = (*moment + std::chrono::seconds(cooldownSeconds) - LocalClock::Now()) / std::chrono::duration<double>(1);
  return static_cast<int>(std::clamp(std::trunc(left), 0.0, static_cast<double>(cooldownSeconds)));
}

}  // namespace kb
