// The library and quest catalogue readers, and what the game asks of them: the library's order
// by level, each character's terms, the quest of every level condition.
// Seeds: assets/catalogues
// Runs: 8000
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "kingdom/LibraryResources.h"
#include "kingdom/QuestResources.h"
#include "platform/json/Json.h"
#include "platform/storage/Preferences.h"
#include "record/Data.h"

using namespace kb;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::BeginInput();
  const Json root = Json::Parse(fuzz::Text(data, size));
  if (!Preferences::IsOpen()) Preferences::OpenInMemory();
  Data::SetMaxLevel(static_cast<int>(size % 70));

  std::shared_ptr<LibraryResources> library = LibraryResources::Load(root, "fuzz.json");
  for (size_t i = 1; i < library->LibraryDatas.size(); ++i)
    if (library->LibraryDatas[i - 1].LevelUnlock > library->LibraryDatas[i].LevelUnlock) __builtin_trap();
  for (const LibraryData& d : library->LibraryDatas) {
    if (d.LevelUnlock < 0 || d.Name.empty()) __builtin_trap();
    (void)d.IsUnlocked();
    (void)d.DescriptionTerm();
  }

  std::shared_ptr<QuestResources> quests = QuestResources::Load(root, "fuzz.json");
  for (size_t i = 0; i < kLevelConditionNames.size(); ++i) {
    const QuestData* quest = quests->GetQuestByCondition(static_cast<ELevelCondition>(i));
    if (quest && (quest->Condition != static_cast<ELevelCondition>(i) || quest->Quest.empty())) __builtin_trap();
  }
  return 0;
}
