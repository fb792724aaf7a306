#pragma once
// Stored moments of the record ("DATE_TIME_START", the lucky spin, the event week) as text.
// One fixed form, "yyyy-MM-dd HH:mm:ss" in local time, whatever the device's language or
// region, so a text written by the game always reads back. The empty text means "not set".
#include <optional>
#include <string>
#include <string_view>

#include "record/LocalClock.h"

namespace kb {

class DateText {
 public:
  // Whole seconds; the fraction is dropped.
  static std::string Format(LocalClock::TimePoint t);
  // None for the empty text and for a text not in the form above (the latter with a log line
  // naming `what`, usually the key), so a damaged value reads as "not set".
  static std::optional<LocalClock::TimePoint> Parse(std::string_view text, std::string_view what = {});
  // The current local moment as date text.
  static std::string Now();
};

}  // namespace kb
