#pragma once
// Game-wide settings and markers that live for one run only. Every part reads and writes the
// fields directly on the main thread; remote configuration may replace some after start-up.
// The ad unit identifiers and the mediation SDK key are not in the code: LoadSettings() reads
// them from assets/catalogues/settings.json, and the environment can override each one.
#include <cstdint>
#include <functional>
#include <string>

namespace kb {

class Json;

class UtilsMain {
 public:
  // Weapon of the hero's last attack ("blade", "sword", ...), read by the enemy's death.
  static inline std::string equipUsing = "none";
  static inline bool isHaveInternet = true;
  static inline bool isInitAdsCompleted = false;
  // Set right before a full-screen ad; the next return to the foreground then shows no app-open ad.
  static inline bool pauseGame = false;
  // Minimum time between interstitials, in milliseconds.
  static inline double timeAppearInter = 30000;
  static inline std::string WATCHED_INTERN_ADS = "watched_inter_ads";
  // Where the player came from: "app_open", "home", "play", "win", "lose".
  static inline std::string lastScreen = "app_open";

  // Ad unit identifiers of the first ad back end.
  static inline std::string keyBanner, keyIntern, keyReward, keyOpen;
  // Ad unit identifiers and SDK key of the mediation back end.
  static inline std::string keyMaxBanner, keyMaxIntern, keyMaxReward, keyMaxAppOpen, sdkKeyMax;
  // Request keyword of the first back end; store page and community page addresses.
  static inline std::string adKeyword, storePageUrl, communityPageUrl;

  // "admob" selects the first ad back end, "applovin" the second.
  static inline std::string vexMediation = "admob";
  static inline int vexLevelRate = 5;
  static inline int totalCoinPiggyBank = 1000;
  static inline int atkBlade = 0, atkSword = 0, atkHammer = 0, atkKnuckle = 0, atkHand = 0;
  static inline bool isShowLoading = false;
  static inline bool isTap = true;

  // Which button asked for the interstitial or rewarded ad about to open (for its analytics).
  static inline bool isShowInternHomePlay = false, isShowInternRetryLose = false, isShowInternHomeLose = false,
                     isShowInternNextLevel = false, isShowInternRetryWin = false, isShowInternHomeWin = false;
  static inline bool isShowRewardOpen = false, isShowRewardSkin2 = false, isShowRewardSkin4 = false,
                     isShowRewardSkin7 = false, isShowRewardSkin8 = false, isShowRewardSkin12 = false,
                     isShowRewardMoreCoin = false;

  // The loading-time measurement that is running.
  static inline int64_t groupHandle = 0, eventHandle = 0;

  // Times the scene loads. The record knows no telemetry: the game's start-up hands in the
  // performance telemetry of the services here. Without it scene loads go untimed.
  struct SceneLoadTimer {
    // Opens the measurement of loading `scene`; sets the group and event handles.
    std::function<void(const std::string& scene, int64_t& group, int64_t& event)> start;
    std::function<void(int64_t group, int64_t event)> stop;
  };
  // Wiring, not a setting: Reset() keeps it.
  static inline SceneLoadTimer sceneLoadTimer;

  // Loads a scene by name, replacing the current one at the end of the frame, and starts timing
  // the load; the new scene's controller stops the timing with CleanupLoadingScreen().
  static void LoadScene(const std::string& name);
  static void CleanupLoadingScreen();

  // Reads the configured identifiers from the settings file, then the environment
  // (KEEPBREAKER_KEY_BANNER, ..., see docs/catalogues.md). False when the file is unusable.
  static bool LoadSettings();
  // Applies the fields present in parsed settings; a field of the wrong type is logged and skipped.
  static void ApplySettings(const Json& settings, const std::string& source);
  static void ApplyEnvironment();
  // Every field back to its value at start-up (the configured identifiers become empty).
  static void Reset();
};

}  // namespace kb
