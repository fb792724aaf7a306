/*
 * Loads the daily-reward schedule and answers questions about it by day index, counted from the
 * player's first start. Load repairs the lists in a fixed order: the first weeks are cut to whole
 * weeks before the skin days are checked against their length. The queries combine the schedule
 * with Data, which holds the first-start stamp, the last claimed day and the unlock flags. Asking
 * whether a reward waits can itself write to the record.
 */
#include "record/DailyRewardResources.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/json/Json.h"
#include "record/Constants.h"
#include "record/Data.h"
#include "record/DateText.h"
#include "record/SkinResources.h"

namespace kb {

namespace {

std::shared_ptr<const DailyRewardResources> g_instance;

const std::vector<int> kLoopWeek{100, 150, 200, 250, 300, 350, 500};

// Whole numbers of at least 0; anything else is logged and left out.
std::vector<int> ReadList(const Json& root, const char* field, const std::string& source) {
  std::vector<int> out;
  Json list = root.Get(field);
  if (!list.IsArray()) {
    Log::Error(source, ": \"", field, "\" must be a list of whole numbers");
    return out;
  }
  // Counts positions in the source list, so the log names the right entry even after earlier ones
  // were left out.
  size_t i = 0;
  for (const Json& v : list.Items()) {
    if (v.IsInteger() && v.AsInt(-1) >= 0)
      out.push_back(v.AsInt());
    else
      Log::Error(source, ": ", field, "[", i, "] = ", v.Dump(), " is no whole number of at least 0; left out");
    ++i;
  }
  return out;
}

}  // namespace

std::shared_ptr<const DailyRewardResources> DailyRewardResources::Instance() {
  if (!g_instance) g_instance = LoadAsset(kAssetPath);
  return g_instance;
}

void DailyRewardResources::SetInstance(std::shared_ptr<const DailyRewardResources> rewards) {
  g_instance = std::move(rewards);
}
void DailyRewardResources::ResetInstance() { g_instance.reset(); }

std::shared_ptr<DailyRewardResources> DailyRewardResources::Load(const Json& root, const std::string& source) {
  auto r = std::make_shared<DailyRewardResources>();
  if (!root.IsObject()) {
    Log::Error(source, ": not a daily-reward object; every day pays the loop week");
    r->DailyRewardsLoop = kLoopWeek;
    return r;
  }
  r->DailyRewards = ReadList(root, "DailyRewards", source);
  if (r->DailyRewards.size() % kWeek != 0) {
    // A week running past the end of the list would have days without a value.
    Log::Error(source, ": \"DailyRewards\" holds ", r->DailyRewards.size(), " days, not whole weeks; cut to ",
               r->DailyRewards.size() / kWeek * kWeek);
    r->DailyRewards.resize(r->DailyRewards.size() / kWeek * kWeek);
  }
  r->DailyRewardsLoop = ReadList(root, "DailyRewardsLoop", source);
  if (r->DailyRewardsLoop.size() != kWeek) {
    Log::Error(source, ": \"DailyRewardsLoop\" must hold 7 values, not ", r->DailyRewardsLoop.size(),
               "; using the built-in week");
    r->DailyRewardsLoop = kLoopWeek;
  }
  // The order is kept because the position picks the skin: with 6, 13 listed, day 13 gives the
  // second one. A repeated 6 would take a position that SkinOfDay never finds and push later days
  // one skin along.
  for (int day : ReadList(root, "DailyRewardsSkin", source)) {
    if (day >= static_cast<int>(r->DailyRewards.size()))
      Log::Error(source, ": skin day ", day, " lies past the first weeks; left out");
    else if (std::find(r->DailyRewardsSkin.begin(), r->DailyRewardsSkin.end(), day) != r->DailyRewardsSkin.end())
      Log::Error(source, ": skin day ", day, " is listed twice; left out");
    else
      r->DailyRewardsSkin.push_back(day);
  }
  return r;
}

std::shared_ptr<DailyRewardResources> DailyRewardResources::LoadAsset(const std::string& relative) {
  const std::string path = Paths::Asset(relative);
  std::string error;
  Json root = Json::ReadFile(path, &error);
  if (!error.empty() || path.empty()) {
    Log::Error("Daily-reward catalogue ", relative, " not loaded: ", path.empty() ? "no assets folder" : error);
    // A null value is no object, so Load takes its first branch: DailyRewards stays empty and
    // every day from 0 up is a loop day.
    return Load(Json(), relative);
  }
  return Load(root, path);
}

bool DailyRewardResources::IsClaimableToday() {
  const int today = Data::TotalDays();
  if (Data::LastDayClaimedReward() > today) {
    Log::Warn("The last daily reward was claimed on day ", Data::LastDayClaimedReward(), ", after today (day ", today,
              "): the clock went back; counted as claimed today");
    // With a last claim on day 12 and today read as day 10, the record becomes 10 and the answer
    // is false; on day 11 the test 10 < 11 opens the reward.
    Data::SetLastDayClaimedReward(today);
  }
  return Data::LastDayClaimedReward() < today;
}

TimeSpan DailyRewardResources::TimeToNextDay() {
  auto start = DateText::Parse(Data::DateTimeStart(), Constants::DATE_TIME_START);
  if (!start) return TimeSpan(0);
  // Whole days are added to the start stamp, as TotalDays counts them: 2.25 days after the start,
  // the next reward opens at start + 3 days, 18 hours away.
  const auto next = *start + std::chrono::days(Data::TotalDays() + 1);
  return std::chrono::duration_cast<TimeSpan>(next - LocalClock::Now());
}

bool DailyRewardResources::IsLoopDay(int day) const { return day >= static_cast<int>(DailyRewards.size()); }

int DailyRewardResources::CoinOfDay(int day) const {
  if (day < 0) return 0;
  if (!IsLoopDay(day)) return DailyRewards[static_cast<size_t>(day)];
  // The first weeks are whole weeks, so day % 7 keeps its place in the week: after 14 listed days,
  // day 17 takes slot 3, which is 250 in the built-in week. The second modulo keeps the index
  // inside a list of another length that was filled in directly.
  return DailyRewardsLoop.empty() ? 0 : DailyRewardsLoop[static_cast<size_t>(day % kWeek) % DailyRewardsLoop.size()];
}

const SkinData* DailyRewardResources::SkinOfDay(int day, const SkinResources* hero) const {
  if (!hero || IsLoopDay(day)) return nullptr;
  auto it = std::find(DailyRewardsSkin.begin(), DailyRewardsSkin.end(), day);
  if (it == DailyRewardsSkin.end()) return nullptr;
  const auto skins = hero->SkinsDailyReward();
  const auto n = static_cast<size_t>(it - DailyRewardsSkin.begin());
  if (n >= skins.size()) return nullptr;
  // Asking by id also leaves that id selected in Data for later calls made without one.
  return Data::IsUnlocked(skins[n]->Id) ? nullptr : skins[n];
}

}  // namespace kb
