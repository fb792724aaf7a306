#pragma once
// The quest catalogue (assets/catalogues/QuestResources.json, described in docs/catalogues.md):
// one quest per level condition.
#include <memory>
#include <string>
#include <vector>

#include "kingdom/QuestData.h"

namespace kb {

class Json;

class QuestResources {
 public:
  std::vector<QuestData> QuestDatas;

  static constexpr const char* kAssetPath = "catalogues/QuestResources.json";

  // The first quest for the condition, or none.
  const QuestData* GetQuestByCondition(ELevelCondition condition) const;

  // Reads a catalogue; a broken file gives no quests and a broken entry is left out, each with a
  // log line naming `source`.
  static std::shared_ptr<QuestResources> Load(const Json& root, const std::string& source);
  static std::shared_ptr<QuestResources> LoadAsset(const std::string& relative);
  // The shipped catalogue, read at its first use.
  static std::shared_ptr<const QuestResources> Instance();
  static void ResetInstance();
};

}  // namespace kb
