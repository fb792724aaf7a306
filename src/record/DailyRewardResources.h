#pragma once
// The daily reward's schedule: the coins of each day of the first weeks, the seven coin values
// that repeat once those weeks are used up, and the days that give a skin instead (the n-th
// listed day gives the n-th `Daily` skin of the hero catalogue). Whether today's reward waits is
// read from the record each time.
#include <memory>
#include <string>
#include <vector>

#include "record/LocalClock.h"

namespace kb {

class Json;
struct SkinData;
class SkinResources;

class DailyRewardResources {
 public:
  std::vector<int> DailyRewards;       // whole weeks, day index 0, 1, 2, ...
  std::vector<int> DailyRewardsLoop;   // seven values
  std::vector<int> DailyRewardsSkin;   // day indexes of DailyRewards

  static constexpr int kWeek = 7;

  // The catalogue "catalogues/DailyRewardResources.json", loaded on first use; never null.
  static std::shared_ptr<const DailyRewardResources> Instance();
  static void SetInstance(std::shared_ptr<const DailyRewardResources> rewards);
  static void ResetInstance();
  // A list that is not whole weeks is cut to whole weeks, a loop week that is not seven values
  // becomes the built-in one, and skin days outside the first weeks are dropped, each logged.
  static std::shared_ptr<DailyRewardResources> Load(const Json& root, const std::string& source);
  static std::shared_ptr<DailyRewardResources> LoadAsset(const std::string& relative);
  static constexpr const char* kAssetPath = "catalogues/DailyRewardResources.json";

  // Today's reward waits (the home badge of kind Daily).
  bool HasNoti() const { return IsClaimableToday(); }
  // LastDayClaimedReward < TotalDays. A last claim stored for a later day than today (the clock
  // was moved forward, claimed, and moved back) is taken as today's claim, so the reward opens
  // again on the next day as the clock reads it now, and never twice on one day.
  static bool IsClaimableToday();
  // Time until TotalDays moves on, which is when the next reward opens.
  static TimeSpan TimeToNextDay();

  // The coins of a day index: from the loop week once the first weeks are used up.
  bool IsLoopDay(int day) const;
  int CoinOfDay(int day) const;
  // The skin a day gives: none past the first weeks, on a coin day, when the catalogue has no
  // n-th Daily skin, or when the player owns that skin already (the day pays its coins then).
  const SkinData* SkinOfDay(int day, const SkinResources* hero) const;
};

}  // namespace kb
