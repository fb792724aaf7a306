/*
 * Parses the game-wide configuration from JSON onto an object that already holds the built-in
 * values, so a field that is missing or refused keeps its default. Instance loads the asset on the
 * first call and shares that copy; LoadAsset turns a path into JSON and Load checks it field by
 * field. The level count is read first because the skip list and the replay order are checked
 * against it.
 */
#include "record/ConfigResources.h"

#include <algorithm>
#include <set>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/json/Json.h"

namespace kb {

namespace {

// Empty before the first Instance call, after ResetInstance and after SetInstance with null; the
// next Instance call then loads the asset.
std::shared_ptr<const ConfigResources> g_instance;

void ReadInt(const Json& root, const char* field, int minimum, int& out, const std::string& source) {
  Json v = root.Get(field);
  if (v.IsNull()) {
    Log::Warn(source, ": \"", field, "\" missing; using ", out);
    return;
  }
  // The argument minimum - 1 lies below the limit, so whenever AsInt hands it back the value is
  // refused as well, and out keeps its earlier value.
  if (!v.IsInteger() || v.AsInt(minimum - 1) < minimum) {
    Log::Error(source, ": \"", field, "\" must be a whole number of at least ", minimum, ", not ", v.Dump(), "; using ", out);
    return;
  }
  out = v.AsInt();
}

void ReadBool(const Json& root, const char* field, bool& out, const std::string& source) {
  Json v = root.Get(field);
  if (v.IsNull()) {
    Log::Warn(source, ": \"", field, "\" missing; using ", out ? "true" : "false");
  } else if (!v.IsBool()) {
    Log::Error(source, ": \"", field, "\" must be true or false, not ", v.Dump());
  } else {
    out = v.AsBool();
  }
}

}  // namespace

std::shared_ptr<const ConfigResources> ConfigResources::Instance() {
  if (!g_instance) g_instance = LoadAsset(kAssetPath);
  return g_instance;
}

void ConfigResources::SetInstance(std::shared_ptr<const ConfigResources> config) { g_instance = std::move(config); }
void ConfigResources::ResetInstance() { g_instance.reset(); }

std::shared_ptr<ConfigResources> ConfigResources::Load(const Json& root, const std::string& source) {
  auto c = std::make_shared<ConfigResources>();
  if (!root.IsObject()) {
    Log::Error(source, ": not a configuration object; using the built-in configuration");
    return c;
  }
  ReadInt(root, "MaxLevelCanReach", 1, c->MaxLevelCanReach, source);
  ReadInt(root, "MaxLevelWithOutTutorial", 0, c->MaxLevelWithOutTutorial, source);
  ReadInt(root, "PercentProgressGiftBonused", 1, c->PercentProgressGiftBonused, source);
  ReadInt(root, "CoinBonusPerLevel", 0, c->CoinBonusPerLevel, source);
  ReadInt(root, "LevelShowRate", 0, c->LevelShowRate, source);
  ReadBool(root, "EnableAds", c->EnableAds, source);
  ReadBool(root, "EnableTest", c->EnableTest, source);

  Json skips = root.Get("LevelSkips");
  if (skips.IsNull()) {
    Log::Warn(source, ": \"LevelSkips\" missing; using the built-in list");
  } else if (!skips.IsArray()) {
    Log::Error(source, ": \"LevelSkips\" must be a list of level indexes; using the built-in list");
  } else {
    // The set sorts the indexes and merges duplicates: 3, 1, 3 becomes 1, 3. The subtraction below
    // therefore counts a skipped level once.
    std::set<int> kept;
    for (const Json& s : skips.Items()) {
      if (s.IsInteger() && s.AsInt(-1) >= 0 && s.AsInt() < c->MaxLevelCanReach)
        kept.insert(s.AsInt());
      else
        Log::Warn(source, ": level skip ", s.Dump(), " is no level index below ", c->MaxLevelCanReach, "; ignored");
    }
    c->LevelSkips.assign(kept.begin(), kept.end());
  }
  // The replay order must have a slot for every level it shuffles.
  const int shuffled = c->MaxLevelCanReach - static_cast<int>(c->LevelSkips.size());
  // With the built-in values, 60 levels less 6 skips leave 54, which fits exactly. If a file
  // raises only MaxLevelCanReach to 80, 74 levels remain and the 54 slots become 74.
  if (c->MaxLevelWithOutTutorial < shuffled) {
    Log::Error(source, ": MaxLevelWithOutTutorial ", c->MaxLevelWithOutTutorial, " is below the ", shuffled,
               " levels of the replay order; using ", shuffled);
    c->MaxLevelWithOutTutorial = shuffled;
  }
  return c;
}

std::shared_ptr<ConfigResources> ConfigResources::LoadAsset(const std::string& relative) {
  const std::string path = Paths::Asset(relative);
  std::string error;
  // An empty path skips the read and leaves error empty, so the test below has to ask about the
  // path as well.
  Json root = path.empty() ? Json() : Json::ReadFile(path, &error);
  if (path.empty() || !error.empty()) {
    Log::Error("Configuration ", relative, " not loaded (", path.empty() ? "no assets folder" : error,
               "); using the built-in configuration");
    return std::make_shared<ConfigResources>();
  }
  return Load(root, path);
}

}  // namespace kb
