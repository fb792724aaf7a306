/*
 * Converts local moments to the fixed 19-character date text and back. Format writes whole
 * seconds; Parse accepts a text only when its length, separators, digits and calendar values all
 * hold, so what it returns is a real date and time. A refused text gives an empty result and a log
 * line, not an error.
 */
#include "record/DateText.h"

#include <charconv>
#include <cstdio>

#include "platform/core/Log.h"

namespace kb {

using namespace std::chrono;

namespace {

// Reads exactly `width` digits at `pos`.
bool Digits(std::string_view text, size_t pos, size_t width, int& out) {
  if (pos + width > text.size()) return false;
  // from_chars would take a leading minus, so "-5" has to be refused before the conversion.
  for (size_t i = pos; i < pos + width; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  auto r = std::from_chars(text.data() + pos, text.data() + pos + width, out);
  return r.ec == std::errc();
}

}  // namespace

std::string DateText::Format(LocalClock::TimePoint t) {
  // floor rounds towards the past, so the time of day stays at or above zero even before 1970.
  auto day = floor<days>(t);
  year_month_day ymd{day};
  hh_mm_ss hms{floor<seconds>(t - day)};
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                static_cast<int>(hms.seconds().count()));
  return buf;
}

std::optional<LocalClock::TimePoint> DateText::Parse(std::string_view text, std::string_view what) {
  if (text.empty()) return std::nullopt;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  // The length test comes first because the rest of the chain indexes the text directly.
  bool ok = text.size() == 19 && Digits(text, 0, 4, y) && text[4] == '-' && Digits(text, 5, 2, mo) && text[7] == '-' &&
            Digits(text, 8, 2, d) && text[10] == ' ' && Digits(text, 11, 2, h) && text[13] == ':' &&
            Digits(text, 14, 2, mi) && text[16] == ':' && Digits(text, 17, 2, s);
  year_month_day ymd{year{y} / month{static_cast<unsigned>(mo)} / day{static_cast<unsigned>(d)}};
  // ymd.ok() refuses days the month lacks: 2021-02-30 has good digits but counts as not set.
  ok = ok && y >= 1 && ymd.ok() && h < 24 && mi < 60 && s < 60;
  if (!ok) {
    // Once per value: badges and countdowns read these dates every second.
    Log::WarnOnce(Log::Join("date:", what, ":", text),
                  Log::Join("Stored date \"", text, "\"", what.empty() ? "" : " of ", what,
                            " is not in the form yyyy-MM-dd HH:mm:ss; it counts as not set"));
    return std::nullopt;
  }
  return LocalClock::Make(y, static_cast<unsigned>(mo), static_cast<unsigned>(d), h, mi, s);
}

std::string DateText::Now() { return Format(LocalClock::Now()); }

}  // namespace kb
