#pragma once
// JSON values for the game's data (levels, catalogues, skeletons, term tables), over
// nlohmann-json. A Json is a view into a shared document: copies are cheap and see the same
// data; reading a missing field or a wrong type gives the caller's default, never an exception.
// A view taken from an array or object is invalidated when that container is changed.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kb {

class Json {
 public:
  enum class Type { Null, Object, Array, String, Integer, Float, Bool };

  Json();  // null
  Json(std::nullptr_t) : Json() {}
  Json(bool v);
  Json(int v) : Json(static_cast<int64_t>(v)) {}
  Json(int64_t v);
  Json(double v);
  Json(const char* v) : Json(std::string(v)) {}
  Json(std::string v);
  static Json Object();
  static Json Array();

  // Parses text; on failure returns null and, when asked, the reason with the byte offset.
  static Json Parse(std::string_view text, std::string* error = nullptr);
  // Reads and parses a file; on failure returns null and the reason (naming the file).
  static Json ReadFile(const std::string& path, std::string* error = nullptr);

  Type GetType() const;
  bool IsNull() const { return GetType() == Type::Null; }
  bool IsObject() const { return GetType() == Type::Object; }
  bool IsArray() const { return GetType() == Type::Array; }
  bool IsString() const { return GetType() == Type::String; }
  bool IsNumber() const { return GetType() == Type::Integer || GetType() == Type::Float; }
  bool IsInteger() const { return GetType() == Type::Integer; }
  bool IsBool() const { return GetType() == Type::Bool; }
  static const char* TypeName(Type t);

  // Arrays and objects.
  size_t Size() const;
  Json At(size_t index) const;                 // null when out of range
  Json Get(std::string_view key) const;        // null when absent
  Json operator[](size_t index) const { return At(index); }
  Json operator[](std::string_view key) const { return Get(key); }
  bool Has(std::string_view key) const;
  std::vector<std::string> Keys() const;       // in document order
  // Members of an object in document order: one pass, where Keys() then Get() searches per key.
  std::vector<std::pair<std::string, Json>> Entries() const;
  std::vector<Json> Items() const;             // array elements

  // Values, with the default when the type does not fit.
  std::string AsString(std::string fallback = {}) const;
  int64_t AsInt64(int64_t fallback = 0) const;  // integers only (a float with no fraction counts)
  int AsInt(int fallback = 0) const;            // also the default when outside 32 bits
  double AsDouble(double fallback = 0) const;
  float AsFloat(float fallback = 0) const { return static_cast<float>(AsDouble(fallback)); }
  bool AsBool(bool fallback = false) const;

  // Named fields with defaults, for reading plain records.
  std::string GetString(std::string_view key, std::string fallback = {}) const { return Get(key).AsString(std::move(fallback)); }
  int GetInt(std::string_view key, int fallback = 0) const { return Get(key).AsInt(fallback); }
  int64_t GetInt64(std::string_view key, int64_t fallback = 0) const { return Get(key).AsInt64(fallback); }
  float GetFloat(std::string_view key, float fallback = 0) const { return Get(key).AsFloat(fallback); }
  double GetDouble(std::string_view key, double fallback = 0) const { return Get(key).AsDouble(fallback); }
  bool GetBool(std::string_view key, bool fallback = false) const { return Get(key).AsBool(fallback); }
  std::vector<std::string> GetStrings(std::string_view key) const;

  // Building. Set turns a null into an object, Push turns a null into an array.
  Json& Set(std::string_view key, const Json& value);
  Json& Push(const Json& value);
  bool Remove(std::string_view key);

  // Compact text when indent < 0, else pretty-printed; non-ASCII stays UTF-8.
  std::string Dump(int indent = -1) const;
  bool WriteFile(const std::string& path, int indent = 2, std::string* error = nullptr) const;

  bool operator==(const Json& other) const;

  struct Doc;

 private:
  Json(std::shared_ptr<Doc> doc, void* node) : _doc(std::move(doc)), _node(node) {}
  std::shared_ptr<Doc> _doc;
  void* _node;  // the nlohmann value inside _doc
};

}  // namespace kb
