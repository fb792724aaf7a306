/*
 * Turns lists of texts or records into the {"items":[...]} text and reads them back. Both ToJson
 * overloads build an array and pass it to Wrap; both FromJson forms take the array out through
 * Items and judge each element alone, so one of the wrong kind does not cost the rest. The last
 * three methods cut and join plain characters without parsing.
 */
#include "record/JsonHelper.h"

#include "platform/core/Log.h"
#include "platform/json/Json.h"

namespace kb {

namespace {

constexpr std::string_view kItemsOpen = "{\"items\":";

std::string Wrap(const Json& array) {
  Json root = Json::Object();
  root.Set("items", array);
  return root.Dump();
}

// The items array of a wrapper text, or null (with a log line) when it is not one.
Json Items(std::string_view json) {
  // Empty text stands for an empty list; returning here keeps it from being logged as damaged.
  if (json.empty()) return Json();
  std::string error;
  Json root = Json::Parse(json, &error);
  Json items = root.Get("items");
  if (!root.IsObject() || !items.IsArray()) {
    Log::WarnOnce(Log::Join("list:", json), Log::Join("Stored list is not {\"items\":[...]} (",
                                                      error.empty() ? "no items array" : error, "); reading it as empty"));
    return Json();
  }
  return items;
}

}  // namespace

std::string JsonHelper::ToJson(const std::vector<std::string>& items) {
  Json array = Json::Array();
  for (const auto& s : items) array.Push(s);
  return Wrap(array);
}

std::string JsonHelper::ToJson(const std::vector<DataModel>& items) {
  Json array = Json::Array();
  for (const auto& m : items) {
    // One record holding x becomes {"items":[{"data":"x"}]} once wrapped.
    Json record = Json::Object();
    record.Set("data", m.data);
    array.Push(record);
  }
  return Wrap(array);
}

template <>
std::vector<std::string> JsonHelper::FromJson<std::string>(std::string_view json) {
  std::vector<std::string> out;
  for (const Json& item : Items(json).Items()) {
    if (item.IsString())
      out.push_back(item.AsString());
    else
      Log::Warn("Stored list holds a ", Json::TypeName(item.GetType()), " where a text belongs; skipped");
  }
  return out;
}

template <>
std::vector<DataModel> JsonHelper::FromJson<DataModel>(std::string_view json) {
  std::vector<DataModel> out;
  for (const Json& item : Items(json).Items()) {
    if (item.IsObject())
      out.push_back({item.GetString("data")});
    else
      Log::Warn("Stored list holds a ", Json::TypeName(item.GetType()), " where a record belongs; skipped");
  }
  return out;
}

// The value is not checked: ["a"] becomes {"items":["a"]}, and only an array gives a text that
// FromJson can read.
std::string JsonHelper::FixJson(std::string_view value) {
  std::string out(kItemsOpen);
  out.append(value);
  out.push_back('}');
  return out;
}

// {"items":["a"]} loses its opening, which leaves ["a"]}, and then its closing brace. The last
// character goes whatever it is, so a text without the wrapper is shortened too.
std::string JsonHelper::RemoveItems(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (size_t pos = 0; pos < value.size();) {
    if (value.substr(pos, kItemsOpen.size()) == kItemsOpen) {
      pos += kItemsOpen.size();
    } else {
      out.push_back(value[pos++]);
    }
  }
  if (!out.empty()) out.pop_back();
  return out;
}

std::string JsonHelper::RemoveArray(std::string_view value) {
  // Sizes are unsigned, so size() - 2 would wrap round for a shorter text.
  if (value.size() < 2) return {};
  return std::string(value.substr(1, value.size() - 2));
}

}  // namespace kb
