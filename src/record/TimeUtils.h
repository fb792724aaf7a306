#pragma once
// Elapsed wall-clock time between named moments ("actions") that may lie in different scenes or
// runs: SetActionTime stamps an action, GetActionDeltaTime is the time since. A time value is
// seconds since 1970-01-01 00:00:00 of the local wall clock, stored under action + "_time" as the
// shortest decimal text that reads back to the same double ("." as decimal point, always).
#include <string>
#include <string_view>

namespace kb {

class TimeUtils {
 public:
  static double GetCurrentTime();
  static double GetCurrentTimeInDays();
  static double GetCurrentTimeInMills();

  static std::string DoubleToString(double value);
  // 0 for the empty text and for a text that is not a number.
  static double StringToDouble(std::string_view text);

  static void SetDouble(const std::string& key, double value);
  static double GetDouble(const std::string& key) { return GetDouble(key, 0); }
  // The empty text reads 0; a text that is not a number reads defaultValue (with a log line).
  static double GetDouble(const std::string& key, double defaultValue);

  static void SetActionTime(const std::string& action);
  static void SetActionTime(const std::string& action, double time);
  static double GetActionTime(const std::string& action);
  // Seconds since the action's stamp; 0 for an action never stamped.
  static double GetActionDeltaTime(const std::string& action);
  // A delta as analytics report it: two decimals ("3.14").
  static std::string FormatDelta(double seconds);
};

}  // namespace kb
