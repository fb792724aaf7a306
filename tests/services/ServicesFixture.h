/*
 * Gives service tests a repeatable world and the helpers to drive it. SetUp builds the engine on
 * top of freshly reset static state, and TearDown takes the engine down before clearing that
 * state. A test usually calls CreateAdServices, then StartBackEnd, and moves the game on with Step
 * or Seconds. Results are read back from the log lines collected in memory and from the analytics
 * file.
 */
#pragma once
// A headless game with the real preference store in a temporary data folder, a fixed wall
// clock, the local ad network (quick loads, short rewarded countdown) and the ad services.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/HouseAdScreen.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/ads/MediationSdk.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Paths.h"
#include "platform/core/WallClock.h"
#include "platform/device/NetworkReachability.h"
#include "platform/json/Json.h"
#include "platform/storage/Preferences.h"
#include "platform/telemetry/AnalyticsClient.h"
#include "platform/telemetry/RemoteConfigClient.h"
#include "platform/ui/Button.h"
#include "record/Data.h"
#include "record/EventController.h"
#include "record/UtilsMain.h"
#include "services/AdManager.h"
#include "services/AdMobController.h"
#include "services/AdPacing.h"
#include "services/CheckInternet.h"
#include "services/MaxController.h"
#include "services/Timer.h"
#include "services/Toast.h"
#include "support/TempDir.h"

namespace kb::test {

class ServicesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Paths::SetDataDir(dir.Path());
    Preferences::Open(dir.Path());
    // Wall time is pinned, so intervals and measured durations come out exact; tests move it with
    // WallClock::Advance.
    WallClock::SetFixed(std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000)));
    UtilsMain::Reset();
    // These follow Reset, which would blank them. Each unit has its own name, so a reported
    // ads_unit_id tells which back end served the ad.
    UtilsMain::keyBanner = "admob-banner";
    UtilsMain::keyIntern = "admob-inter";
    UtilsMain::keyReward = "admob-reward";
    UtilsMain::keyOpen = "admob-open";
    UtilsMain::keyMaxBanner = "max-banner";
    UtilsMain::keyMaxIntern = "max-inter";
    UtilsMain::keyMaxReward = "max-reward";
    UtilsMain::keyMaxAppOpen = "max-open";
    UtilsMain::sdkKeyMax = "test-sdk-key";
    AnalyticsClient::Reset();
    // The listener captures this fixture, so TearDown must remove it before the fixture is
    // destroyed.
    Log::SetListener([this](LogLevel, const std::string& line) { logs.push_back(line); });
    engine = std::make_unique<Engine>();
    AdNetworkConfig& c = Network().Config();
    c.latency = 0.1;
    c.initLatency = 0.1;
    c.rewardSeconds = 1;
  }

  void TearDown() override {
    // The engine goes first, so its components are destroyed while the store, the callbacks and
    // the log listener are still in place.
    engine.reset();
    RemoteConfigClient::Reset();
    CheckInternet::ResetPerformanceManager();
    MediationCallbacks::Reset();
    EventController::Reset();
    Timer::Reset();
    NetworkReachability::Reset();
    Log::SetListener(nullptr);
    AnalyticsClient::Reset();
    Data::Reset();
    Preferences::Close();
    WallClock::Reset();
    UtilsMain::Reset();
    Paths::SetDataDir("");
  }

  // The reference belongs to the current engine; fetch it again after a test replaces engine.
  LocalAdNetwork& Network() { return engine->System<LocalAdNetwork>(); }

  // The loading scene's long-lived ad services.
  void CreateAdServices(bool backEnds = true) {
    Node* ads = engine->CreateNode("Ads");
    ads->AddComponent<AdManager>();
    // Without these two nodes AdManager has no back end to hand requests to, which is the case the
    // toast and fallback tests need.
    if (backEnds) {
      engine->CreateNode("AdMob")->AddComponent<AdMobController>();
      engine->CreateNode("Max")->AddComponent<MaxController>();
    }
    Toast::CreateOverlay(*engine);
    Step();
  }

  // Starts the chosen back end and waits for its first ads, with level 4 reached and the
  // start-up stamps in place.
  void StartBackEnd(const std::string& mediation) {
    UtilsMain::vexMediation = mediation;
    Data::SetCurrentLevel(4);
    AdPacing::StampStartUp();
    // Needs CreateAdServices with back ends first, since Instance() is dereferenced. Only the
    // exact name "applovin" selects MaxController; any other text starts AdMobController.
    if (mediation == "applovin")
      MaxController::Instance()->InitSdkMax();
    else
      AdMobController::Instance()->InitSdkAds();
    // Half a second is 30 frames, enough for the 0.1 of initialization followed by the 0.1 of the
    // first loads.
    Seconds(0.5f);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine->Step(1.0f / 60);
  }
  // Adding 0.5 rounds to the nearest frame instead of cutting off: 2.4 s gives 144.5, hence 144
  // frames.
  void Seconds(float s) { Step(static_cast<int>(s * 60 + 0.5f)); }

  // The player presses the house ad's Close button.
  void PressClose() {
    Node* close = engine->FindNode(HouseAdScreen::kCloseButtonName);
    // A failed ASSERT leaves only this helper, before the null pointer is used; the calling test
    // carries on.
    ASSERT_NE(close, nullptr) << "no house ad on screen";
    close->GetComponent<Button>()->Press();
    Step(2);
  }

  // The analytics lines written so far, optionally only those of one event.
  std::vector<Json> Events(const std::string& name = {}) const {
    std::vector<Json> out;
    // Each line is one JSON object, of which only "params" is returned, in file order. If the file
    // cannot be opened the result is empty.
    std::ifstream in(AnalyticsClient::File());
    for (std::string line; std::getline(in, line);) {
      Json j = Json::Parse(line);
      if (name.empty() || j.GetString("name") == name) out.push_back(j.Get("params"));
    }
    return out;
  }
  // Matches a part of any line since the start of the test, so a test that repeats a scenario has
  // to clear logs in between.
  bool Logged(const std::string& part) const {
    for (const auto& l : logs)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  // Declared first and so destroyed last: the folder outlives the engine that works in it.
  TempDir dir;
  std::unique_ptr<Engine> engine;
  std::vector<std::string> logs;
};

}  // namespace kb::test
