#pragma once
// How one day of the daily-reward week shows: claimed, today's reward waiting, or not yet.
namespace kb {

enum class DailyRewardType { Claimed = 0, Current = 1, NotClaimed = 2 };

inline const char* DailyRewardTypeName(DailyRewardType t) {
  switch (t) {
    case DailyRewardType::Claimed: return "Claimed";
    case DailyRewardType::Current: return "Current";
    case DailyRewardType::NotClaimed: return "NotClaimed";
  }
  return "NotClaimed";
}

}  // namespace kb
