#pragma once
// Typed fields of a level file: each reader keeps the default when the field is absent and
// records an error naming the place when it is there but wrong.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "level/ItemType.h"
#include "level/LevelFormat.h"
#include "platform/json/Json.h"

namespace kb {

class LevelReader {
 public:
  explicit LevelReader(std::string file) : _file(std::move(file)) {}

  std::vector<LevelError> errors;

  void Error(const std::string& place, std::string problem);
  // Every key of obj must be one of allowed (or "note", free text for the author).
  void CheckKeys(const Json& obj, const std::string& place, const std::vector<std::string_view>& allowed,
                 std::string_view what);
  void Bool(const Json& obj, const std::string& place, std::string_view key, bool& out);
  void Text(const Json& obj, const std::string& place, std::string_view key, std::string& out);
  // A power: a whole number within 32 bits and at least `min`.
  void Power(const Json& obj, const std::string& place, std::string_view key, int32_t& out, bool required,
             int64_t min);
  // A float in single precision; `positive` rejects 0 and below, else only below 0 is rejected.
  void Float(const Json& obj, const std::string& place, std::string_view key, float& out, bool required,
             bool positive);
  void Equip(const Json& obj, const std::string& place, const std::vector<ItemType>& allowed, ItemType& out);

  static std::string Field(const std::string& place, std::string_view key);

 private:
  std::string _file;
};

}  // namespace kb
