#pragma once
// Fixture of the flow and screen tests: a headless engine stepped at 1/60 s, the real SQLite store
// in a fresh data folder, the shipped assets, and every class-level field of the game reset
// between cases. Problems logged during a case are collected.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/WallClock.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/storage/Preferences.h"
#include "record/ConfigResources.h"
#include "record/Data.h"
#include "record/EventController.h"
#include "record/ResourcesController.h"
#include "record/UtilsMain.h"
#include "support/TempDir.h"

namespace kb::test {

class FlowFixture : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;

  void SetUp() override {
    Log::Reset();
    _oldListener = Log::SetListener([this](LogLevel level, const std::string& line) {
      if (level >= LogLevel::Warning) problems.push_back(line);
    });
    Paths::SetDataDir(_dir.Path());
    Preferences::Open(_dir.Path());
    Random::Seed(1234);
    ResetStatics();
    engine = std::make_unique<Engine>();
    engine->System<AssetCatalogue>();
  }

  void TearDown() override {
    engine.reset();
    ResetStatics();
    Preferences::Close();
    WallClock::Reset();
    Paths::Reset();
    Log::SetListener(_oldListener);
    Log::Reset();
  }

  virtual void ResetStatics() {
    Data::Reset();
    EventController::Reset();
    UtilsMain::Reset();
    ResourcesController::ResetStatics();
    ConfigResources::ResetInstance();
  }

  // A new run of the game on the same data folder: the engine and every class-level field start
  // afresh, the store is closed and opened again.
  void Restart() {
    engine.reset();
    ResetStatics();
    Preferences::Open(_dir.Path());
    engine = std::make_unique<Engine>();
    engine->System<AssetCatalogue>();
  }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine->Step(kDt);
  }
  void Seconds(float s) { Steps(static_cast<int>(s * 60.0f + 0.5f)); }
  // Steps until the condition holds (asset loads complete on a worker, so a little wall time is
  // allowed per frame); false when it never did within the frames given.
  bool StepUntil(const std::function<bool()>& cond, int maxFrames = 1200) {
    for (int i = 0; i < maxFrames; ++i) {
      if (cond()) return true;
      if (engine->System<AssetCatalogue>().PendingLoads() > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      engine->Step(kDt);
    }
    return cond();
  }

  bool Logged(const std::string& part) const {
    for (const auto& p : problems)
      if (p.find(part) != std::string::npos) return true;
    return false;
  }

  const TempDir& Dir() const { return _dir; }

  std::unique_ptr<Engine> engine;
  std::vector<std::string> problems;

 private:
  TempDir _dir;
  Log::Listener _oldListener;
};

// A configuration with this many level assets (the shipped assets serve the first five).
inline std::shared_ptr<ConfigResources> ConfigWithLevels(int maxLevel, std::vector<int> skips = {}) {
  auto c = std::make_shared<ConfigResources>();
  c->MaxLevelCanReach = maxLevel;
  c->LevelSkips = std::move(skips);
  c->MaxLevelWithOutTutorial = maxLevel;
  return c;
}

}  // namespace kb::test
