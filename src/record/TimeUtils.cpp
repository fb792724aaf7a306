/*
 * Stamps moments as seconds, keeps them in the record as text and computes the time between them.
 * SetActionTime writes through SetDouble and GetActionDeltaTime reads back through GetDouble, both
 * using the same key from Data::ActionTimeKey. A stamp of 0 means "never stamped" throughout.
 */
#include "record/TimeUtils.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "platform/core/Log.h"
#include "record/Data.h"
#include "record/LocalClock.h"

namespace kb {

namespace {

// The whole text must be one finite number. "12.5s" fails because parsing stops before the end,
// and "inf" or "nan" is parsed but then refused by the isfinite test.
std::optional<double> Parse(std::string_view text) {
  double v = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

double TimeUtils::GetCurrentTime() {
  return std::chrono::duration<double>(LocalClock::Now().time_since_epoch()).count();
}

double TimeUtils::GetCurrentTimeInDays() { return GetCurrentTime() / 86400.0; }
double TimeUtils::GetCurrentTimeInMills() { return GetCurrentTime() * 1000.0; }

std::string TimeUtils::DoubleToString(double value) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  // to_chars writes no terminating zero, so the string's end has to come from r.ptr.
  return std::string(buf, r.ptr);
}

double TimeUtils::StringToDouble(std::string_view text) {
  if (text.empty()) return 0;
  return Parse(text).value_or(0);
}

void TimeUtils::SetDouble(const std::string& key, double value) { Data::SetString(key, DoubleToString(value)); }

double TimeUtils::GetDouble(const std::string& key, double defaultValue) {
  // The default is turned into text and parsed back, which returns the same double for a finite
  // value.
  const std::string text = Data::GetString(key, DoubleToString(defaultValue));
  if (text.empty()) return 0;
  if (auto v = Parse(text)) return *v;
  // The once-key includes the text, so a different bad value under the same key is told apart.
  Log::WarnOnce(Log::Join("time:", key, ":", text),
                Log::Join("Stored time \"", text, "\" of ", key, " is not a number; reading ", defaultValue));
  return defaultValue;
}

void TimeUtils::SetActionTime(const std::string& action) { SetActionTime(action, GetCurrentTime()); }
void TimeUtils::SetActionTime(const std::string& action, double time) { SetDouble(Data::ActionTimeKey(action), time); }
double TimeUtils::GetActionTime(const std::string& action) { return GetDouble(Data::ActionTimeKey(action), 0); }

double TimeUtils::GetActionDeltaTime(const std::string& action) {
  const double stamp = GetActionTime(action);
  // Without the test for 0, an unstamped action would report all the seconds since 1970. A stamp
  // of 1000 read at 1090 gives 90; if the clock was set back in between, the result is negative.
  return stamp == 0 ? 0 : GetCurrentTime() - stamp;
}

std::string TimeUtils::FormatDelta(double seconds) {
  char buf[400];  // room for the largest double in fixed notation
  auto r = std::to_chars(buf, buf + sizeof buf, seconds, std::chars_format::fixed, 2);
  return std::string(buf, r.ptr);
}

}  // namespace kb
