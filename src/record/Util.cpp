/*
 * Implements the node clearing, the countdown to the end of the day and the claim state of a daily
 * item. The countdown passes from TimeBeforeNewDay through FormatTime, which picks between a
 * days-and-hours text and a clock text. Both the countdown and the claim state take the current
 * time from LocalClock, so they follow the same local day.
 */
#include "record/Util.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/Node.h"
#include "platform/device/NetworkReachability.h"
#include "platform/l10n/Localization.h"
#include "record/Constants.h"
#include "record/Data.h"
#include "record/DateText.h"

namespace kb {

using namespace std::chrono;

void Util::Clear(Node* node) {
  if (!node) return;
  // Testing before decrementing lets the unsigned index reach 0 without wrapping, and a node with
  // no children skips the loop.
  for (size_t i = node->ChildCount(); i-- > 0;) node->Child(i)->Destroy();
}

TimeSpan Util::TimeBeforeNewDay() {
  const LocalClock::TimePoint now = LocalClock::Now();
  const LocalClock::TimePoint endOfDay = LocalClock::StartOfDay(now) + hours{23} + minutes{59} + seconds{59};
  return endOfDay - now;
}

namespace {

std::string HoursMinutesSeconds(int64_t h, int64_t m, int64_t s) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(h), static_cast<long long>(m),
                static_cast<long long>(s));
  return buf;
}

}  // namespace

std::string Util::SecondsToTimeFormatBeforeNewDay() { return FormatTime(TimeBeforeNewDay()); }

std::string Util::FormatTime(TimeSpan span) {
  // Whole seconds, as a countdown shows them; a span already past is no time left.
  const double total = std::isfinite(span.count()) ? std::clamp(span.count(), 0.0, 1e15) : 0.0;
  // The clamp above keeps the value within int64_t, so this cast is well defined even for a huge
  // or non-finite span.
  const auto secs = static_cast<int64_t>(total);
  // 104400 seconds give 1 day and 29 % 24 = 5 hours; 18187 seconds give 0 days and "05:03:07".
  const int64_t days = secs / 86400, h = secs / 3600 % 24, m = secs / 60 % 60, s = secs % 60;
  // The units are words of the player's language ("1d 5h", "1j 5h"); the digits keep their place.
  if (days >= 1)
    return Localization::Term("CountdownDaysHours", {{"DAYS", std::to_string(days)}, {"HOURS", std::to_string(h)}});
  return HoursMinutesSeconds(h, m, s);
}

bool Util::NotInternet() { return !NetworkReachability::IsReachable(); }

StateClaimDailyEvent Util::GetStateItemDaily(int day, int currentDay) {
  if (currentDay < day) return StateClaimDailyEvent::WAITING_CLAIM;
  if (day < currentDay) return StateClaimDailyEvent::CLAIMED;
  // Only the current day's item depends on the last claim date. A stored text that doesn't parse
  // counts as no claim yet.
  const auto last = DateText::Parse(Data::lastTimeClaimDailyEvent(), Constants::LAST_TIME_CLAIM_DAILY_EVENT);
  if (!last) return StateClaimDailyEvent::CAN_CLAIM;
  // Calendar dates are compared, not elapsed hours: a claim late on 3 May makes the item wait for
  // the rest of that day and frees it just after midnight on 4 May.
  const year_month_day claimed = LocalClock::Date(*last);
  const year_month_day today = LocalClock::Date(LocalClock::Now());
  if (claimed.year() < today.year()) return StateClaimDailyEvent::CAN_CLAIM;
  if (claimed.month() < today.month()) return StateClaimDailyEvent::CAN_CLAIM;
  if (claimed.day() >= today.day()) return StateClaimDailyEvent::WAITING_CLAIM;
  return StateClaimDailyEvent::CAN_CLAIM;
}

}  // namespace kb
