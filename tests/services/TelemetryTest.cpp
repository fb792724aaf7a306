/*
 * Checks what the game takes in from remote configuration and what it sends out as analytics and
 * loading-time telemetry. The remote tests put a server answer in a file, run the controller frame
 * by frame and look at the resulting UtilsMain values. The analytics test compares the written
 * lines, in order, with the expected names and parameters. The last test records a scene load and
 * inspects the finished recording.
 */
#include "services/ServicesFixture.h"

#include "record/TimeUtils.h"
#include "services/GameAnalytics.h"
#include "services/GamePerformanceManager.h"
#include "services/RemoteConfigController.h"

namespace kb::test {
namespace {

// Adds a file-backed server to the fixture; WriteServer has to come before RunController for its
// values to be fetched.
class RemoteConfigTest : public ServicesFixture {
 protected:
  void WriteServer(const std::string& json) {
    // Opening the stream truncates the file, so each call replaces the whole server answer.
    std::ofstream(dir.File(RemoteConfigClient::kFileName)) << json;
  }
  // Runs the controller until its fetch attempt is over (or visibly never ends).
  RemoteConfigController* RunController() {
    auto* rc = engine->CreateNode("Remote")->AddComponent<RemoteConfigController>();
    // At most 120 frames, two simulated seconds. Waiting for the client after each frame keeps the
    // outcome independent of how fast its background work runs, and the limit ends the loop when
    // the controller never completes.
    for (int i = 0; i < 120 && !rc->IsGetRemoteComplete(); ++i) {
      Step();
      RemoteConfigClient::WaitIdle();
    }
    // The component lives in the current engine, so the pointer is dead once a test replaces that
    // engine.
    return rc;
  }
};

TEST_F(RemoteConfigTest, FetchedValuesReplaceTheSettings) {
  // Numbers are accepted both as JSON numbers (7) and as text ("0").
  WriteServer(R"({"vex_mediation": "applovin", "vex_rate_level": 7, "vex_time_display_intern": "0",
                  "vex_key_banner_android": "remote-banner"})");
  RemoteConfigController* rc = RunController();
  ASSERT_TRUE(rc->IsGetRemoteComplete());
  EXPECT_EQ(UtilsMain::vexMediation, "applovin");
  EXPECT_EQ(UtilsMain::vexLevelRate, 7);
  EXPECT_EQ(UtilsMain::timeAppearInter, 0);
  EXPECT_EQ(UtilsMain::keyBanner, "remote-banner");
  EXPECT_EQ(UtilsMain::keyIntern, "admob-inter");  // not on the server: the configured default
  EXPECT_TRUE(Logged("Remote data loaded and ready"));
  // A zero interval makes every interstitial due at once.
  UtilsMain::isInitAdsCompleted = true;
  Data::SetCurrentLevel(5);
  // The stamp is taken now, so no time has passed: with an interval of 0 that is already enough,
  // while the default 30000 would still hold the ad back.
  TimeUtils::SetActionTime(AdPacing::kTimeToAppearInter);
  EXPECT_TRUE(AdPacing::IsInterDue());
}

TEST_F(RemoteConfigTest, ValuesThatAreNotNumbersKeepTheDefaultWithALogLine) {
  // These cover plain text, digits with a tail, a number too large for a double, not-a-number, a
  // boolean, an array and an object. They are pasted into the JSON as they stand, so the text
  // cases bring their own quotes.
  for (const char* bad : {"\"abc\"", "\"12abc\"", "\"1e999\"", "\"nan\"", "true", "[1]", "{}"}) {
    UtilsMain::Reset();
    // Lines from the previous pass would satisfy the Logged checks below even if this pass logged
    // nothing.
    logs.clear();
    WriteServer(std::string(R"({"vex_mediation": "applovin", "vex_rate_level": )") + bad +
                R"(, "vex_time_display_intern": )" + bad + "}");
    // A reset client and another engine make each pass a separate start; the controller of the
    // pass before goes with its engine.
    RemoteConfigClient::Reset();
    engine = std::make_unique<Engine>();
    RemoteConfigController* rc = RunController();
    // The game goes on: the rest of the values apply and the attempt counts as complete.
    ASSERT_TRUE(rc->IsGetRemoteComplete()) << bad;
    EXPECT_EQ(UtilsMain::vexMediation, "applovin") << bad;
    EXPECT_EQ(UtilsMain::vexLevelRate, 5) << bad;
    EXPECT_EQ(UtilsMain::timeAppearInter, 30000) << bad;
    EXPECT_TRUE(Logged("vex_rate_level")) << bad;
    EXPECT_TRUE(Logged("vex_time_display_intern")) << bad;
  }
}

TEST_F(RemoteConfigTest, OfflineFetchFailsButTheDefaultsAreCopied) {
  WriteServer(R"({"vex_mediation": "applovin"})");
  NetworkReachability::SetReachable(false);
  RemoteConfigController* rc = RunController();
  EXPECT_TRUE(rc->IsGetRemoteComplete());
  // The server file says "applovin", but it could not be reached, so the default stays.
  EXPECT_EQ(UtilsMain::vexMediation, "admob");
  EXPECT_TRUE(Logged("Fetch failed for unknown reason"));

  // Values activated on an earlier run are what an offline run starts from.
  NetworkReachability::SetReachable(true);
  // This second run is online and activates "applovin", which the third run then needs.
  RemoteConfigClient::Reset();
  engine = std::make_unique<Engine>();
  RunController();
  NetworkReachability::SetReachable(false);
  // Puts the mediation back to "admob", so "applovin" at the end can only come from the values
  // kept by the client.
  UtilsMain::Reset();
  RemoteConfigClient::Reset();
  engine = std::make_unique<Engine>();
  EXPECT_TRUE(RunController()->IsGetRemoteComplete());
  EXPECT_EQ(UtilsMain::vexMediation, "applovin");
}

TEST_F(RemoteConfigTest, UnavailableDependenciesNeverComplete) {
  RemoteConfigClient::SetDependencyStatus(DependencyStatus::UnavailableMissing);
  RemoteConfigController* rc = RunController();
  // Checked after the full 120 frames, so the controller had time to complete and did not.
  EXPECT_FALSE(rc->IsGetRemoteComplete());
  EXPECT_TRUE(Logged("status 3"));
  EXPECT_EQ(UtilsMain::vexMediation, "admob");
}

TEST_F(ServicesFixture, AnalyticsLinesCarryTheCatalogueNamesAndParameters) {
  Data::SetCurrentLevel(0);
  UtilsMain::lastScreen = "home";
  // The stamp starts the home-to-play measurement; the 5 seconds added next become the "5.00" in
  // vex_loading_time.
  TimeUtils::SetActionTime(GameAnalytics::kTimeHomeToPlay);
  WallClock::Advance(std::chrono::seconds(5));
  GameAnalytics::OnLevelInstalled();
  WallClock::Advance(std::chrono::seconds(12));
  // The 12 seconds since the level was installed are its playing time, without the 5 seconds of
  // loading before it.
  GameAnalytics::OnLevelEnded(true);
  // Stored levels count from 0 and reported names from 1: level 0 was "level_1" above, and level 1
  // makes the coin events say "level_2".
  Data::SetCurrentLevel(1);
  GameAnalytics::EarnMoreCoins(150);
  GameAnalytics::EarnNextLevelCoins();
  GameAnalytics::ShowContent("shop");  // never stamped
  GameAnalytics::PaidAdImpression(0.0012, "exact", "interstitial", "HouseAds");
  // Two tags raised together must give two events, and the call below also lowers them, so a later
  // call does not report them again.
  UtilsMain::isShowInternHomeWin = UtilsMain::isShowInternRetryLose = true;
  GameAnalytics::InterstitialImpressionsForRaisedTags();
  UtilsMain::lastScreen = "play";
  GameAnalytics::LoadingTimeToPlay();  // not a source of a level: nothing sent

  std::vector<std::string> names;
  // Read directly because Events returns only the parameters, and the order of names is what
  // matters here.
  std::ifstream in(AnalyticsClient::File());
  for (std::string line; std::getline(in, line);) names.push_back(Json::Parse(line).GetString("name"));
  // The tutorial events frame this level because it is level 0.
  EXPECT_EQ(names, (std::vector<std::string>{"vex_tutorial_begin", "vex_level_start", "vex_loading_time",
                                             "vex_tutorial_complete", "vex_level_end", "vex_earn_virtual_currency",
                                             "vex_earn_virtual_currency", "vex_show_content", "vex_paid_ad_impression",
                                             "vex_interstitial_impression", "vex_interstitial_impression"}));

  // Comparing the dumped text also fixes key order and value types: times are strings with two
  // decimals, while the coin value 150 is a number.
  EXPECT_EQ(Events("vex_level_start")[0].Dump(), R"({"level_name":"level_1"})");
  EXPECT_EQ(Events("vex_loading_time")[0].Dump(), R"({"from_screen":"home","to_screen":"play","time":"5.00"})");
  EXPECT_EQ(Events("vex_level_end")[0].Dump(), R"({"level_name":"level_1","success":"true","time":"12.00"})");
  auto earn = Events("vex_earn_virtual_currency");
  EXPECT_EQ(earn[0].Dump(), R"({"screen_name":"win","level_name":"level_2","earn_position":"more_coin","value":150})");
  EXPECT_EQ(earn[1].Get("value").AsString(), "50");
  // With no stamp to measure from, the time is reported as zero and the event is still sent.
  EXPECT_EQ(Events("vex_show_content")[0].GetString("time"), "0.00");
  Json paid = Events("vex_paid_ad_impression")[0];
  EXPECT_DOUBLE_EQ(paid.GetDouble("valuemicros"), 0.0012);
  EXPECT_EQ(paid.GetString("currency"), "USD");
  auto inter = Events("vex_interstitial_impression");
  EXPECT_EQ(inter[0].Dump(), R"({"ads_from":"retry_lose","ads_to":"Ingame"})");
  EXPECT_EQ(inter[1].Dump(), R"({"ads_from":"home_win","ads_to":"Home"})");
  EXPECT_FALSE(UtilsMain::isShowInternHomeWin || UtilsMain::isShowInternRetryLose);
}

TEST_F(ServicesFixture, SceneLoadsAreMeasuredWithTheSceneAnnotation) {
  // The level is shared by the whole process, so it is set back to Info at the end.
  Log::SetMinLevel(LogLevel::Debug);  // the tuner reports to the debug log
  engine->CreateNode("Watcher")->AddComponent<CheckInternet>();
  Step(2);
  GamePerformanceManager& perf = CheckInternet::gamePerformanceManager();
  EXPECT_TRUE(perf.Tuner().IsStarted());
  const int home = GamePerformanceManager::BuildIndexOf("HomeScene");
  EXPECT_EQ(home, 1);
  // The group is opened before the event and closed after it, so the scene load lies inside the
  // group.
  uint64_t group = perf.StartRecordingLoadingGroup();
  uint64_t event = perf.StartRecordingLoadingEvent(home);
  perf.StopRecordingLoadingEvent(event);
  perf.StopRecordingLoadingGroup(group);
  // The handle was already closed, so a second stop must not add a recording; the size check below
  // expects exactly one.
  perf.StopRecordingLoadingEvent(event);  // stale: ignored
  ASSERT_EQ(perf.Tuner().Completed().size(), 1u);
  // Recording starts from a build index, but the finished entry carries the Scene value, so the
  // mapping between them is checked too.
  EXPECT_EQ(perf.Tuner().Completed()[0].scene, static_cast<int>(GamePerformanceManager::Scene::Home));
  EXPECT_EQ(perf.Tuner().Completed()[0].metadata.state, LoadingTimeMetadata::State::InterLevel);
  EXPECT_TRUE(Logged("Telemetry uploaded with request name: "));
  Log::SetMinLevel(LogLevel::Info);
}

}  // namespace
}  // namespace kb::test
