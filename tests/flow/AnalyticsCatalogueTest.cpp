// Every analytics event the built screens can send, checked in analytics.jsonl after a scripted
// playthrough of the real scenes (loading, home, game, the win, lose and rate popups, the
// collection book) with injected taps and the local ad network, first on the first ad back end,
// then, on a second start, on the second.
//
// Each row of kCatalogue is one event as the dashboards expect it: its name and every parameter,
// in order, with its type (text, integer or number) and its value. A value "*" accepts any value
// of that type; "#.##" accepts a duration as text with two decimals. A row passes when at least
// one line of the file matches it exactly (same parameters, same order, same types).
//
// Adding a screen's events: append its rows to kCatalogue and, when the playthrough does not yet
// reach the screen, add the presses that do to Play() (or to a step of its own after it). A row
// that no step reaches fails and lists the lines of that name that were sent.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "flow/GameController.h"
#include "kingdom/ItemCollection.h"
#include "platform/ads/HouseAdScreen.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/json/Json.h"
#include "platform/telemetry/AnalyticsClient.h"
#include "platform/telemetry/RemoteConfigClient.h"
#include "platform/ui/Button.h"
#include "services/MaxController.h"
#include "support/GameFixture.h"
#include "ui/Ads.h"
#include "ui/BackToHome.h"
#include "ui/GiftPopup.h"
#include "ui/LosePopup.h"
#include "ui/LuckyBar.h"
#include "ui/PopupController.h"
#include "ui/RatePopup.h"
#include "ui/WinPopup.h"

