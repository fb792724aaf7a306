// The quests: one per level condition, and the game screen shows the installed level's.
#include "kingdom/QuestResources.h"
#include "platform/json/Json.h"
#include "platform/l10n/Localization.h"
#include "platform/ui/Label.h"
#include "kingdom/KingdomFixture.h"

namespace kb {
namespace {

// Adds nothing to the fixture; it only gives these cases their own suite name.
class QuestTest : public test::KingdomFixture {
 protected:
};

TEST_F(QuestTest, EveryConditionHasItsQuestInEveryLanguage) {
  auto quests = QuestResources::Instance();
  for (const char* language : {"en", "fr", "es"}) {
    ASSERT_TRUE(Localization::SetLanguage(language));
    for (size_t i = 0; i < kLevelConditionNames.size(); ++i) {
      // The name table and the enum share their order, so an index into one is the value of the
      // other.
      const auto condition = static_cast<ELevelCondition>(i);
      const QuestData* quest = quests->GetQuestByCondition(condition);
      ASSERT_TRUE(quest) << kLevelConditionNames[i];
      EXPECT_EQ(quest->Condition, condition);
      EXPECT_TRUE(Localization::HasTerm(quest->Quest)) << language << " " << quest->Quest;
    }
  }
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(QuestTest, TheFirstQuestOfAConditionCountsAndAMissingOneIsNone) {
  // Two entries are dropped: one for its unknown condition, one for having no quest text. The
  // second KillWolf stays in the list, which therefore holds two, but a lookup returns the first.
  auto quests = QuestResources::Load(Json::Parse(R"({"QuestDatas": [
      {"Condition": "KillWolf", "Quest": "first"}, {"Condition": "Nonsense", "Quest": "bad"},
      {"Condition": "KillWolf", "Quest": "second"}, {"Condition": "KillBear"}]})"), "test");
  ASSERT_EQ(quests->QuestDatas.size(), 2u);
  ASSERT_TRUE(quests->GetQuestByCondition(ELevelCondition::KillWolf));
  EXPECT_EQ(quests->GetQuestByCondition(ELevelCondition::KillWolf)->Quest, "first");
  // The only KillBear entry was left out, so the lookup finds nothing and returns null; callers
  // have to check.
  EXPECT_EQ(quests->GetQuestByCondition(ELevelCondition::KillBear), nullptr);
  EXPECT_TRUE(Logged("QuestDatas[1] left out"));
  EXPECT_TRUE(Logged("QuestDatas[3] left out"));
}

TEST_F(QuestTest, TheGameScreenShowsTheLevelsQuestUnderItsLabel) {
  struct Case {
    int counter;
    const char* quest;
  };
  // Two levels with different conditions, and the scene is loaded again for each, so a label with
  // fixed text or one left from the level before would fail.
  for (const Case& c : {Case{12, "Quest_CollectGold"}, Case{4, "Quest_KillBoss"}}) {
    Data::SetCurrentLevel(c.counter);
    engine->LoadSceneNow("GameScene");
    ASSERT_TRUE(UntilPlayable());
    Node* node = engine->FindNode("QuestText");
    ASSERT_TRUE(node) << c.quest;
    EXPECT_EQ(node->GetComponent<Label>()->Text(), Localization::Term(c.quest));
  }
  // It stays until the hero's first move, then gives way to the towers.
  Seconds(3);
  ASSERT_TRUE(engine->FindNode("QuestText"));
  Drop(puzzle->ValidDrops().front());
  Seconds(1);
  EXPECT_FALSE(engine->FindNode("QuestText"));
}

}  // namespace
}  // namespace kb
