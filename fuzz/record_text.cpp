// The record's stored moment and time-stamp texts: any text reads without a fault, a text that
// reads is the one the game writes for that value, and every value written reads back.
// Seeds: fuzz/seeds/record_text
// Runs: 150000
#include <chrono>
#include <cmath>
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "record/DateText.h"
#include "record/TimeUtils.h"
#include "record/Util.h"

using namespace kb;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::BeginInput();
  const std::string_view text = fuzz::Text(data, size);

  if (auto moment = DateText::Parse(text, "fuzz")) {
    if (DateText::Format(*moment) != text) __builtin_trap();
  }

  const double number = TimeUtils::StringToDouble(text);
  if (!std::isfinite(number)) __builtin_trap();
  if (TimeUtils::StringToDouble(TimeUtils::DoubleToString(number)) != number) __builtin_trap();
  (void)TimeUtils::FormatDelta(number);
  (void)Util::FormatTime(TimeSpan(number));

  // The same bytes as a raw value: NaN, infinities and every other double.
  if (size >= sizeof(double)) {
    double raw = 0;
    std::memcpy(&raw, data, sizeof raw);
    const std::string written = TimeUtils::DoubleToString(raw);
    if (std::isfinite(raw) && TimeUtils::StringToDouble(written) != raw) __builtin_trap();
    (void)TimeUtils::FormatDelta(raw);
    (void)Util::FormatTime(TimeSpan(raw));

    // As a moment of years 1 to 9999, whose date text reads back to the same whole second.
    int64_t micros = 0;
    std::memcpy(&micros, data, sizeof micros);
    const auto first = LocalClock::Make(1, 1, 1), last = LocalClock::Make(9999, 12, 31, 23, 59, 59);
    const int64_t span = (last - first).count() + 1;
    const auto moment = first + std::chrono::microseconds(((micros % span) + span) % span);
    auto back = DateText::Parse(DateText::Format(moment));
    if (!back || *back != std::chrono::floor<std::chrono::seconds>(moment)) __builtin_trap();
  }
  return 0;
}
