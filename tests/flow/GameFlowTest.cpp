#include <sqlite3.h>

#include <cstdio>
#include <sstream>

#include "flow/AutoPlayer.h"
#include "flow/DataBridge.h"
#include "flow/GameController.h"
#include "flow/HomeController.h"
#include "flow/LoadingController.h"
#include "hero/Player.h"
#include "level/LevelRoot.h"
#include "platform/render/Camera.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Label.h"
#include "record/Constants.h"
#include "record/PrefManager.h"
#include "services/RemoteConfigController.h"
#include "support/GameFixture.h"
#include "ui/Ads.h"
#include "ui/Analytics.h"
#include "ui/BackToHome.h"
#include "ui/LuckyBar.h"
#include "ui/LosePopup.h"
#include "ui/PopupController.h"
#include "ui/RatePopup.h"
#include "ui/WinPopup.h"

namespace kb {
namespace {

class GameFlowTest : public test::GameFixture {};

TEST_F(GameFlowTest, FirstRunFromLoadingThroughHomeToAWonLevelAndOnToTheNext) {
  Boot();
  Seconds(5.9f);
  EXPECT_EQ(engine->ActiveSceneName(), "LoadingScene");
  ASSERT_TRUE(UntilScene("HomeScene", 2));
  // The very first start shows no app-open ad.
  EXPECT_EQ(Ads::Requests().openAds, 0);
  EXPECT_TRUE(PrefManager::GetBool("first_to_play"));

  StartFromHome();
  EXPECT_EQ(InstalledFile(), "Level1.json");
  EXPECT_TRUE(Analytics::WasSent("vex_level_start"));
  ASSERT_TRUE(PlayLevel());
  EXPECT_EQ(Game()->GameState(), EGameState::Win);
  ASSERT_TRUE(StepUntil([&] { return TopIs<WinPopup>() != nullptr; }, 300));
  EXPECT_EQ(Data::CurrentLevel(), 1);
  EXPECT_EQ(Data::MaxLevel(), 1);
  EXPECT_EQ(Data::CountPlayLevel(), 1);
  EXPECT_EQ(Data::CoinPiggyBank(), 50);
  EXPECT_EQ(Data::CoinTotal(), 0);

  // Continue appears after three seconds, pays 50 coins and loads the next level.
  WinPopup* win = TopIs<WinPopup>();
  EXPECT_FALSE(win->nextButton->ActiveSelf());
  const float pointer = win->lucky->Position();
  Steps(3);
  EXPECT_NE(win->lucky->Position(), pointer);
  ASSERT_TRUE(PressWhenShown(win, "ContinueButton"));
  EXPECT_FALSE(PressIn(win, "ContinueButton") && Data::CoinTotal() > 50);  // a second press pays nothing more
  ASSERT_TRUE(UntilPlayable());
  EXPECT_EQ(Data::CoinTotal(), 50);
  EXPECT_EQ(InstalledFile(), "Level2.json");
  EXPECT_EQ(Top(), nullptr);
}

// The main file alone, without what its journal still holds.
int StoredInMainFile(const std::string& path, const char* key) {
  sqlite3* db = nullptr;
  int value = -1;
  if (sqlite3_open_v2(("file:" + path + "?immutable=1").c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                      nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT int_value FROM prefs WHERE key = ?1", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
    if (sqlite3_step(st) == SQLITE_ROW) value = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return value;
}

TEST_F(GameFlowTest, AWonLevelReachesTheStoreFileItselfAtTheLevelsEnd) {
  Boot();
  ASSERT_TRUE(UntilScene("HomeScene", 8));
  StartFromHome();
  ASSERT_TRUE(PlayLevel());
  ASSERT_TRUE(StepUntil([&] { return TopIs<WinPopup>() != nullptr; }, 300));
  EXPECT_EQ(StoredInMainFile(Dir().File(Preferences::kFileName), Constants::CURRENT_LEVEL), 1);
}

TEST_F(GameFlowTest, ALostLevelOffersRetryWhichReplaysTheSameLevel) {
  Data::SetCurrentLevel(1);
  Boot();
  StartFromHome();
  auto losing = LosingDrop();
  ASSERT_TRUE(losing);
  ASSERT_TRUE(PlayLevel({*losing}));
  EXPECT_EQ(Game()->GameState(), EGameState::Lose);
  ASSERT_TRUE(StepUntil([&] { return TopIs<LosePopup>() != nullptr; }, 600));
  EXPECT_EQ(Data::CurrentLevel(), 1);
  const int starts = LevelStarts();
  ASSERT_TRUE(PressWhenShown(TopIs<LosePopup>(), "RetryButton"));
  ASSERT_TRUE(UntilPlayable());
  EXPECT_EQ(LevelStarts(), starts + 1);
  EXPECT_EQ(InstalledFile(), "Level2.json");
  EXPECT_EQ(Data::CurrentLevel(), 1);
  EXPECT_EQ(Top(), nullptr);
}

// The end popups' home press is one press: one report of it, one interstitial asked for, and the
// home screen counts its loading time from that popup.
TEST_F(GameFlowTest, AnEndPopupsHomePressIsReportedOnceAndHomeTimesItFromThatPopup) {
  for (bool won : {true, false}) {
    SCOPED_TRACE(won ? "win" : "lose");
    if (!won) RestartGame(); else Boot();
    StartFromHome();
    std::optional<PuzzleDrop> losing;
    if (!won) {
      losing = LosingDrop();
      ASSERT_TRUE(losing);
    }
    ASSERT_TRUE(won ? PlayLevel() : PlayLevel({*losing}));
    Popup* popup = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (popup = won ? static_cast<Popup*>(TopIs<WinPopup>()) : TopIs<LosePopup>()) != nullptr; }, 600));
    const size_t before = Analytics::Sent().size();
    const int interstitials = Ads::Requests().intern;
    ASSERT_TRUE(PressWhenShown(popup, "HomeButton"));
    ASSERT_TRUE(UntilScene("HomeScene"));
    Seconds(1);
    std::vector<Analytics::Event> selects, loadings;
    for (size_t i = before; i < Analytics::Sent().size(); ++i) {
      const Analytics::Event& e = Analytics::Sent()[i];
      if (e.name == "vex_select_content_in_game") selects.push_back(e);
      if (e.name == "vex_loading_time") loadings.push_back(e);
    }
    ASSERT_EQ(selects.size(), 1u);
    EXPECT_EQ(selects[0].Text("screen_name"), won ? "win" : "lose");
    EXPECT_EQ(selects[0].Text("content_id"), "home");
    EXPECT_EQ(Ads::Requests().intern, interstitials + 1);
    ASSERT_EQ(loadings.size(), 1u);
    EXPECT_EQ(loadings[0].Text("from_screen"), won ? "win" : "lose");
    EXPECT_EQ(loadings[0].Text("to_screen"), "home");
  }
}

TEST_F(GameFlowTest, TheRatePopupTakesTheWinPopupsPlaceAtTheRateLevel) {
  Boot();
  StartFromHome();
  ASSERT_TRUE(RemoteConfigController::Instance()->IsGetRemoteComplete());
  EXPECT_EQ(UtilsMain::vexLevelRate, 5);
  UtilsMain::vexLevelRate = 1;  // as a remote setting may say
  ASSERT_TRUE(PlayLevel());
  ASSERT_TRUE(StepUntil([&] { return Top() != nullptr; }, 300));
  ASSERT_TRUE(TopIs<RatePopup>());
  auto* rate = TopIs<RatePopup>();
  ASSERT_TRUE(PressWhenShown(rate, "Star4"));
  EXPECT_EQ(rate->numRate, 4);
  ASSERT_TRUE(PressIn(rate, "CloseButton"));
  EXPECT_TRUE(TopIs<WinPopup>());
  EXPECT_TRUE(Analytics::WasSent("vex_rate"));
}

// The boss approach draws the camera back; the next level is framed as every other one again.
TEST_F(GameFlowTest, TheLevelAfterABossLevelHasTheCameraAtItsUsualSize) {
  Data::SetCurrentLevel(4);  // level 5, the first boss
  Data::SetMaxLevel(4);
  Boot();
  StartFromHome();
  UtilsMain::vexLevelRate = 0;  // no rate popup in the way
  Camera* camera = Game()->mainCamera.Get();
  ASSERT_TRUE(camera);
  const float usual = camera->OrthographicSize();
  ASSERT_TRUE(PlayLevel());
  ASSERT_TRUE(StepUntil([&] { return TopIs<WinPopup>() != nullptr; }, 600));
  EXPECT_GT(camera->OrthographicSize(), usual) << "the boss approach no longer draws back";
  ASSERT_TRUE(PressWhenShown(TopIs<WinPopup>(), "ContinueButton"));
  ASSERT_TRUE(UntilPlayable());
  EXPECT_EQ(Data::CurrentLevel(), 5);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), usual);
}

