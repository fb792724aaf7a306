/*
 * Gathers the ad network's settings from a JSON file and an environment string. Each source
 * overwrites only the fields it names, so the later one wins field by field. The key=value form is
 * first turned into a JSON object, which leaves the checks on names, types and ranges to Apply
 * alone.
 */
#include "platform/ads/AdNetworkConfig.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/json/Json.h"

namespace kb {

namespace {

// Both bounds are inclusive, and out changes only on success. The isfinite test is needed because
// NaN compares false with either bound and would pass.
bool ReadNumber(const Json& v, const char* key, const std::string& source, double lo, double hi, double& out) {
  if (!v.IsNumber() || !std::isfinite(v.AsDouble()) || v.AsDouble() < lo || v.AsDouble() > hi) {
    Log::Warn(source, ": \"", key, "\" must be a number from ", lo, " to ", hi, "; kept ", out);
    return false;
  }
  out = v.AsDouble();
  return true;
}

// A bare word from the key=value form: a number, true/false, or text.
Json WordValue(const std::string& word) {
  if (word == "true") return Json(true);
  if (word == "false") return Json(false);
  // Only a number is taken from the parse. Other words, even valid JSON such as null, stay text.
  Json n = Json::Parse(word);
  return n.IsNumber() ? n : Json(word);
}

}  // namespace

AdNetworkConfig AdNetworkConfig::Load(const std::string& dataDir) {
  AdNetworkConfig c;
  const std::string path = (std::filesystem::path(dataDir) / kFileName).string();
  std::error_code ec;
  // The error_code overload reports a file system error as false instead of throwing, so such a
  // file counts as absent.
  if (std::filesystem::exists(path, ec)) {
    std::string error;
    Json file = Json::ReadFile(path, &error);
    if (file.IsObject())
      c.Apply(file, path);
    else
      Log::Warn("Ad network settings not read (", error.empty() ? path + " is not an object" : error, "); defaults kept");
  }
  // An empty variable counts as unset.
  if (const char* env = std::getenv(kEnvironment); env && *env) c.ApplyText(env, kEnvironment);
  return c;
}

bool AdNetworkConfig::Apply(const Json& fields, const std::string& source) {
  bool ok = true;
  for (const std::string& key : fields.Keys()) {
    Json v = fields.Get(key);
    if (key == "fill") {
      // With &= the read still runs after an earlier failure, where a short-circuiting && would
      // skip it.
      ok &= ReadNumber(v, "fill", source, 0, 1, fill);
    } else if (key == "latency") {
      ok &= ReadNumber(v, "latency", source, 0, 3600, latency);
    } else if (key == "initLatency") {
      ok &= ReadNumber(v, "initLatency", source, 0, 3600, initLatency);
    } else if (key == "rewardSeconds") {
      ok &= ReadNumber(v, "rewardSeconds", source, 0, 3600, rewardSeconds);
    } else if (key == "autoClose") {
      // The range starts at -1 because a negative value means the ad waits for Close.
      ok &= ReadNumber(v, "autoClose", source, -1, 3600, autoClose);
    } else if (key == "failLoads" || key == "errorCode" || key == "revenueMicros" || key == "seed") {
      // The error code alone may be negative.
      if (!v.IsInteger() || (key != "errorCode" && v.AsInt64() < 0)) {
        Log::Warn(source, ": \"", key, "\" must be a whole number", key == "errorCode" ? "" : " of at least 0", "; ignored");
        ok = false;
        continue;
      }
      if (key == "failLoads") failLoads = v.AsInt(0);
      if (key == "errorCode") errorCode = v.AsInt(errorCode);
      if (key == "revenueMicros") revenueMicros = v.AsInt64();
      if (key == "seed") seed = static_cast<uint64_t>(v.AsInt64());
    } else if (key == "failShow" || key == "initFails") {
      if (!v.IsBool()) {
        Log::Warn(source, ": \"", key, "\" must be true or false; ignored");
        ok = false;
        continue;
      }
      (key == "failShow" ? failShow : initFails) = v.AsBool();
    } else if (key == "errorMessage") {
      if (!v.IsString()) {
        Log::Warn(source, ": \"errorMessage\" must be a text; ignored");
        ok = false;
        continue;
      }
      errorMessage = v.AsString();
    } else {
      Log::Warn(source, ": unknown ad network setting \"", key, "\" ignored");
      ok = false;
    }
  }
  return ok;
}

bool AdNetworkConfig::ApplyText(const std::string& text, const std::string& source) {
  if (!text.empty() && text.front() == '{') {
    std::string error;
    Json j = Json::Parse(text, &error);
    if (!j.IsObject()) {
      Log::Warn(source, ": not a JSON object (", error, "); ignored");
      return false;
    }
    return Apply(j, source);
  }
  Json fields = Json::Object();
  size_t start = 0;
  bool ok = true;
  // For "fill=0.5,latency=1", 18 characters long, start goes 0, 9, 19 and the loop ends. A
  // trailing comma leaves start equal to the size, which substr accepts and turns into an empty,
  // skipped piece.
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    std::string pair = text.substr(start, end - start);
    start = end + 1;
    if (pair.empty()) continue;
    size_t eq = pair.find('=');
    // Only the first '=' splits, so a value may contain more of them, but never a comma.
    if (eq == std::string::npos || eq == 0) {
      Log::Warn(source, ": \"", pair, "\" is not key=value; ignored");
      ok = false;
      continue;
    }
    fields.Set(pair.substr(0, eq), WordValue(pair.substr(eq + 1)));
  }
  // Apply stands first so that the good pairs take effect even when another pair was malformed.
  return Apply(fields, source) && ok;
}

}  // namespace kb
