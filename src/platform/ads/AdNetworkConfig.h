#pragma once
// How the local ad network behaves: whether loads fill, how long they take, what fails, how
// long a rewarded ad runs. Read from ads.json in the data folder, then from the environment
// variable KEEPBREAKER_ADS (a JSON object, or "fill=0.5,latency=1,autoClose=2").
#include <cstdint>
#include <string>

namespace kb {

class Json;

struct AdNetworkConfig {
  static constexpr const char* kFileName = "ads.json";
  static constexpr const char* kEnvironment = "KEEPBREAKER_ADS";

  double fill = 1.0;             // chance in [0, 1] that a load fills
  double latency = 0.5;          // seconds from a load request to its result
  int failLoads = 0;             // the next this many loads fail, whatever the fill
  int errorCode = 3;             // what a failed load reports
  std::string errorMessage = "No fill";
  bool failShow = false;         // every show fails to present
  bool initFails = false;        // initialisation reports no ready adapter
  double initLatency = 0.2;      // seconds until initialisation completes
  double rewardSeconds = 5;      // a rewarded ad counts as watched after this long on screen
  double autoClose = -1;         // a shown ad closes by itself after this long (< 0: waits for Close)
  int64_t revenueMicros = 1200;  // paid value of one impression
  uint64_t seed = 1;             // for the fill draws

  // Defaults, then the data folder's file, then the environment. Bad values are logged and skipped.
  static AdNetworkConfig Load(const std::string& dataDir);
  // Applies the fields present; false when something was wrong (logged with the source).
  bool Apply(const Json& fields, const std::string& source);
  // "key=value,key=value" or a JSON object.
  bool ApplyText(const std::string& text, const std::string& source);
};

}  // namespace kb
