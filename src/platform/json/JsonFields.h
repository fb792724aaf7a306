#pragma once
// Reads and writes the named fields of a plain record, declared once for both directions:
//
//   struct SkinData {
//     std::string Id;
//     int price = 100;
//     void Fields(JsonFields& f) { f.Field("Id", Id); f.Field("price", price); }
//   };
//   SkinData skin = JsonFields::Read<SkinData>(json, &problems);
//   Json back = JsonFields::Write(skin);
//
// A missing (or null) field keeps the member's default. A field of the wrong type keeps it too,
// and the problem is noted with its place ("skins[2].price: ...") for the caller to report.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/json/Json.h"

namespace kb {

class JsonFields;

template <class T>
concept JsonRecord = requires(T& t, JsonFields& f) { t.Fields(f); };

class JsonFields {
 public:
  template <JsonRecord T>
  static T Read(const Json& from, std::vector<std::string>* problems = nullptr) {
    T record{};
    ReadInto(from, record, problems);
    return record;
  }
  template <JsonRecord T>
  static void ReadInto(const Json& from, T& record, std::vector<std::string>* problems = nullptr) {
    JsonFields f(from, true, {}, problems);
    if (!from.IsObject() && !from.IsNull()) f.Problem("", "expected an object, found " + TypeOf(from));
    record.Fields(f);
  }
  template <JsonRecord T>
  static Json Write(const T& record) {
    Json out = Json::Object();
    JsonFields f(out, false, {}, nullptr);
    const_cast<T&>(record).Fields(f);  // writing only reads the members
    return out;
  }

  bool IsReading() const { return _reading; }

  void Field(std::string_view name, int& value);
  void Field(std::string_view name, int64_t& value);
  void Field(std::string_view name, float& value);
  void Field(std::string_view name, double& value);
  void Field(std::string_view name, bool& value);
  void Field(std::string_view name, std::string& value);
  void Field(std::string_view name, std::vector<std::string>& values);
  void Field(std::string_view name, std::vector<int>& values);

  // Enumerations are stored as their number.
  template <class E>
    requires std::is_enum_v<E>
  void Field(std::string_view name, E& value) {
    int n = static_cast<int>(value);
    Field(name, n);
    value = static_cast<E>(n);
  }

  template <JsonRecord T>
  void Field(std::string_view name, T& record) {
    if (!_reading) {
      Json child = Json::Object();
      JsonFields f(child, false, {}, nullptr);
      record.Fields(f);
      _json.Set(name, child);
      return;
    }
    Json child = _json.Get(name);
    if (child.IsNull()) return;
    if (!child.IsObject()) return Problem(name, "expected an object, found " + TypeOf(child));
    JsonFields f(child, true, Place(name) + ".", _problems);
    record.Fields(f);
  }

  template <JsonRecord T>
  void Field(std::string_view name, std::vector<T>& records) {
    if (!_reading) {
      Json list = Json::Array();
      for (T& r : records) list.Push(Write(r));
      _json.Set(name, list);
      return;
    }
    Json list = _json.Get(name);
    if (list.IsNull()) return;
    if (!list.IsArray()) return Problem(name, "expected a list, found " + TypeOf(list));
    records.clear();
    for (size_t i = 0; i < list.Size(); ++i) {
      T r{};
      std::string place = Place(name) + "[" + std::to_string(i) + "]";
      JsonFields f(list.At(i), true, place + ".", _problems);
      if (!list.At(i).IsObject()) f.Problem("", "expected an object, found " + TypeOf(list.At(i)));
      r.Fields(f);
      records.push_back(std::move(r));
    }
  }

 private:
  JsonFields(Json json, bool reading, std::string prefix, std::vector<std::string>* problems)
      : _json(std::move(json)), _reading(reading), _prefix(std::move(prefix)), _problems(problems) {}
  std::string Place(std::string_view name) const { return _prefix + std::string(name); }
  void Problem(std::string_view name, const std::string& what);
  static std::string TypeOf(const Json& j) { return Json::TypeName(j.GetType()); }
  // The field to read, or null when it is absent or null.
  Json Present(std::string_view name) const { return _json.Get(name); }

  Json _json;
  bool _reading;
  std::string _prefix;
  std::vector<std::string>* _problems;
};

}  // namespace kb