TEST_F(GameFlowTest, WinningTheSixtiethLevelWrapsToTheFirstAndReplayStepsBack) {
  Data::SetCurrentLevel(59);
  Data::SetMaxLevel(59);
  Boot();
  StartFromHome();
  EXPECT_EQ(InstalledFile(), "Level60.json");
  ASSERT_TRUE(PlayLevel());
  ASSERT_TRUE(StepUntil([&] { return TopIs<WinPopup>() != nullptr; }, 300));
  EXPECT_EQ(Data::CurrentLevel(), 0);
  EXPECT_EQ(Data::MaxLevel(), 59);
  const std::string played = InstalledFile();

  ASSERT_TRUE(PressWhenShown(TopIs<WinPopup>(), "ReplayButton"));
  ASSERT_TRUE(UntilPlayable());
  EXPECT_EQ(Data::CurrentLevel(), 59);
  EXPECT_EQ(InstalledFile(), played);
}

TEST_F(GameFlowTest, EachNavigationRunsOnceWhenTheWatchedMarkAlsoArrives) {
  Boot();
  StartFromHome();
  ASSERT_TRUE(PlayLevel());
  ASSERT_TRUE(StepUntil([&] { return TopIs<WinPopup>() != nullptr; }, 300));
  WinPopup* win = TopIs<WinPopup>();
  // A back end that both runs the completion and leaves the mark behind.
  ASSERT_TRUE(PressWhenShown(win, "ReplayButton"));
  PrefManager::SetInt(UtilsMain::WATCHED_INTERN_ADS, 1);
  const int starts = LevelStarts();
  ASSERT_TRUE(UntilPlayable());
  Seconds(1);
  EXPECT_EQ(Data::CurrentLevel(), 0);  // stepped back once, not twice
  EXPECT_EQ(LevelStarts(), starts + 1);
  EXPECT_EQ(PrefManager::GetInt(UtilsMain::WATCHED_INTERN_ADS), 1);  // nobody was waiting for it

  // The mark alone completes a pending home.
  // Leaving is asked first.
  ASSERT_TRUE(Press("HomeButton", Game()->GetNode()->GetEngine().SceneRoot()));
  ASSERT_TRUE(PressWhenShown(TopIs<BackToHome>(), "YesButton"));
  ASSERT_TRUE(UntilScene("HomeScene", 3));
}

