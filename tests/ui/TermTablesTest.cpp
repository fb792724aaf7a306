// Every text of the screens is a term of all three term tables, and reads in the chosen language.
#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "kingdom/KingdomPopups.h"
#include "platform/core/Paths.h"
#include "platform/json/Json.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/LocalizedTerm.h"
#include "platform/ui/Label.h"
#include "services/AdPacing.h"
#include "support/GameFixture.h"
#include "ui/DebugPopup.h"
#include "ui/Popup.h"
#include "ui/PopupController.h"

namespace kb {
namespace {

Json Table(const std::string& language) { return Json::ReadFile(Paths::Asset("l10n/" + language + ".json")); }

std::set<std::string> Keys(const std::string& language) {
  std::vector<std::string> keys = Table(language).Get("terms").Keys();
  return {keys.begin(), keys.end()};
}

// Node path -> text of every label shown under root.
using Texts = std::map<std::string, std::string>;

std::string PathOf(const Node* node) {
  std::string path;
  for (const Node* n = node; n; n = n->Parent()) path = "/" + n->Name() + path;
  return path;
}

void Collect(Node* root, Texts& out) {
  for (Label* label : root->GetComponentsInChildren<Label>(false)) out[PathOf(label->GetNode())] = label->Text();
}

bool HasWord(const std::string& text) { return std::regex_search(text, std::regex("[A-Za-z]{2}")); }

class TermTablesTest : public test::GameFixture {
 protected:
  void TearDown() override {
    Localization::SetLanguage("en");
    GameFixture::TearDown();
  }

  // The game scene's own labels and those of every popup, shown one after the other.
  Texts Screens() {
    Texts texts;
    Collect(engine->SceneRoot(), texts);
    PopupController* popups = PopupController::Instance();
    std::vector<Popup*> all = engine->FindObjectsOfType<Popup>(true);
    std::sort(all.begin(), all.end(), [](Popup* a, Popup* b) { return a->GetNode()->Name() < b->GetNode()->Name(); });
    for (Popup* popup : all) {
      if (dynamic_cast<DebugPopup*>(popup)) continue;  // the developers' own
      popups->Show({}, popup, ShowAction::DismissCurrent);
      Seconds(1.2f);
      Collect(popup->GetNode(), texts);
      popups->DismissAll();
      Seconds(0.6f);
    }
    return texts;
  }
};

TEST_F(TermTablesTest, TheThreeTablesHoldTheSameTerms) {
  const std::set<std::string> en = Keys("en");
  ASSERT_GT(en.size(), 50u);
  EXPECT_EQ(Keys("fr"), en);
  EXPECT_EQ(Keys("es"), en);
  EXPECT_EQ(Table("en").Get("terms").GetString(AdPacing::kNotAvailableTerm), AdPacing::kNotAvailableMessage);
}

// Texts the data names rather than the code: tutorial hints of the level files and skin names.
TEST_F(TermTablesTest, TheTextsOfTheDataAreTerms) {
  const std::set<std::string> en = Keys("en");
  int hints = 0;
  for (const auto& file : std::filesystem::directory_iterator(Paths::Asset("levels"))) {
    if (file.path().extension() != ".json") continue;
    const Json tutorial = Json::ReadFile(file.path().string()).Get("tutorial");
    std::vector<std::string> texts;
    for (const char* field : {"round1", "hero", "enemy", "text2", "text"}) texts.push_back(tutorial.GetString(field));
    const Json rounds = tutorial.Get("rounds");
    for (size_t i = 0; i < rounds.Size(); ++i) texts.push_back(rounds.At(i).GetString("text"));
    for (const std::string& text : texts) {
      if (text.empty()) continue;
      ++hints;
      EXPECT_TRUE(en.count(text)) << file.path().filename() << ": " << text;
    }
  }
  EXPECT_GE(hints, 10);
  for (const char* catalogue : {"HeroSkinResources", "PrincessSkinResources"}) {
    const Json skins = Json::ReadFile(Paths::Asset(std::string("catalogues/") + catalogue + ".json")).Get("SkinDatas");
    ASSERT_GT(skins.Size(), 3u) << catalogue;
    for (size_t i = 0; i < skins.Size(); ++i)
      EXPECT_TRUE(en.count("Skin_" + skins.At(i).GetString("Name"))) << catalogue << ": " << skins.At(i).GetString("Name");
  }
}

TEST_F(TermTablesTest, EveryTermOnTheScreensAndPopupsIsInTheTables) {
  const std::set<std::string> en = Keys("en");
  auto check = [&](const char* where) {
    int seen = 0;
    for (LocalizedTerm* term : engine->FindObjectsOfType<LocalizedTerm>(true)) {
      ++seen;
      EXPECT_TRUE(en.count(term->TermKey())) << where << ": " << term->TermKey();
    }
    EXPECT_GT(seen, 10) << where;
  };
  Data::SetCurrentLevel(2);
  Boot();
  ASSERT_TRUE(UntilScene("HomeScene"));
  Steps(2);
  check("home");
  StartFromHome();
  check("game");
}

// The player picks French or Spanish in the settings while the game runs: no label of the game
// screen or of any popup keeps its English text, and no term the code asks for is unknown. A text
// may stay as in English only where the tables say so ("OK", names).
TEST_F(TermTablesTest, EveryScreenAndPopupReadsInTheChosenLanguage) {
  Localization::SetLanguage("en");
  Data::SetCurrentLevel(2);
  Boot();
  StartFromHome();
  KingdomPopups::Ensure(PopupController::Instance());
  const Texts english = Screens();
  ASSERT_GT(english.size(), 100u);
  EXPECT_FALSE(Logged("Unknown term")) << "a term the code asks for is in no table";

  const Json en = Table("en").Get("terms");
  for (const char* language : {"fr", "es"}) {
    // Texts the two tables share, their parameters standing for anything.
    std::vector<std::regex> same{std::regex("Keepbreaker")};
    const Json terms = Table(language).Get("terms");
    for (const std::string& key : terms.Keys()) {
      const std::string text = terms.GetString(key);
      if (text != en.GetString(key)) continue;
      const std::string pattern = std::regex_replace(std::regex_replace(text, std::regex(R"([.^$|()\[\]*+?\\])"), "\\$&"),
                                                     std::regex(R"(\{[A-Z]+\})"), ".*");
      same.emplace_back(pattern);
    }
    for (const std::string& code : Localization::Languages()) same.emplace_back(Localization::LanguageName(code));

    ASSERT_TRUE(Localization::SetLanguage(language));
    Steps(2);
    const Texts shown = Screens();
    int compared = 0;
    for (const auto& [path, text] : shown) {
      auto it = english.find(path);
      if (it == english.end() || !HasWord(text)) continue;
      ++compared;
      if (text != it->second) continue;
      const bool shared = std::any_of(same.begin(), same.end(), [&](const std::regex& r) { return std::regex_match(text, r); });
      EXPECT_TRUE(shared) << language << ": " << path << " still reads \"" << text << "\"";
    }
    EXPECT_GT(compared, 100) << language;
  }
}

}  // namespace
}  // namespace kb
