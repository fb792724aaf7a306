#pragma once
// A read-only JSON document in two flat arrays (values and their text), for large files that are
// read once and walked, such as skeletons: far cheaper to build and to free than a Json tree,
// whose every value and key is an allocation of its own. Values are views into the document and
// answer as Json does: a missing field or a wrong type gives the caller's default.
// A key given twice in one object answers Get with its last value, and Entries lists it twice.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json/Json.h"

namespace kb {

class CompactJson {
 public:
  class Value {
   public:
    Value() = default;
    Json::Type GetType() const;
    bool IsNull() const { return GetType() == Json::Type::Null; }
    bool IsObject() const { return GetType() == Json::Type::Object; }
    bool IsArray() const { return GetType() == Json::Type::Array; }
    bool IsString() const { return GetType() == Json::Type::String; }
    bool IsNumber() const { return GetType() == Json::Type::Integer || GetType() == Json::Type::Float; }

    size_t Size() const;                    // members or elements; 0 for anything else
    Value At(size_t index) const;           // null when out of range or not an array
    Value Get(std::string_view key) const;  // null when absent or not an object
    bool Has(std::string_view key) const;
    std::vector<std::pair<std::string, Value>> Entries() const;  // document order

    std::string AsString(std::string fallback = {}) const;
    int64_t AsInt64(int64_t fallback = 0) const;  // integers only (a float with no fraction counts)
    int AsInt(int fallback = 0) const;            // also the default when outside 32 bits
    double AsDouble(double fallback = 0) const;
    float AsFloat(float fallback = 0) const { return static_cast<float>(AsDouble(fallback)); }
    std::string GetString(std::string_view key, std::string fallback = {}) const {
      return Get(key).AsString(std::move(fallback));
    }
    int GetInt(std::string_view key, int fallback = 0) const { return Get(key).AsInt(fallback); }

   private:
    friend class CompactJson;
    Value(const CompactJson* doc, uint32_t index) : _doc(doc), _index(index) {}
    const CompactJson* _doc = nullptr;
    uint32_t _index = 0;
  };

  // Parses text; null (and the reason with its place, when asked) on failure.
  static std::shared_ptr<const CompactJson> Parse(std::string_view text, std::string* error = nullptr);
  // Reads and parses a file; null and the reason naming the file on failure.
  static std::shared_ptr<const CompactJson> ReadFile(const std::string& path, std::string* error = nullptr);
  Value Root() const { return Value(this, _root); }

 private:
  struct Node {
    Json::Type type = Json::Type::Null;
    bool boolean = false;
    bool integerFits = false;  // an integer within 64 signed bits
    uint32_t first = 0, count = 0;       // children of an object or array, stored side by side
    uint32_t keyAt = 0, keyLength = 0;   // as a member of an object
    uint32_t textAt = 0, textLength = 0;  // a string
    double number = 0;
    int64_t integer = 0;
  };
  friend class CompactJsonBuilder;
  std::string_view Text(uint32_t at, uint32_t length) const { return std::string_view(_text).substr(at, length); }

  std::vector<Node> _nodes;
  std::string _text;  // keys and strings, one after another
  uint32_t _root = 0;
};

}  // namespace kb