TEST_F(GameFlowTest, ARestartResumesAtTheStoredCounterWithTheCoinsKept) {
  Boot();
  StartFromHome();
  ASSERT_TRUE(PlayLevel());
  ASSERT_TRUE(StepUntil([&] { return TopIs<WinPopup>() != nullptr; }, 300));
  ASSERT_TRUE(PressWhenShown(TopIs<WinPopup>(), "ContinueButton"));
  ASSERT_TRUE(UntilPlayable());
  ASSERT_EQ(Data::CoinTotal(), 50);

  RestartGame();
  ASSERT_TRUE(UntilScene("HomeScene"));
  Steps(1);
  // The second start asks for an app-open ad.
  EXPECT_EQ(Ads::Requests().openAds, 1);
  EXPECT_EQ(HomeController::Instance()->levelText->Text(), "Level 2");
  StartFromHome();
  EXPECT_EQ(InstalledFile(), "Level2.json");
  EXPECT_EQ(Data::CoinTotal(), 50);
  EXPECT_EQ(Data::CurrentLevel(), 1);
}

TEST_F(GameFlowTest, ALevelThatNeverLoadsFallsBackToTheFirstLevel) {
  ConfigResources::SetInstance(test::ConfigWithLevels(80));  // past the sixtieth none is shipped
  Data::SetCurrentLevel(70);
  engine->LoadSceneNow("GameScene");
  ASSERT_TRUE(UntilPlayable());
  EXPECT_EQ(InstalledFile(), "Level1.json");
  EXPECT_TRUE(Logged("did not load in 3 attempts"));
  EXPECT_EQ(Data::CurrentLevel(), 70);
}

