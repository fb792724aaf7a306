/*
 * Fills the run-wide settings from sources of rising priority: start-up values, then the settings
 * file, then the environment. One table ties each configurable text to its field name, its
 * environment variable and the static string that receives it; loading, overriding and resetting
 * all loop over that table. Scene loading shares two handles with the loading screen: a non-zero
 * handle means a timing is open, and closing it zeroes both.
 */
#include "record/UtilsMain.h"

#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/json/Json.h"

namespace kb {

namespace {

struct ConfiguredText {
  const char* field;  // name in settings.json
  const char* env;    // environment override
  std::string* value;
};

// A new row is enough for a text to be read, overridden and cleared. The value pointers refer to
// static members, so they stay valid for the whole run.
const ConfiguredText kConfigured[] = {
    {"keyBanner", "KEEPBREAKER_KEY_BANNER", &UtilsMain::keyBanner},
    {"keyIntern", "KEEPBREAKER_KEY_INTERN", &UtilsMain::keyIntern},
    {"keyReward", "KEEPBREAKER_KEY_REWARD", &UtilsMain::keyReward},
    {"keyOpen", "KEEPBREAKER_KEY_OPEN", &UtilsMain::keyOpen},
    {"keyMaxBanner", "KEEPBREAKER_KEY_MAX_BANNER", &UtilsMain::keyMaxBanner},
    {"keyMaxIntern", "KEEPBREAKER_KEY_MAX_INTERN", &UtilsMain::keyMaxIntern},
    {"keyMaxReward", "KEEPBREAKER_KEY_MAX_REWARD", &UtilsMain::keyMaxReward},
    {"keyMaxAppOpen", "KEEPBREAKER_KEY_MAX_APP_OPEN", &UtilsMain::keyMaxAppOpen},
    {"sdkKeyMax", "KEEPBREAKER_SDK_KEY_MAX", &UtilsMain::sdkKeyMax},
    {"adKeyword", "KEEPBREAKER_AD_KEYWORD", &UtilsMain::adKeyword},
    {"storePageUrl", "KEEPBREAKER_STORE_PAGE_URL", &UtilsMain::storePageUrl},
    {"communityPageUrl", "KEEPBREAKER_COMMUNITY_PAGE_URL", &UtilsMain::communityPageUrl},
};


}  // namespace

void UtilsMain::LoadScene(const std::string& name) {
  Engine* engine = Engine::Current();
  // Without an engine no scene would follow, so no timing is opened either.
  if (!engine) return;
  if (sceneLoadTimer.start) sceneLoadTimer.start(name, groupHandle, eventHandle);
  engine->LoadScene(name);
}

void UtilsMain::CleanupLoadingScreen() {
  // Both handles at zero mean no timing is open, so a second call does nothing.
  if (eventHandle == 0 && groupHandle == 0) return;
  if (sceneLoadTimer.stop) sceneLoadTimer.stop(groupHandle, eventHandle);
  eventHandle = 0;
  groupHandle = 0;
}

bool UtilsMain::LoadSettings() {
  const std::string path = Paths::Asset("catalogues/settings.json");
  std::string error;
  Json settings = path.empty() ? Json() : Json::ReadFile(path, &error);
  bool ok = settings.IsObject();
  if (ok)
    ApplySettings(settings, path);
  else
    Log::Error("Settings not loaded (", path.empty() ? "no assets folder" : error.empty() ? path + " is not an object" : error,
               "); ads stay without unit identifiers unless the environment sets them");
  // Runs last so that the environment wins, and also after a failed read, so the identifiers can
  // come from the environment alone.
  ApplyEnvironment();
  return ok;
}

void UtilsMain::ApplySettings(const Json& settings, const std::string& source) {
  for (const auto& c : kConfigured) {
    Json v = settings.Get(c.field);
    // A missing field keeps its current value; an empty text in the file does overwrite it.
    if (v.IsNull()) continue;
    if (v.IsString())
      *c.value = v.AsString();
    else
      Log::Warn(source, ": \"", c.field, "\" is a ", Json::TypeName(v.GetType()), ", not a text; ignored");
  }
}

void UtilsMain::ApplyEnvironment() {
  // An empty variable counts as unset, so it cannot blank out a value from the file.
  for (const auto& c : kConfigured)
    if (const char* v = std::getenv(c.env); v && *v) *c.value = v;
}

// These values repeat the initialisers in the class; a change to one needs the same change in the
// other.
void UtilsMain::Reset() {
  equipUsing = "none";
  isHaveInternet = true;
  isInitAdsCompleted = false;
  pauseGame = false;
  timeAppearInter = 30000;
  WATCHED_INTERN_ADS = "watched_inter_ads";
  lastScreen = "app_open";
  for (const auto& c : kConfigured) c.value->clear();
  vexMediation = "admob";
  vexLevelRate = 5;
  totalCoinPiggyBank = 1000;
  atkBlade = atkSword = atkHammer = atkKnuckle = atkHand = 0;
  isShowLoading = false;
  isTap = true;
  isShowInternHomePlay = isShowInternRetryLose = isShowInternHomeLose = false;
  isShowInternNextLevel = isShowInternRetryWin = isShowInternHomeWin = false;
  isShowRewardOpen = isShowRewardSkin2 = isShowRewardSkin4 = isShowRewardSkin7 = false;
  isShowRewardSkin8 = isShowRewardSkin12 = isShowRewardMoreCoin = false;
  groupHandle = eventHandle = 0;
}

}  // namespace kb
