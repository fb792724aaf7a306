/*
 * Runs the local ad network inside a real Engine, stepped in frames of a sixtieth of a second, so
 * latencies and countdowns can be worked out in frames. An ad is created, given its event
 * handlers, loaded, stepped until the answer is due and, for the house ad, shown and closed. The
 * data folder is global: each engine test points it at a temporary folder before the engine exists
 * and clears it after the engine has gone.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/ads/AdSdk.h"
#include "platform/ads/HouseAdScreen.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/ads/MediationSdk.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/json/Json.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/Button.h"
#include "support/TempDir.h"

namespace kb {
namespace {

void Steps(Engine& e, int n) {
  for (int i = 0; i < n; ++i) e.Step(1.0f / 60);
}

TEST(LocalAdNetwork, FirstSdkEventsComeFromTheWorkerAndTheExecutorBringsThemBack) {
  test::TempDir dir;
  Paths::SetDataDir(dir.Path());
  {
    Engine engine;
    LocalAdNetwork& net = engine.System<LocalAdNetwork>();
    // A quarter of a second is 15 frames. After 14 frames 0.233 s have passed and nothing may
    // arrive; after 16 it is 0.267 s and the load must be in.
    net.Config().latency = 0.25;
    AdSdk& sdk = net.First();
    const auto main = std::this_thread::get_id();
    std::thread::id eventThread, executorThread;
    int loaded = 0;
    auto ad = sdk.CreateInterstitial("unit");
    ad->events.loaded = [&] {
      eventThread = std::this_thread::get_id();
      // The event arrives on the worker, so the counter is raised in the posted function instead,
      // which keeps it on the main thread. The worker writes eventThread before posting, and the
      // test reads it after the posted function has run.
      sdk.PostToMainThread([&] {
        executorThread = std::this_thread::get_id();
        ++loaded;
      });
    };
    ad->Load({});
    Steps(engine, 14);  // 0.23 s: not yet
    EXPECT_EQ(loaded, 0);
    Steps(engine, 2);
    EXPECT_EQ(loaded, 1);
    EXPECT_NE(eventThread, main);
    EXPECT_EQ(executorThread, main);
    EXPECT_TRUE(ad->IsLoaded());

    // Mediation callbacks are raised on the main thread.
    std::thread::id callbackThread;
    MediationCallbacks::Rewarded.Loaded.Connect(
        [&](const std::string&, const MediationAdInfo&) { callbackThread = std::this_thread::get_id(); });
    net.Second().Load(AdKind::Rewarded, "reward-unit");
    Steps(engine, 16);
    EXPECT_EQ(callbackThread, main);
    EXPECT_TRUE(net.Second().IsReady(AdKind::Rewarded, "reward-unit"));
  }
  // The callbacks are global and outlive the engine. The handler connected above refers to a local
  // of the closed block, so it has to be dropped before another test raises the event.
  MediationCallbacks::Reset();
  Paths::SetDataDir("");
}

TEST(LocalAdNetwork, FillIsSeededAndDestroyedAdsGetNoEvents) {
  test::TempDir dir;
  Paths::SetDataDir(dir.Path());
  // Each run makes a new engine and sets the seed again, so the random sequence starts from the
  // same point and both runs must give the same string.
  auto run = [] {
    Engine engine;
    LocalAdNetwork& net = engine.System<LocalAdNetwork>();
    AdNetworkConfig c;
    c.fill = 0.5;
    c.latency = 0;
    c.seed = 42;
    net.SetConfig(c);
    std::string outcome;
    for (int i = 0; i < 16; ++i) {
      auto ad = net.First().CreateRewarded("unit");
      ad->events.loaded = [&] { outcome += 'L'; };
      ad->events.failedToLoad = [&](const AdError&) { outcome += 'F'; };
      ad->Load({});
      // With zero latency one frame is enough for the answer to arrive before ad goes out of scope
      // at the end of the pass.
      Steps(engine, 1);
    }
    auto gone = net.First().CreateRewarded("unit");
    gone->events.loaded = [&] { outcome += '!'; };
    gone->events.failedToLoad = [&](const AdError&) { outcome += '!'; };
    gone->Load({});
    // Destroyed while its load is still pending and before any frame. An answer delivered in the
    // two frames that follow would add a '!', which no other handler writes.
    gone.reset();
    Steps(engine, 2);
    return outcome;
  };
  const std::string a = run();
  EXPECT_EQ(a, run());
  EXPECT_NE(a.find('L'), std::string::npos);
  EXPECT_NE(a.find('F'), std::string::npos);
  EXPECT_EQ(a.find('!'), std::string::npos);
  Paths::SetDataDir("");
}

TEST(AdNetworkConfig, FileThenEnvironmentWithBadValuesLogged) {
  test::TempDir dir;
  std::ofstream(dir.File(AdNetworkConfig::kFileName))
      << R"({"fill": 0.25, "latency": 2, "failShow": true, "rewardSeconds": "long", "colour": 1})";
  // The environment is applied over the file: latency goes from 2 to 0.5, while fill=7 is refused
  // and leaves the file's 0.25. A bad value never resets a setting; rewardSeconds given as text
  // keeps its default of 5.
  setenv(AdNetworkConfig::kEnvironment, "latency=0.5,failLoads=2,autoClose=3,fill=7,oops", 1);
  std::vector<std::string> warnings;
  Log::SetListener([&](LogLevel level, const std::string& line) {
    if (level == LogLevel::Warning) warnings.push_back(line);
  });
  AdNetworkConfig c = AdNetworkConfig::Load(dir.Path());
  // The variable and the listener belong to the whole process, and the listener refers to a local
  // vector, so both are cleared before the checks.
  unsetenv(AdNetworkConfig::kEnvironment);
  Log::SetListener(nullptr);
  EXPECT_DOUBLE_EQ(c.fill, 0.25);  // 7 is out of range
  EXPECT_DOUBLE_EQ(c.latency, 0.5);
  EXPECT_TRUE(c.failShow);
  EXPECT_EQ(c.failLoads, 2);
  EXPECT_DOUBLE_EQ(c.autoClose, 3);
  EXPECT_DOUBLE_EQ(c.rewardSeconds, 5);
  EXPECT_EQ(warnings.size(), 4u);  // rewardSeconds, colour, fill=7, oops

  // A config can also take JSON text directly, changing the named settings on top of the defaults.
  AdNetworkConfig j;
  EXPECT_TRUE(j.ApplyText(R"({"initFails": true, "errorMessage": "Timeout"})", "test"));
  EXPECT_TRUE(j.initFails);
  EXPECT_EQ(j.errorMessage, "Timeout");
}

// The house ad covers the game in front of everything and closes with its button.
TEST(HouseAdScreen, CoversTheGameAndClosesWithItsButton) {
  test::TempDir dir;
  Paths::SetDataDir(dir.Path());
  {
    Engine engine;
    auto& render = engine.System<RenderSystem>();
    render.SetRenderer(SdlRenderer::CreateOffscreen());
    ASSERT_NE(render.GetRenderer(), nullptr);
    Node* camNode = engine.CreateNode("Main Camera");
    camNode->SetTag("MainCamera");
    // Pure green behind and pure red in front are easy to recognise, so a gap in the ad's cover
    // shows up as one of two exact pixel values.
    camNode->AddComponent<Camera>()->SetBackgroundColor(Color::Hex(0x00ff00));
    engine.CreateNode("game")->AddComponent<ShapeRenderer>()->AddRect({-20, -20, 40, 40}, Color::Hex(0xff0000));

    LocalAdNetwork& net = engine.System<LocalAdNetwork>();
    net.Config().latency = 0;
    net.Config().rewardSeconds = 0.5;
    auto ad = net.First().CreateRewarded("unit");
    int rewards = 0, closes = 0;
    ad->events.earnedReward = [&](const RewardItem&) { ++rewards; };
    ad->events.closed = [&] { ++closes; };
    ad->Load({});
    Steps(engine, 1);
    ad->Show();
    Steps(engine, 1);
    Node* close = engine.FindNode(HouseAdScreen::kCloseButtonName);
    ASSERT_NE(close, nullptr);
    // One frame into a 0.5 s countdown about 0.48 s remain, which the text shows as 1: the seconds
    // are rounded up.
    EXPECT_NE(engine.FindObjectOfType<HouseAdScreen>()->CountdownText().find("Reward in 1 s"), std::string::npos);

    engine.RequestScreenshot(dir.File("ad.png"));
    Steps(engine, 1);
    std::vector<uint32_t> px = render.GetRenderer()->ReadPixels();
    // Points count y upwards from the bottom while pixel rows run from the top, so y = 100 reads
    // the row Height - 100. y must be above 0, since 0 would index one row past the end.
    auto at = [&](float x, float y) { return px[size_t(Screen::Height() - y) * size_t(Screen::Width()) + size_t(x)]; };
    // Neither the red game nor the green background shows anywhere we look.
    for (Vec2 p : {Vec2{30, 30}, Vec2{540, 960}, Vec2{1050, 100}, Vec2{100, 1800}}) {
      uint32_t c = at(p.x, p.y);
      // Pixels are packed as red, green, blue, alpha, so opaque red is 0xff0000ff.
      EXPECT_NE(c, 0xff0000ffu);
      EXPECT_NE(c, 0x00ff00ffu);
    }

    // With the two frames already shown this makes 32, or 0.53 s, just past the reward time. The
    // reward must be given once, and before the ad is closed.
    Steps(engine, 30);
    EXPECT_EQ(rewards, 1);
    close->GetComponent<Button>()->Press();
    Steps(engine, 2);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(net.IsShowingAd());
    // Looked up again by name, because closing the ad destroys the node that close points to.
    EXPECT_EQ(engine.FindNode(HouseAdScreen::kCloseButtonName), nullptr);
  }
  Paths::SetDataDir("");
}

}  // namespace
}  // namespace kb