TEST_F(GameFlowTest, TheLoadingScreenGoesOnWithoutALevelThatNeverArrives) {
  Boot();
  auto* loading = engine->FindObjectOfType<LoadingController>();
  ASSERT_TRUE(loading);
  loading->requestLevel = [](int, DataBridge::LevelLoaded) {};  // never answers
  Seconds(6 + LoadingController::kPreloadWaitSeconds - 0.5f);
  EXPECT_EQ(engine->ActiveSceneName(), "LoadingScene");
  ASSERT_TRUE(UntilScene("HomeScene", 1));
  EXPECT_TRUE(Logged("has not loaded"));
  StartFromHome();  // the game scene loads the level itself
  EXPECT_EQ(InstalledFile(), "Level1.json");
}

TEST_F(GameFlowTest, TheBotPlaysTheShippedLevels) {
  CloseLiveEvents();
  std::ostringstream lines;
  AutoPlayer* bot = AutoPlayer::Create(*engine, 2, &lines);
  Boot();
  ASSERT_TRUE(StepUntil([&] { return bot->Done(); }, 60 * 120));
  EXPECT_EQ(bot->ExitCode(), 0);
  ASSERT_EQ(bot->Results().size(), 2u);
  // The lucky spin, when its season runs, is the only other source of coins.
  std::istringstream read(lines.str());
  int spinCoins = 0;
  std::string firstLevel;
  for (std::string line; std::getline(read, line);) {
    int coins = 0;
    if (std::sscanf(line.c_str(), "spin: won %d coins", &coins) == 1) spinCoins += coins;
    if (firstLevel.empty() && line.rfind("level ", 0) == 0) firstLevel = line;
  }
  EXPECT_EQ(firstLevel.rfind("level 1: won, ", 0), 0u) << lines.str();
  // Today's reward is claimed from the home screen first.
  const size_t daily = lines.str().find("daily: claimed day 1 (+100 coins)\n");
  EXPECT_NE(daily, std::string::npos) << lines.str();
  EXPECT_LT(daily, lines.str().find("level 1: ")) << lines.str();
  EXPECT_TRUE(bot->Results()[1].won);
  EXPECT_EQ(Data::CurrentLevel(), 2);
  // Both wins paid 50 and the daily reward 100; after the first win the bot spent 40 of them in the factory.
  EXPECT_NE(lines.str().find("factory: upgraded furniture_receptionist_desk_1 for 40 coins\n"), std::string::npos) << lines.str();
  EXPECT_EQ(Data::CoinTotal() - spinCoins, 100 + 100 - 40);
}

// A long run's one-off detours with no ad ever filling: the settings at home and in a level and
// the replay of a won level happen once each, the ad skin waits for an ad that never comes, and
// every level asked for is still won, the replay not counted among them.
TEST_F(GameFlowTest, TheBotsDetoursCostNoLevelWithoutAds) {
  CloseLiveEvents();
  std::ostringstream lines;
  AutoPlayer* bot = AutoPlayer::Create(*engine, 10, &lines);
  Boot();
  ASSERT_TRUE(StepUntil([&] { return bot->Done(); }, 60 * 900));
  EXPECT_EQ(bot->ExitCode(), 0) << lines.str();
  const std::string out = lines.str();
  for (const char* once :
       {"settings: opened at home and closed\n", "settings: opened in a level and closed\n", "replay 7: won, "}) {
    const size_t at = out.find(once);
    EXPECT_NE(at, std::string::npos) << once << "\n" << out;
    EXPECT_EQ(out.find(once, at + 1), std::string::npos) << once << "\n" << out;
  }
  EXPECT_EQ(out.find("shop: unlocked"), std::string::npos) << out;
  int wins = 0;
  for (const AutoPlayer::Result& r : bot->Results()) wins += r.won && !r.replay;
  EXPECT_EQ(wins, 10) << out;
  EXPECT_EQ(Data::CurrentLevel(), 10);
}

}  // namespace
}  // namespace kb