namespace kb {
namespace {

enum class Kind { Text, Integer, Number };
constexpr Kind T = Kind::Text, I = Kind::Integer, N = Kind::Number;

struct Param {
  const char* name;
  Kind kind;
  const char* value;
};

struct Row {
  const char* name;
  std::vector<Param> params;
};

// clang-format off
const std::vector<Row> kCatalogue = {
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
    // Presses in a level and its end popups; a win popup names the level after the one won.
    {"vex_select_content_in_game", {{"level_name", T, "level_2"}, {"screen_name", T, "win"}, {"content_id", T, "more_coin"}}},
    {"vex_select_content_in_game", {{"level_name", T, "level_3"}, {"screen_name", T, "win"}, {"content_id", T, "retry"}}},
    {"vex_select_content_in_game", {{"level_name", T, "level_3"}, {"screen_name", T, "win"}, {"content_id", T, "next_level"}}},
    {"vex_select_content_in_game", {{"level_name", T, "level_7"}, {"screen_name", T, "win"}, {"content_id", T, "home"}}},
    {"vex_select_content_in_game", {{"level_name", T, "level_2"}, {"screen_name", T, "lose"}, {"content_id", T, "retry"}}},
    {"vex_select_content_in_game", {{"level_name", T, "level_2"}, {"screen_name", T, "lose"}, {"content_id", T, "home"}}},
    {"vex_select_content_in_game", {{"level_name", T, "level_3"}, {"screen_name", T, "play"}, {"content_id", T, "home"}}},
    // Presses outside the levels.
    {"vex_select_content_out_game", {{"level_name", T, "level_1"}, {"screen_name", T, "home"}, {"content_id", T, "start"}}},
    {"vex_select_content_out_game", {{"level_name", T, "level_7"}, {"screen_name", T, "home"}, {"content_id", T, "book"}}},
    {"vex_select_content_out_game", {{"level_name", T, "level_7"}, {"screen_name", T, "book"}, {"content_id", T, "character_1"}}},
    // Economy.
    {"vex_earn_virtual_currency", {{"screen_name", T, "win"}, {"level_name", T, "level_3"}, {"earn_position", T, "next_level"}, {"value", T, "50"}}},
    {"vex_earn_virtual_currency", {{"screen_name", T, "win"}, {"level_name", T, "level_2"}, {"earn_position", T, "more_coin"}, {"value", I, "200"}}},
    {"vex_rate", {{"value", I, "4"}}},
    // The rewarded funnel of the win popup.
    {"vex_reward_click", {{"reward_id", T, "more_coin"}, {"screen_name", T, "win"}}},
    {"vex_reward_impression", {{"reward_id", T, "more_coin"}, {"screen_name", T, "win"}}},
    {"vex_reward_complete", {{"reward_id", T, "more_coin"}, {"screen_name", T, "win"}}},
    // Ad traffic, first back end.
    {"vex_ads_request", {{"ads_unit_id", T, "*"}, {"ads_type", T, "Banner"}}},
    {"vex_ads_request", {{"ads_unit_id", T, "*"}, {"ads_type", T, "Intern"}}},
    {"vex_ads_request", {{"ads_unit_id", T, "*"}, {"ads_type", T, "Reward"}}},
    {"vex_ads_request", {{"ads_unit_id", T, "*"}, {"ads_type", T, "App Open"}}},
    {"vex_load_ads", {{"ads_unit_id", T, "*"}, {"ads_type", T, "Intern"}, {"ads_status", T, "success"}}},
    {"vex_load_ads", {{"ads_unit_id", T, "*"}, {"ads_type", T, "Reward"}, {"ads_status", T, "success"}}},
    {"vex_load_ads", {{"ads_unit_id", T, "*"}, {"ads_type", T, "App Open"}, {"ads_status", T, "success"}}},
    {"vex_load_ads", {{"ads_unit_id", T, "*"}, {"ads_type", T, "Banner"}, {"ads_status", T, "error"}}},
    {"vex_ads_error_message", {{"ads_unit_id", T, "*"}, {"ads_type", T, "Banner"}, {"ads_error_message", T, "No fill"}, {"ads_error_code", I, "3"}}},
    {"vex_ads_impression", {{"ads_unit_id", T, "*"}, {"ads_type", T, "Reward"}}},
    {"vex_ads_impression", {{"ads_unit_id", T, "*"}, {"ads_type", T, "Intern"}}},
    {"vex_interstitial_impression", {{"ads_from", T, "next_level"}, {"ads_to", T, "Ingame"}}},
    {"vex_paid_ad_impression", {{"valuemicros", I, "1200"}, {"currency", T, "USD"}, {"precision", I, "*"}, {"adunitid", T, "*"}, {"network", T, "*"}}},
    // Ad traffic, second back end (the second start).
    {"vex_ads_request", {{"ads_key_id", T, "*"}, {"ads_type", T, "App Open"}}},
    {"vex_load_ads", {{"ads_key_id", T, "*"}, {"ads_type", T, "App Open"}, {"ads_status", T, "success"}}},
    {"vex_ads_impression", {{"ads_unit_id", T, "*"}, {"ads_type", T, "App Open"}}},
    {"vex_paid_ad_impression", {{"valuemicros", N, "0.0012"}, {"currency", T, "USD"}, {"precision", T, "*"}, {"adunitid", T, "*"}, {"network", T, "*"}}},
};
// clang-format on

// Digits, a point and exactly two digits ("12.50").
bool IsDuration(const std::string& text) {
  const size_t point = text.find('.');
  if (point == std::string::npos || point == 0 || text.size() != point + 3) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (i != point && (text[i] < '0' || text[i] > '9')) return false;
  return true;
}

bool Matches(const Param& p, const std::string& name, const Json& v) {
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

bool Matches(const Row& row, const Json& line) {
  if (line.GetString("name") != row.name) return false;
  const auto entries = line.Get("params").Entries();
  if (entries.size() != row.params.size()) return false;
  for (size_t i = 0; i < entries.size(); ++i)
    if (!Matches(row.params[i], entries[i].first, entries[i].second)) return false;
  return true;
}

std::string Describe(const Row& row) {
  std::string out = row.name;
  for (const Param& p : row.params)
    out += std::string(" ") + p.name + "=" + p.value + (p.kind == T ? "(text)" : p.kind == I ? "(integer)" : "(number)");
  return out;
}

class AnalyticsCatalogueTest : public test::GameFixture {
 protected:
  LocalAdNetwork& Network() { return engine->System<LocalAdNetwork>(); }
  void Fill() {
    AdNetworkConfig& c = Network().Config();
    c.fill = 1;
    c.latency = 0.1;
    c.initLatency = 0.1;
    c.rewardSeconds = 1;
  }
  HouseAdScreen* Ad() const { return engine->FindObjectOfType<HouseAdScreen>(); }
  bool CloseAd(float seconds = 5) {
    bool ready = StepUntil(
        [&] {
          HouseAdScreen* ad = Ad();
          return ad && ad->CloseButton() && ad->CloseButton()->GetNode()->ActiveInHierarchy() &&
                 ad->CloseButton()->IsInteractable();
        },
        static_cast<int>(seconds * 60));
    return ready && Press(HouseAdScreen::kCloseButtonName, Ad()->GetNode());
  }
  // Closes a full-screen ad if one opens soon (the interval may or may not have passed).
  void CloseAdIfShown() {
    if (StepUntil([&] { return Ad() != nullptr; }, 30)) {
      ASSERT_TRUE(CloseAd());
    }
  }
  template <class P>
  P* UntilTop(float seconds = 10) {
    StepUntil([&] { return TopIs<P>() != nullptr; }, static_cast<int>(seconds * 60));
    return TopIs<P>();
  }
  WinPopup* Win() {
    EXPECT_TRUE(PlayLevel());
    return UntilTop<WinPopup>();
  }
  LosePopup* Lose() {
    auto losing = LosingDrop();
    EXPECT_TRUE(losing);
    if (!losing) return nullptr;
    EXPECT_TRUE(PlayLevel({*losing}));
    return UntilTop<LosePopup>();
  }

  // The playthrough; each step names the rows it is there for.
  void Play() {
    Network().Config().failLoads = 1;  // the first load (the banner) fails: load error rows
    Network().Config().errorCode = 3;
    Network().Config().errorMessage = "No fill";
    Boot();
    ASSERT_TRUE(UntilScene("HomeScene"));
    ASSERT_TRUE(StepUntil([] { return Ads::IsLoadReward(); }, 600));
    StartFromHome();  // home start, level_1, tutorial begin, home -> play

    // Level 1 won; more coins with the pointer on x4 (the rewarded funnel, 200 coins).
    WinPopup* win = Win();
    ASSERT_TRUE(win);
    win->lucky->SetEnabled(false);
    win->lucky->SetPosition(0);
    Steps(1);
    ASSERT_TRUE(PressWhenShown(win, "AdsButton"));
    ASSERT_TRUE(StepUntil([&] { return Ad() != nullptr; }, 60));
    Seconds(1.2f);
    ASSERT_TRUE(CloseAd());
    ASSERT_TRUE(UntilPlayable());  // win -> play

    // Level 2 won and replayed, then lost twice: retry, then home.
    ASSERT_TRUE(win = Win());
    ASSERT_TRUE(PressWhenShown(win, "ReplayButton"));
    ASSERT_TRUE(UntilPlayable());
    LosePopup* lose = Lose();
    ASSERT_TRUE(lose);
    ASSERT_TRUE(PressWhenShown(lose, "RetryButton"));
    ASSERT_TRUE(UntilPlayable());  // lose -> play
    ASSERT_TRUE(lose = Lose());
    ASSERT_TRUE(PressWhenShown(lose, "HomeButton"));
    ASSERT_TRUE(UntilScene("HomeScene"));  // lose -> home, play shown

    // Level 2 won with continue (50 coins), then home from the game screen at level 3.
    Seconds(2);  // the loading overlay lifts
    StartFromHome();
    ASSERT_TRUE(win = Win());
    ASSERT_TRUE(PressWhenShown(win, "ContinueButton"));
    ASSERT_TRUE(UntilPlayable());
    ASSERT_TRUE(Press("HomeButton"));
    ASSERT_TRUE(PressWhenShown(TopIs<BackToHome>(), "YesButton"));  // leaving is asked first
    ASSERT_TRUE(UntilScene("HomeScene"));  // play -> home

    // Levels 3 to 6: from the fifth level's win continue brings an interstitial; the rate popup
    // takes the win popup's place once; home from the last win popup.
    Seconds(2);
    StartFromHome();
    for (int level = 3; level <= 6; ++level) {
      SCOPED_TRACE(level);
      ASSERT_TRUE(PlayLevel());
      StepUntil([&] { return Top() != nullptr; }, 600);
      if (RatePopup* rate = TopIs<RatePopup>()) {
        ASSERT_TRUE(PressWhenShown(rate, "Star4"));
        ASSERT_TRUE(PressIn(rate, "CloseButton"));
      }
      // The progress gift's popup opens over the win popup when it fills.
      if (GiftPopup* gift = UntilTop<GiftPopup>(0.5f)) {
        ASSERT_TRUE(PressWhenShown(gift, "ClaimButton"));
      }
      ASSERT_TRUE(win = UntilTop<WinPopup>());
      if (level == 6) break;
      ASSERT_TRUE(PressWhenShown(win, "ContinueButton"));
      if (level == 4) {
        ASSERT_TRUE(StepUntil([&] { return Ad() != nullptr; }, 60));
        ASSERT_TRUE(CloseAd());
      }
      ASSERT_TRUE(UntilPlayable());
    }
    ASSERT_TRUE(PressWhenShown(win, "HomeButton"));
    CloseAdIfShown();
    ASSERT_TRUE(UntilScene("HomeScene"));  // win -> home
    Seconds(1);

    // The collection book and one of its entries, revealed by the levels won.
    Seconds(2);
    ASSERT_TRUE(Press("CollectionButton"));
    ASSERT_TRUE(UntilScene("Collection"));
    Seconds(1);
    Node* entry = engine->FindNode("BookItem5");
    ASSERT_TRUE(entry && entry->GetComponent<ItemCollection>()->IsRevealed());
    ASSERT_TRUE(Press("BookItem5"));
    Seconds(1);
    ASSERT_TRUE(Press("CloseButton"));  // the entry's card
    Seconds(1);
    ASSERT_TRUE(Press("HomeButton"));
    ASSERT_TRUE(UntilScene("HomeScene"));  // book shown

    // A second start on the second back end, named by the settings the last run activated: its
    // app-open ad.
    std::ofstream(Dir().File(RemoteConfigClient::kActiveFileName)) << R"({"vex_mediation":"applovin"})";
    std::ofstream(Dir().File(RemoteConfigClient::kFileName)) << R"({"vex_mediation":"applovin"})";
    RestartGame();
    Fill();
    ASSERT_TRUE(StepUntil([&] {
      RemoteConfigClient::WaitIdle();
      return Ad() != nullptr;
    }, 900));
    ASSERT_TRUE(MaxController::Instance()->Started());
    ASSERT_TRUE(CloseAd());
    ASSERT_TRUE(UntilScene("HomeScene"));
  }

  std::vector<Json> Lines() const {
    std::vector<Json> out;
    std::ifstream in(AnalyticsClient::File());
    for (std::string line; std::getline(in, line);) out.push_back(Json::Parse(line));
    return out;
  }
};

TEST_F(AnalyticsCatalogueTest, EveryEventOfTheBuiltScreensGoesOutAsCatalogued) {
  Fill();
  Play();
  if (HasFatalFailure()) return;
  const std::vector<Json> lines = Lines();
  ASSERT_FALSE(lines.empty());
  for (const Row& row : kCatalogue) {
    bool found = false;
    for (const Json& line : lines) found = found || Matches(row, line);
    if (found) continue;
    std::string sent;
    for (const Json& line : lines)
      if (line.GetString("name") == row.name) sent += "\n  " + line.Get("params").Dump();
    ADD_FAILURE() << "not sent: " << Describe(row) << "\nsent with that name:" << (sent.empty() ? " none" : sent);
  }
  // Nothing goes out that the catalogue does not name.
  for (const Json& line : lines) {
    const std::string name = line.GetString("name");
    const bool named = std::any_of(kCatalogue.begin(), kCatalogue.end(), [&](const Row& r) { return name == r.name; });
    EXPECT_TRUE(named) << line.Dump();
  }
}

}  // namespace
}  // namespace kb
