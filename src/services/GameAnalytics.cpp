/*
 * Builds named analytics events and passes them through Send, which hands each to AnalyticsClient
 * and keeps a copy in g_sent. The two level functions group smaller senders in a fixed order, and
 * the loading-time functions first pick a stamp from UtilsMain::lastScreen. Durations, level names
 * and source screens are read at the moment of sending, so callers have to send before they change
 * the level or lastScreen. Two functions turn the UtilsMain ad tags into events, and only the
 * interstitial one lowers them.
 */
#include "services/GameAnalytics.h"

#include "record/Data.h"
#include "record/TimeUtils.h"
#include "record/UtilsMain.h"

namespace kb {

namespace {

using P = AnalyticsParameter;

std::vector<GameAnalytics::Event> g_sent;
constexpr size_t kKeptEvents = 512;  // a long bot run must not grow this without bound

void Send(const std::string& name, const std::vector<AnalyticsParameter>& params = {}) {
  AnalyticsClient::LogEvent(name, params);
  // At 512 kept events the oldest 256 are erased, so the list holds 257 after the push. Dropping
  // half at once limits the costly shift of the remaining elements to one send in 256.
  if (g_sent.size() >= kKeptEvents) g_sent.erase(g_sent.begin(), g_sent.begin() + kKeptEvents / 2);
  g_sent.push_back({name, params});
}

}  // namespace

std::string GameAnalytics::TimeInScreen(const std::string& screen) { return "time_in_" + screen + "_screen"; }

// A counter of 0 reads "level_1". Widening to 64 bits before adding 1 keeps the sum from
// overflowing at the top of a 32-bit counter.
std::string GameAnalytics::LevelName() { return "level_" + std::to_string(static_cast<int64_t>(Data::CurrentLevel()) + 1); }

std::string GameAnalytics::Elapsed(const std::string& stamp) {
  return TimeUtils::FormatDelta(TimeUtils::GetActionDeltaTime(stamp));
}

void GameAnalytics::OnLevelInstalled() {
  if (Data::CurrentLevel() == 0) TutorialBegin();
  // Restarts the clock that LevelEnd reports as "time"; without it a replayed level would also
  // count the earlier attempt.
  TimeUtils::SetActionTime(kTimeToPlayALevel);
  LevelStart();
  // Relies on lastScreen still naming the screen the player left: if it already said "play", no
  // stamp would match and no event would go out.
  LoadingTimeToPlay();
}

void GameAnalytics::OnLevelEnded(bool success) {
  // Must run while CurrentLevel is still the level just ended. Advancing from 0 to 1 first would
  // lose the tutorial event and put the wrong name in "vex_level_end".
  if (success && Data::CurrentLevel() == 0) TutorialComplete();
  LevelEnd(success);
}

void GameAnalytics::TutorialBegin() { Send("vex_tutorial_begin"); }
void GameAnalytics::LevelStart() { Send("vex_level_start", {P("level_name", LevelName())}); }

void GameAnalytics::LevelEnd(bool success) {
  Send("vex_level_end",
       {P("level_name", LevelName()), P("success", success ? "true" : "false"), P("time", Elapsed(kTimeToPlayALevel))});
}

void GameAnalytics::TutorialComplete() { Send("vex_tutorial_complete"); }

void GameAnalytics::LoadingTimeToHome() {
  const std::string& from = UtilsMain::lastScreen;
  const char* stamp = from == "app_open" ? kTimeLoadingToHome
                      : from == "play"   ? kTimePlayToHome
                      : from == "win"    ? kTimeWinToHome
                      : from == "lose"   ? kTimeLoseToHome
                                         : nullptr;
  // The check also protects the call, since LoadingTime takes a std::string and building one from
  // a null pointer is undefined. With lastScreen "win", the event carries "win", "home" and the
  // time since kTimeWinToHome.
  if (stamp) LoadingTime(from, "home", stamp);
}

void GameAnalytics::LoadingTimeToPlay() {
  const std::string& from = UtilsMain::lastScreen;
  const char* stamp = from == "home"  ? kTimeHomeToPlay
                      : from == "win" ? kTimeWinToPlay
                      : from == "lose" ? kTimeLoseToPlay
                                       : nullptr;
  if (stamp) LoadingTime(from, "play", stamp);
}

void GameAnalytics::LoadingTime(const std::string& fromScreen, const std::string& toScreen, const std::string& stamp) {
  Send("vex_loading_time", {P("from_screen", fromScreen), P("to_screen", toScreen), P("time", Elapsed(stamp))});
}

void GameAnalytics::ShowContent(const std::string& screen) {
  // The stamp's name is built from the reported screen, so "shop" reads "time_in_shop_screen";
  // that exact name has to be stamped when the screen opens.
  Send("vex_show_content", {P("screen_name", screen), P("time", Elapsed(TimeInScreen(screen)))});
}

void GameAnalytics::SelectContentInGame(const std::string& screen, const std::string& contentId) {
  Send("vex_select_content_in_game", {P("level_name", LevelName()), P("screen_name", screen), P("content_id", contentId)});
}

void GameAnalytics::SelectContentOutGame(const std::string& screen, const std::string& contentId) {
  Send("vex_select_content_out_game", {P("level_name", LevelName()), P("screen_name", screen), P("content_id", contentId)});
}

void GameAnalytics::EarnNextLevelCoins() {
  // The fixed amounts go out as text while EarnMoreCoins passes a number, so Event::Text("value")
  // gives "50" here but an empty string there.
  Send("vex_earn_virtual_currency",
       {P("screen_name", "win"), P("level_name", LevelName()), P("earn_position", "next_level"), P("value", "50")});
}

void GameAnalytics::EarnMoreCoins(int64_t amount) {
  Send("vex_earn_virtual_currency",
       {P("screen_name", "win"), P("level_name", LevelName()), P("earn_position", "more_coin"), P("value", amount)});
}

void GameAnalytics::EarnPiggyBank() {
  Send("vex_earn_virtual_currency",
       {P("screen_name", "picky_bank"), P("level_name", "null"), P("earn_position", "open"), P("value", "1000")});
}

void GameAnalytics::SpendVirtualCurrency(const std::string& skinName, int64_t price) {
  Send("vex_spend_virtual_currency", {P("screen_name", "shop"), P("spend_position", skinName), P("value", price)});
}

void GameAnalytics::Rate(int64_t stars) { Send("vex_rate", {P("value", stars)}); }

void GameAnalytics::RewardClick(const std::string& rewardId, const std::string& screen) {
  Send("vex_reward_click", {P("reward_id", rewardId), P("screen_name", screen)});
}

void GameAnalytics::RewardImpression(const std::string& rewardId, const std::string& screen) {
  Send("vex_reward_impression", {P("reward_id", rewardId), P("screen_name", screen)});
}

void GameAnalytics::RewardComplete(const std::string& rewardId, const std::string& screen) {
  Send("vex_reward_complete", {P("reward_id", rewardId), P("screen_name", screen)});
}

void GameAnalytics::RewardImpressionsForRaisedTags() {
  struct Tag {
    bool* raised;
    const char* id;
    const char* screen;
  };
  // The piggy bank's impression has always been sent with the screen "picky_pank"; kept for the reports.
  const Tag tags[] = {
      {&UtilsMain::isShowRewardOpen, "open", "picky_pank"},    {&UtilsMain::isShowRewardSkin2, "skin_2", "shop"},
      {&UtilsMain::isShowRewardSkin4, "skin_4", "shop"},       {&UtilsMain::isShowRewardSkin7, "skin_7", "shop"},
      {&UtilsMain::isShowRewardSkin8, "skin_8", "shop"},       {&UtilsMain::isShowRewardSkin12, "skin_12", "shop"},
      {&UtilsMain::isShowRewardMoreCoin, "more_coin", "win"},
  };
  // The tags are only read, so a second call while they are still raised sends the same
  // impressions again; AdPacing::LowerRewardTags lowers them.
  for (const Tag& t : tags)
    if (*t.raised) RewardImpression(t.id, t.screen);
}

void GameAnalytics::AdsRequest(const std::string& unitId, const std::string& adsType, const char* unitParam) {
  // unitParam becomes the parameter's key, not its value.
  Send("vex_ads_request", {P(unitParam, unitId), P("ads_type", adsType)});
}

void GameAnalytics::LoadAds(const std::string& unitId, const std::string& adsType, bool success, const char* unitParam) {
  Send("vex_load_ads", {P(unitParam, unitId), P("ads_type", adsType), P("ads_status", success ? "success" : "error")});
}

void GameAnalytics::AdsErrorMessage(const std::string& unitId, const std::string& adsType, const std::string& message,
                                    int64_t code) {
  Send("vex_ads_error_message", {P("ads_unit_id", unitId), P("ads_type", adsType), P("ads_error_message", message),
                                 P("ads_error_code", code)});
}

void GameAnalytics::AdsImpression(const std::string& unitId, const std::string& adsType) {
  Send("vex_ads_impression", {P("ads_unit_id", unitId), P("ads_type", adsType)});
}

void GameAnalytics::PaidAdImpression(int64_t valueMicros, const std::string& currency, int64_t precision,
                                     const std::string& adUnitId, const std::string& network) {
  Send("vex_paid_ad_impression", {P("valuemicros", valueMicros), P("currency", currency), P("precision", precision),
                                  P("adunitid", adUnitId), P("network", network)});
}

void GameAnalytics::PaidAdImpression(double valueUsd, const std::string& precision, const std::string& placement,
                                     const std::string& network) {
  Send("vex_paid_ad_impression", {P("valuemicros", valueUsd), P("currency", "USD"), P("precision", precision),
                                  P("adunitid", placement), P("network", network)});
}

void GameAnalytics::InterstitialImpressionsForRaisedTags() {
  struct Tag {
    bool* raised;
    const char* from;
    const char* to;
  };
  const Tag tags[] = {
      {&UtilsMain::isShowInternHomePlay, "home_play", "Home"},   {&UtilsMain::isShowInternRetryLose, "retry_lose", "Ingame"},
      {&UtilsMain::isShowInternHomeLose, "home_lose", "Home"},   {&UtilsMain::isShowInternNextLevel, "next_level", "Ingame"},
      {&UtilsMain::isShowInternRetryWin, "retry_win", "Ingame"}, {&UtilsMain::isShowInternHomeWin, "home_win", "Home"},
  };
  for (const Tag& t : tags) {
    // A raised tag is cleared before its event goes out, so one showing is counted once. With
    // home_play and home_win both raised, two events follow in table order and a second call sends
    // none.
    if (!*t.raised) continue;
    *t.raised = false;
    Send("vex_interstitial_impression", {P("ads_from", t.from), P("ads_to", t.to)});
  }
}

std::string GameAnalytics::Event::Text(const std::string& param) const {
  // A matching parameter that holds a number does not end the search; the result stays empty
  // unless a later one of that name holds text.
  for (const auto& p : params)
    if (p.name == param)
      if (const auto* s = std::get_if<std::string>(&p.value)) return *s;
  return {};
}

// Returns the live list: the next Send may move or erase its elements, so copy an event before
// sending more.
const std::vector<GameAnalytics::Event>& GameAnalytics::Sent() { return g_sent; }

void GameAnalytics::ResetSent() { g_sent.clear(); }

}  // namespace kb
