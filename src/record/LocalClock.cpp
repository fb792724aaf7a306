/*
 * Turns wall-clock moments into the player's local time and builds local moments from date parts.
 * Now goes through FromSystem, which splits the moment with LocalTime and puts it together again
 * with Make.
 */
#include "record/LocalClock.h"

#include <ctime>

#include "platform/core/LocalTime.h"

namespace kb {

using namespace std::chrono;

LocalClock::TimePoint LocalClock::Now() { return FromSystem(WallClock::Now()); }

LocalClock::TimePoint LocalClock::FromSystem(WallClock::TimePoint t) {
  auto whole = floor<seconds>(t);
  // A tm holds whole seconds only, so the fraction is set aside here and added back after Make.
  auto fraction = duration_cast<microseconds>(t - whole);
  std::time_t secs = system_clock::to_time_t(time_point_cast<system_clock::duration>(whole));
  std::tm tm{};
  // When the split fails, the system count is taken as local time with no zone offset.
  if (!LocalTime::Split(secs, &tm)) return TimePoint(duration_cast<microseconds>(t.time_since_epoch()));
  return Make(tm.tm_year + 1900, static_cast<unsigned>(tm.tm_mon + 1), static_cast<unsigned>(tm.tm_mday), tm.tm_hour,
              tm.tm_min, tm.tm_sec) +
         fraction;
}

LocalClock::TimePoint LocalClock::StartOfDay(TimePoint t) { return floor<days>(t); }

year_month_day LocalClock::Date(TimePoint t) { return year_month_day{floor<days>(t)}; }

LocalClock::TimePoint LocalClock::Make(int year, unsigned month, unsigned day, int hour, int minute, int second) {
  local_days d{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
  // Adding durations lets large parts carry: hour 24 gives the next midnight.
  return TimePoint(d) + hours{hour} + minutes{minute} + seconds{second};
}

}  // namespace kb
