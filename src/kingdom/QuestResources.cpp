/*
 * Turns the quest catalogue's JSON into a list of QuestData and finds a quest by its level
 * condition. LoadAsset reads the file and passes the root to Load, which checks the entries one by
 * one; Instance keeps the result for later calls. A failed read ends in an empty list, not in a
 * null pointer.
 */
#include "kingdom/QuestResources.h"

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/json/Json.h"

namespace kb {

namespace {
std::shared_ptr<const QuestResources> g_instance;
}  // namespace

// The pointer leads into QuestDatas, so it holds only while the catalogue lives and its list is
// unchanged.
const QuestData* QuestResources::GetQuestByCondition(ELevelCondition condition) const {
  for (const QuestData& quest : QuestDatas)
    if (quest.Condition == condition) return &quest;
  return nullptr;
}

std::shared_ptr<QuestResources> QuestResources::Load(const Json& root, const std::string& source) {
  auto quests = std::make_shared<QuestResources>();
  Json list = root.Get("QuestDatas");
  if (!list.IsArray()) {
    Log::Error(source, ": \"QuestDatas\" must be a list; no quests are shown");
    return quests;
  }
  for (size_t i = 0; i < list.Size(); ++i) {
    Json e = list.At(i);
    auto condition = ParseLevelCondition(e.GetString("Condition"));
    QuestData quest;
    quest.Quest = e.GetString("Quest");
    if (!condition || quest.Quest.empty()) {
      Log::Error(source, ": QuestDatas[", i, "] left out: ",
                 !condition ? "\"Condition\" is not a level condition: " + e.Get("Condition").Dump()
                            : std::string("\"Quest\" missing"));
      continue;
    }
    quest.Condition = *condition;
    quest.Sprite = e.GetString("Sprite");
    quest.SpriteSquare = e.GetString("SpriteSquare");
    quests->QuestDatas.push_back(std::move(quest));
  }
  return quests;
}

std::shared_ptr<QuestResources> QuestResources::LoadAsset(const std::string& relative) {
  const std::string path = Paths::Asset(relative);
  std::string error;
  Json root = Json::ReadFile(path, &error);
  if (root.IsNull()) {
    Log::Error(path, ": cannot be read (", error, "); no quests are shown");
    return std::make_shared<QuestResources>();
  }
  return Load(root, path);
}

std::shared_ptr<const QuestResources> QuestResources::Instance() {
  // An empty catalogue after a failed read is kept as well, so the file is not tried again before
  // ResetInstance.
  if (!g_instance) g_instance = LoadAsset(kAssetPath);
  return g_instance;
}

// Holders of the old pointer keep their catalogue alive.
void QuestResources::ResetInstance() { g_instance.reset(); }

}  // namespace kb
