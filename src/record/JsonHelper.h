#pragma once
// Arrays kept as text in the record and in catalogue exports: {"items":[...]}, compact.
#include <string>
#include <string_view>
#include <vector>

#include "record/DataModel.h"

namespace kb {

class JsonHelper {
 public:
  static std::string ToJson(const std::vector<std::string>& items);
  static std::string ToJson(const std::vector<DataModel>& items);
  // The items of such a text. The empty text is the empty array; a text that is not this
  // wrapper gives the empty array and a log line; items of the wrong kind are skipped.
  template <class T>
  static std::vector<T> FromJson(std::string_view json);

  // {"items": + value + }
  static std::string FixJson(std::string_view value);
  // Every {"items": removed, then the last character.
  static std::string RemoveItems(std::string_view value);
  // Without its first and last character.
  static std::string RemoveArray(std::string_view value);
};

template <>
std::vector<std::string> JsonHelper::FromJson<std::string>(std::string_view json);
template <>
std::vector<DataModel> JsonHelper::FromJson<DataModel>(std::string_view json);

}  // namespace kb
