// The record's list texts {"items":[...]}: any stored text reads as a list without a fault, and a
// list read back from its own text is the same list.
// Seeds: fuzz/seeds/json_helper fuzz/seeds/deep_json
// Runs: 8000
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "record/JsonHelper.h"

using namespace kb;

namespace {

constexpr std::string_view kOpen = "{\"items\":";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::BeginInput();
  const std::string_view text = fuzz::Text(data, size);

  const std::vector<std::string> texts = JsonHelper::FromJson<std::string>(text);
  if (JsonHelper::FromJson<std::string>(JsonHelper::ToJson(texts)) != texts) __builtin_trap();
  const std::vector<DataModel> records = JsonHelper::FromJson<DataModel>(text);
  if (JsonHelper::FromJson<DataModel>(JsonHelper::ToJson(records)) != records) __builtin_trap();

  // Any text as one item (a name, a code): one item comes back.
  if (JsonHelper::FromJson<std::string>(JsonHelper::ToJson(std::vector<std::string>{std::string(text)})).size() != 1)
    __builtin_trap();

  (void)JsonHelper::RemoveArray(text);
  (void)JsonHelper::RemoveItems(text);
  const std::string fixed = JsonHelper::FixJson(text);
  if (text.find(kOpen) == std::string_view::npos && JsonHelper::RemoveItems(fixed) != text) __builtin_trap();
  return 0;
}
