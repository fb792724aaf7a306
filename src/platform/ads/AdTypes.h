#pragma once
// Small value types shared by the ad SDK interfaces and the local ad network.
#include <cstdint>
#include <string>
#include <vector>

namespace kb {

// What a failed load or show reports.
struct AdError {
  int code = 0;
  std::string message;
};

// Revenue of one impression: millionths of the currency unit, currency code, precision code
// (0 unknown, 1 estimated, 2 publisher provided, 3 precise).
struct AdValue {
  int64_t valueMicros = 0;
  std::string currencyCode = "USD";
  int precision = 0;
};

// Targeting sent with a load.
struct AdRequest {
  std::vector<std::string> keywords;
};

enum class AdapterState { NotReady = 0, Ready = 1 };

struct AdapterStatus {
  std::string name;
  AdapterState state = AdapterState::NotReady;
  std::string description;
};

struct RewardItem {
  std::string type = "coins";
  int amount = 1;
};

enum class AdKind { Banner, Interstitial, Rewarded, AppOpen };
const char* AdKindName(AdKind kind);

enum class AdPosition { Bottom, BottomCenter, Top };
enum class ScreenOrientation { Portrait, Landscape };

}  // namespace kb
