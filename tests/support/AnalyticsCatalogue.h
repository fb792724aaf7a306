#pragma once
// The analytics catalogue as the dashboards expect it: every event the built screens send, one row
// per event with its name and every parameter, in order, with its type (text, integer or number)
// and its value. A value "*" accepts any value of that type; "#.##" accepts a duration as text
// with two decimals. A row matches a line of analytics.jsonl when the line has the same name and
// the same parameters in the same order with the same types and values.
//
// `reach` says whether the bot's 60-level run sends the event too (BotMatches: every value that
// does not depend on the run); Staged rows need what one run of the bot never has: a second start
// on the other ad back end, or a banner that loads in the run whose banner fails for the error
// rows. The scripted playthrough sends them (docs/analytics.md).
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace kb::test {

enum class Kind { Text, Integer, Number };
inline constexpr Kind T = Kind::Text, I = Kind::Integer, N = Kind::Number;

struct Param {
  const char* name;
  Kind kind;
  const char* value;
};

enum class Reach { Bot, Staged };
constexpr Reach Staged = Reach::Staged;

struct Row {
  const char* name;
  std::vector<Param> params;
  Reach reach = Reach::Bot;
};

// clang-format off
inline const std::vector<Row> kCatalogue = {
    // Level progress.
    {"vex_tutorial_begin", {}},
    {"vex_level_start", {{"level_name", T, "level_1"}}},
    {"vex_level_end", {{"level_name", T, "level_1"}, {"success", T, "true"}, {"time", T, "#.##"}}},
    {"vex_level_end", {{"level_name", T, "level_2"}, {"success", T, "false"}, {"time", T, "#.##"}}},
    {"vex_tutorial_complete", {}},
    // Screens.
    {"vex_loading_time", {{"from_screen", T, "app_open"}, {"to_screen", T, "home"}, {"time", T, "#.##"}}},
    {"vex_loading_time", {{"from_screen", T, "home"}, {"to_screen", T, "play"}, {"time", T, "#.##"}}},
    {"vex_loading_time", {{"from_screen", T, "win"}, {"to_screen", T, "play"}, {"time", T, "#.##"}}},
    {"vex_loading_time", {{"from_screen", T, "lose"}, {"to_screen", T, "play"}, {"time", T, "#.##"}}},
    {"vex_loading_time", {{"from_screen", T, "lose"}, {"to_screen", T, "home"}, {"time", T, "#.##"}}},
    {"vex_loading_time", {{"from_screen", T, "play"}, {"to_screen", T, "home"}, {"time", T, "#.##"}}},
    {"vex_loading_time", {{"from_screen", T, "win"}, {"to_screen", T, "home"}, {"time", T, "#.##"}}},
    {"vex_show_content", {{"screen_name", T, "home"}, {"time", T, "#.##"}}},
    {"vex_show_content", {{"screen_name", T, "play"}, {"time", T, "#.##"}}},
    {"vex_show_content", {{"screen_name", T, "book"}, {"time", T, "#.##"}}},
    {"vex_show_content", {{"screen_name", T, "win"}, {"time", T, "#.##"}}},
    {"vex_show_content", {{"screen_name", T, "lose"}, {"time", T, "#.##"}}},
    {"vex_show_content", {{"screen_name", T, "shop"}, {"time", T, "#.##"}}},
    // Presses in a level and its end popups; a win popup names the level after the one won.
    {"vex_select_content_in_game", {{"level_name", T, "level_2"}, {"screen_name", T, "win"}, {"content_id", T, "more_coin"}}},
    {"vex_select_content_in_game", {{"level_name", T, "level_3"}, {"screen_name", T, "win"}, {"content_id", T, "retry"}}},
    {"vex_select_content_in_game", {{"level_name", T, "level_3"}, {"screen_name", T, "win"}, {"content_id", T, "next_level"}}},
    {"vex_select_content_in_game", {{"level_name", T, "level_7"}, {"screen_name", T, "win"}, {"content_id", T, "home"}}},
    {"vex_select_content_in_game", {{"level_name", T, "level_2"}, {"screen_name", T, "lose"}, {"content_id", T, "retry"}}},
    {"vex_select_content_in_game", {{"level_name", T, "level_2"}, {"screen_name", T, "lose"}, {"content_id", T, "home"}}},
    {"vex_select_content_in_game", {{"level_name", T, "level_3"}, {"screen_name", T, "play"}, {"content_id", T, "home"}}},
    {"vex_select_content_in_game", {{"level_name", T, "level_7"}, {"screen_name", T, "play"}, {"content_id", T, "setting"}}},
    // Presses outside the levels.
    {"vex_select_content_out_game", {{"level_name", T, "level_1"}, {"screen_name", T, "home"}, {"content_id", T, "start"}}},
    {"vex_select_content_out_game", {{"level_name", T, "level_7"}, {"screen_name", T, "home"}, {"content_id", T, "book"}}},
    {"vex_select_content_out_game", {{"level_name", T, "level_7"}, {"screen_name", T, "book"}, {"content_id", T, "character_1"}}},
    {"vex_select_content_out_game", {{"level_name", T, "level_7"}, {"screen_name", T, "home"}, {"content_id", T, "shop"}}},
    {"vex_select_content_out_game", {{"level_name", T, "level_7"}, {"screen_name", T, "home"}, {"content_id", T, "setting"}}},
    {"vex_select_content_out_game", {{"level_name", T, "level_7"}, {"screen_name", T, "shop"}, {"content_id", T, "Samurai"}}},
    {"vex_select_content_out_game", {{"level_name", T, "level_7"}, {"screen_name", T, "home"}, {"content_id", T, "picky_bank"}}},
    {"vex_select_content_out_game", {{"level_name", T, "level_7"}, {"screen_name", T, "picky_bank"}, {"content_id", T, "open"}}},
    // Economy.
    {"vex_earn_virtual_currency", {{"screen_name", T, "win"}, {"level_name", T, "level_3"}, {"earn_position", T, "next_level"}, {"value", T, "50"}}},
    {"vex_earn_virtual_currency", {{"screen_name", T, "win"}, {"level_name", T, "level_2"}, {"earn_position", T, "more_coin"}, {"value", I, "200"}}},
    {"vex_earn_virtual_currency", {{"screen_name", T, "picky_bank"}, {"level_name", T, "null"}, {"earn_position", T, "open"}, {"value", T, "1000"}}},
    {"vex_spend_virtual_currency", {{"screen_name", T, "shop"}, {"spend_position", T, "Knight"}, {"value", I, "500"}}},
    {"vex_rate", {{"value", I, "4"}}},
    // The rewarded funnel of the win popup.
    {"vex_reward_click", {{"reward_id", T, "more_coin"}, {"screen_name", T, "win"}}},
    {"vex_reward_impression", {{"reward_id", T, "more_coin"}, {"screen_name", T, "win"}}},
    {"vex_reward_complete", {{"reward_id", T, "more_coin"}, {"screen_name", T, "win"}}},
    // The shop's rewarded unlock (no impression: the skins named for one are not in the shop).
    {"vex_reward_click", {{"reward_id", T, "Samurai"}, {"screen_name", T, "shop"}}},
    {"vex_reward_complete", {{"reward_id", T, "Samurai"}, {"screen_name", T, "shop"}}},
    // The piggy bank's: its impression spells the screen "picky_pank".
    {"vex_reward_click", {{"reward_id", T, "open"}, {"screen_name", T, "picky_bank"}}},
    {"vex_reward_impression", {{"reward_id", T, "open"}, {"screen_name", T, "picky_pank"}}},
    {"vex_reward_complete", {{"reward_id", T, "open"}, {"screen_name", T, "picky_bank"}}},
    // Ad traffic, first back end.
    {"vex_ads_request", {{"ads_unit_id", T, "*"}, {"ads_type", T, "Banner"}}},
    {"vex_ads_request", {{"ads_unit_id", T, "*"}, {"ads_type", T, "Intern"}}},
    {"vex_ads_request", {{"ads_unit_id", T, "*"}, {"ads_type", T, "Reward"}}},
    {"vex_ads_request", {{"ads_unit_id", T, "*"}, {"ads_type", T, "App Open"}}},
    {"vex_load_ads", {{"ads_unit_id", T, "*"}, {"ads_type", T, "Intern"}, {"ads_status", T, "success"}}},
    {"vex_load_ads", {{"ads_unit_id", T, "*"}, {"ads_type", T, "Reward"}, {"ads_status", T, "success"}}},
    {"vex_load_ads", {{"ads_unit_id", T, "*"}, {"ads_type", T, "App Open"}, {"ads_status", T, "success"}}},
    // A banner is asked for once a run: the bot's fails (for the two rows after), the second start's loads.
    {"vex_load_ads", {{"ads_unit_id", T, "*"}, {"ads_type", T, "Banner"}, {"ads_status", T, "success"}}, Staged},
    {"vex_load_ads", {{"ads_unit_id", T, "*"}, {"ads_type", T, "Banner"}, {"ads_status", T, "error"}}},
    {"vex_ads_error_message", {{"ads_unit_id", T, "*"}, {"ads_type", T, "Banner"}, {"ads_error_message", T, "No fill"}, {"ads_error_code", I, "3"}}},
    {"vex_ads_impression", {{"ads_unit_id", T, "*"}, {"ads_type", T, "Reward"}}},
    {"vex_ads_impression", {{"ads_unit_id", T, "*"}, {"ads_type", T, "Intern"}}},
    // One per interstitial origin tag raised when an interstitial opens (a press whose own
    // interstitial was held back leaves its tag for the next one).
    {"vex_interstitial_impression", {{"ads_from", T, "home_play"}, {"ads_to", T, "Home"}}},
    {"vex_interstitial_impression", {{"ads_from", T, "retry_lose"}, {"ads_to", T, "Ingame"}}},
    {"vex_interstitial_impression", {{"ads_from", T, "home_lose"}, {"ads_to", T, "Home"}}},
    {"vex_interstitial_impression", {{"ads_from", T, "next_level"}, {"ads_to", T, "Ingame"}}},
    {"vex_interstitial_impression", {{"ads_from", T, "retry_win"}, {"ads_to", T, "Ingame"}}},
    {"vex_interstitial_impression", {{"ads_from", T, "home_win"}, {"ads_to", T, "Home"}}},
    {"vex_paid_ad_impression", {{"valuemicros", I, "1200"}, {"currency", T, "USD"}, {"precision", I, "*"}, {"adunitid", T, "*"}, {"network", T, "*"}}},
    // Ad traffic, second back end (the second start).
    {"vex_ads_request", {{"ads_key_id", T, "*"}, {"ads_type", T, "App Open"}}, Staged},
    {"vex_load_ads", {{"ads_key_id", T, "*"}, {"ads_type", T, "App Open"}, {"ads_status", T, "success"}}, Staged},
    {"vex_ads_impression", {{"ads_unit_id", T, "*"}, {"ads_type", T, "App Open"}}, Staged},
    {"vex_paid_ad_impression", {{"valuemicros", N, "0.0012"}, {"currency", T, "USD"}, {"precision", T, "*"}, {"adunitid", T, "*"}, {"network", T, "*"}}, Staged},
};
// clang-format on

// Digits, a point and exactly two digits ("12.50").
inline bool IsDuration(const std::string& text) {
  const size_t point = text.find('.');
  if (point == std::string::npos || point == 0 || text.size() != point + 3) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (i != point && (text[i] < '0' || text[i] > '9')) return false;
  return true;
}

inline bool Matches(const Param& p, const std::string& name, const Json& v) {
  if (name != p.name) return false;
  const std::string want = p.value;
  switch (p.kind) {
    case Kind::Text:
      if (!v.IsString()) return false;
      if (want == "*") return true;
      if (want == "#.##") return IsDuration(v.AsString());
      return v.AsString() == want;
    case Kind::Integer:
      return v.IsInteger() && (want == "*" || v.AsInt64() == std::stoll(want));
    case Kind::Number:
      return v.IsNumber() && !v.IsInteger() && (want == "*" || v.AsDouble() == std::stod(want));
  }
  return false;
}

inline bool Matches(const Row& row, const Json& line) {
  if (line.GetString("name") != row.name) return false;
  const auto entries = line.Get("params").Entries();
  if (entries.size() != row.params.size()) return false;
  for (size_t i = 0; i < entries.size(); ++i)
    if (!Matches(row.params[i], entries[i].first, entries[i].second)) return false;
  return true;
}

inline std::string Describe(const Row& row) {
  std::string out = row.name;
  for (const Param& p : row.params)
    out += std::string(" ") + p.name + "=" + p.value + (p.kind == T ? "(text)" : p.kind == I ? "(integer)" : "(number)");
  return out;
}

// Whether a parameter's value belongs to one run rather than to the event: the level a press was
// made at (a "level_N" name; the piggy bank's "null" is the event's own) and an amount sent as an
// integer "value" (the more coins the lucky bar gave, a price, the stars chosen).
inline bool RunSpecific(const Param& p) {
  const std::string name = p.name, value = p.value;
  if (name == "level_name") return value.rfind("level_", 0) == 0;
  return name == "value" && p.kind == Kind::Integer;
}

// A line of the bot's run matches a row as Matches does, except that a run-specific value may be
// any value of its type ("level_" and digits for a level's name).
inline bool BotMatches(const Row& row, const Json& line) {
  if (line.GetString("name") != row.name) return false;
  const auto entries = line.Get("params").Entries();
  if (entries.size() != row.params.size()) return false;
  for (size_t i = 0; i < entries.size(); ++i) {
    const Param& p = row.params[i];
    if (!RunSpecific(p)) {
      if (!Matches(p, entries[i].first, entries[i].second)) return false;
      continue;
    }
    const Param any{p.name, p.kind, "*"};
    if (!Matches(any, entries[i].first, entries[i].second)) return false;
    if (p.kind == Kind::Text) {
      const std::string level = entries[i].second.AsString();
      if (level.size() <= 6 || level.find_first_not_of("0123456789", 6) != std::string::npos) return false;
    }
  }
  return true;
}

// The parameters of every line sent with the row's name, one line each, for a failure message.
inline std::string SentWithName(const Row& row, const std::vector<Json>& lines) {
  std::string sent;
  for (const Json& line : lines)
    if (line.GetString("name") == row.name) sent += "\n  " + line.Get("params").Dump();
  return sent.empty() ? " none" : sent;
}

}  // namespace kb::test
