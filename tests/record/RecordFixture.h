#pragma once
// Fixture of the record tests: a real SQLite store in a fresh folder, a fixed clock in a fixed
// time zone two hours east of UTC, every class-level field of the record reset, and the
// warnings and errors of the case collected.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/WallClock.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SqlitePreferenceStore.h"
#include "record/ConfigResources.h"
#include "record/Data.h"
#include "record/EventController.h"
#include "record/LocalClock.h"
#include "record/ResourcesController.h"
#include "record/UtilsMain.h"
#include "support/TempDir.h"

namespace kb::test {

class RecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) _oldTz = tz, _hadTz = true;
    setenv("TZ", "UTC-2", 1);  // POSIX: local time is UTC + 2 h
    tzset();
    Log::Reset();  // forget the warnings already given once
    _oldListener = Log::SetListener([this](LogLevel level, const std::string& line) {
      if (level >= LogLevel::Warning) problems.push_back(line);
    });
    Preferences::Open(_dir.Path());
    ResetStatics();
    SetLocalNow(2024, 3, 10, 12, 0, 0);
  }

  void TearDown() override {
    ResetStatics();
    Preferences::Close();
    WallClock::Reset();
    Paths::Reset();
    Log::SetListener(_oldListener);
    if (_hadTz)
      setenv("TZ", _oldTz.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

  static void ResetStatics() {
    Data::Reset();
    EventController::Reset();
    UtilsMain::Reset();
    ResourcesController::ResetStatics();
    ConfigResources::ResetInstance();
  }

  // Fixes the wall clock at this local moment (UTC + 2 h).
  static void SetLocalNow(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    auto local = LocalClock::Make(y, mo, d, h, mi, s);
    WallClock::SetFixed(WallClock::TimePoint(std::chrono::duration_cast<WallClock::TimePoint::duration>(
        local.time_since_epoch() - std::chrono::hours{2})));
  }

  PreferenceStore& Store() { return Preferences::Store(); }
  // Closes and reopens the store file, as a new run of the game would.
  void Reopen() { Preferences::Open(_dir.Path()); }
  const TempDir& Dir() const { return _dir; }

  bool Logged(const std::string& part) const {
    for (const auto& p : problems)
      if (p.find(part) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> problems;

 private:
  TempDir _dir;
  Log::Listener _oldListener;
  std::string _oldTz;
  bool _hadTz = false;
};

}  // namespace kb::test
