#pragma once
// Keys of the lucky spin in the record.
namespace kb {

struct LuckySpinConstants {
  static constexpr const char* LUCKY_SPIN_TIME_START = "LUCKY_SPIN_TIME_START";
  static constexpr const char* CLICK_LUCKY_SPIN = "CLICK_LUCKY_SPIN";
  static constexpr const char* CLICK_FREE_LUCKY_SPIN = "CLICK_FREE_LUCKY_SPIN";
  static constexpr int kCooldownSeconds = 10 * 60;
};

}  // namespace kb
