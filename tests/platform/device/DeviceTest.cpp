/*
 * Checks the device services through their own hooks: an address launcher, SDL window events fed
 * in by hand, a command line set in code, and signal listeners that count. Browser,
 * NetworkReachability, Vibration and Preferences are used through static functions, so their state
 * outlives a test, and the tests reset, disconnect or close what they touched. The lifecycle test
 * is the one that needs a running Engine, because the injected window events are seen when it
 * steps.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/core/CommandLine.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/AppLifecycle.h"
#include "platform/device/Browser.h"
#include "platform/device/NetworkReachability.h"
#include "platform/device/Vibration.h"
#include "platform/render/EventPump.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SqlitePreferenceStore.h"

namespace fs = std::filesystem;
using namespace kb;

TEST(Browser, OnlyPlainHttpsAddressesAreOpened) {
  std::vector<std::string> opened;
  // The launcher and the log listener hold references to locals of this test, so both are taken
  // off again at the end.
  Browser::SetLauncher([&](const std::string& a) {
    opened.push_back(a);
    return true;
  });
  int refusals = 0;
  Log::SetListener([&](LogLevel level, const std::string& line) {
    // The comparison adds 0 or 1, so other errors and lines of lower levels do not count.
    refusals += level == LogLevel::Error && line.find("Refused") != std::string::npos;
  });
  const std::vector<std::string> good = {
      "https://play.google.com/store/apps/details?id=com.example.keep&hl=en",
      "HTTPS://www.example.com/page#top",
      "https://example.com:8443/a%20b",
  };
  // One sample for each kind of refusal: another scheme, no host, blanks, shell characters, a user
  // part before the host, a line break, and a length of 3020 characters.
  const std::vector<std::string> bad = {
      "http://example.com",           "https://",
      "javascript:alert(1)",          "file:///etc/passwd",
      "https://example.com/a b",      "https://example.com/$(reboot)",
      "https://example.com/`id`",     "https://example.com/';x",
      "https://shop.example@evil.io", "https://example.com/\nx",
      " https://example.com",         "https://example.com/" + std::string(3000, 'a'),
  };
  for (const auto& a : good) EXPECT_TRUE(Browser::Open(a)) << a;
  for (const auto& a : bad) EXPECT_FALSE(Browser::Open(a)) << a;
  EXPECT_EQ(opened, good);
  // One logged refusal per bad address, and none for the good ones.
  EXPECT_EQ(refusals, static_cast<int>(bad.size()));
  Log::SetListener(nullptr);
  Browser::Reset();
}

TEST(AppLifecycle, PauseRaisesOnceAndSavesTheStore) {
  // mkdtemp writes the chosen name over the X's, so this has to be a writable array.
  char pattern[] = "/tmp/kb-device-XXXXXX";
  const fs::path dir = mkdtemp(pattern);
  Preferences::Open(dir.string());
  {
    // The inner block destroys the engine before the preferences close and their directory goes.
    Engine engine;
    engine.System<EventPump>().SetPollSdl(false);
    AppLifecycle& app = engine.System<AppLifecycle>();
    int paused = 0, resumed = 0;
    app.Paused.Connect([&] {
      ++paused;
      Preferences::Store().SetInt("PAUSED", 1);  // a pause listener's write is saved too
    });
    app.Resumed.Connect([&] { ++resumed; });
    auto window = [&](Uint8 what) {
      SDL_Event e{};
      e.type = SDL_WINDOWEVENT;
      e.window.event = what;
      engine.System<EventPump>().Inject(e);
    };

    Preferences::Store().SetInt("COIN_TOTAL", 250);
    // Losing focus and being minimised arrive in the same frame, yet count as a single pause.
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_MINIMIZED);
    engine.Step(1.0f / 60);
    EXPECT_TRUE(app.IsPaused());
    EXPECT_EQ(paused, 1);
    // A second store opened on the same file shows what has reached the disk while the first is
    // still open, so the saving cannot be due to Close.
    SqlitePreferenceStore onDisk((dir / Preferences::kFileName).string());
    EXPECT_EQ(onDisk.GetInt("COIN_TOTAL"), 250);
    EXPECT_EQ(onDisk.GetInt("PAUSED"), 1);

    window(SDL_WINDOWEVENT_FOCUS_GAINED);  // still minimised
    engine.Step(1.0f / 60);
    EXPECT_TRUE(app.IsPaused());
    window(SDL_WINDOWEVENT_RESTORED);
    engine.Step(1.0f / 60);
    EXPECT_FALSE(app.IsPaused());
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(paused, 1);
  }
  Preferences::Close();
  fs::remove_all(dir);
}

TEST(NetworkReachability, FollowsTheCommandLineUntilSwitched) {
  CommandLine offline;
  offline.offline = true;
  CommandLine::SetCurrent(offline);
  EXPECT_FALSE(NetworkReachability::IsReachable());
  std::vector<bool> changes;
  SignalHandle h = NetworkReachability::Changed().Connect([&](bool on) { changes.push_back(on); });
  NetworkReachability::SetReachable(true);
  // Setting the same value again raises no second signal.
  NetworkReachability::SetReachable(true);
  EXPECT_TRUE(NetworkReachability::IsReachable());
  EXPECT_EQ(changes, std::vector<bool>{true});
  NetworkReachability::Reset();
  // Reset drops the switched value, and the command line's offline flag answers again.
  EXPECT_FALSE(NetworkReachability::IsReachable());
  NetworkReachability::Changed().Disconnect(h);
  CommandLine::SetCurrent(CommandLine{});
}

TEST(Vibration, APulseIsCountedAndSignalled) {
  Vibration::Reset();
  int shakes = 0;
  SignalHandle h = Vibration::Pulsed().Connect([&] { ++shakes; });
  Vibration::Initialize();
  Vibration::Pulse();
  Vibration::Pulse();
  EXPECT_EQ(Vibration::PulseCount(), 2);
  EXPECT_EQ(shakes, 2);
  Vibration::Pulsed().Disconnect(h);
  Vibration::Reset();
}
