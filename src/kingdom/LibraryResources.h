#pragma once
// The library catalogue (assets/catalogues/LibraryResources.json, described in
// docs/catalogues.md): every character of the library, in the order the popup lists them.
#include <memory>
#include <string>
#include <vector>

#include "kingdom/LibraryData.h"

namespace kb {

class Json;

class LibraryResources {
 public:
  std::vector<LibraryData> LibraryDatas;

  static constexpr const char* kAssetPath = "catalogues/LibraryResources.json";

  // Orders the characters by the level that opens them; characters opened by the same level keep
  // their catalogue order.
  void Reset();

  // Reads a catalogue (sorted); a broken file gives an empty library and a broken entry is left
  // out, each with a log line naming `source`.
  static std::shared_ptr<LibraryResources> Load(const Json& root, const std::string& source);
  static std::shared_ptr<LibraryResources> LoadAsset(const std::string& relative);

  // The shipped catalogue, read at its first use.
  static std::shared_ptr<const LibraryResources> Instance();
  static void SetInstance(std::shared_ptr<const LibraryResources> library);
  static void ResetInstance();
};

}  // namespace kb
