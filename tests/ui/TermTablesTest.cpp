// Every text of the screens is a term of all three term tables, and reads in the chosen language.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string_view>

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

// Two letters in a row: a word, not a number or a sign.
bool HasWord(const std::string& text) {
  for (size_t i = 0; i + 1 < text.size(); ++i)
    if (std::isalpha(static_cast<unsigned char>(text[i])) && std::isalpha(static_cast<unsigned char>(text[i + 1])))
      return true;
  return false;
}

// Whether text reads as the term's text with anything in place of each {NAME}.
bool Matches(std::string_view text, std::string_view term) {
  const size_t open = term.find('{'), close = open == term.npos ? open : term.find('}', open);
  if (close == term.npos) return text == term;
  if (text.substr(0, open) != term.substr(0, open)) return false;
  const std::string_view rest = term.substr(close + 1);
  for (size_t i = open; i <= text.size(); ++i)
    if (Matches(text.substr(i), rest)) return true;
  return false;
}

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
    for (size_t i = 0; i < skins.Size(); ++i) {
      const std::string name = skins.At(i).GetString("Name");
      EXPECT_TRUE(en.count("Skin_" + name)) << catalogue << ": " << name;
    }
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

// The player picks French or Spanish in the settings while the game runs: no label of the home,
// game and collection screens or of any popup keeps its English text, and no term the code asks
// for is unknown. A text may stay as in English only where the tables say so ("OK", names).
TEST_F(TermTablesTest, EveryScreenAndPopupReadsInTheChosenLanguage) {
  const std::vector<std::string> languages{"en", "fr", "es"};
  std::map<std::string, Texts> shown;
  auto screen = [&](const std::function<Texts()>& collect) {
    for (const std::string& language : languages) {
      ASSERT_TRUE(Localization::SetLanguage(language));
      Steps(2);
      Texts texts = collect();
      shown[language].insert(texts.begin(), texts.end());
    }
  };
  auto scene = [&] {
    Texts texts;
    Collect(engine->SceneRoot(), texts);
    return texts;
  };
  Localization::SetLanguage("en");
  Data::SetCurrentLevel(2);
  Boot();
  ASSERT_TRUE(UntilScene("HomeScene"));
  Seconds(0.5f);
  screen(scene);
  engine->LoadSceneNow("Collection");
  Seconds(0.5f);
  screen(scene);
  Boot();
  StartFromHome();
  KingdomPopups::Ensure(PopupController::Instance());
  screen([&] { return Screens(); });
  EXPECT_FALSE(Logged("Unknown term")) << "a term the code asks for is in no table";

  const Texts& english = shown["en"];
  const Json en = Table("en").Get("terms");
  for (const char* language : {"fr", "es"}) {
    // Texts the two tables share ("OK", names), and the languages' own names.
    std::vector<std::string> same{"Keepbreaker"};
    const Json terms = Table(language).Get("terms");
    for (const std::string& key : terms.Keys())
      if (terms.GetString(key) == en.GetString(key)) same.push_back(terms.GetString(key));
    for (const std::string& code : Localization::Languages()) same.push_back(Localization::LanguageName(code));

    int compared = 0;
    for (const auto& [path, text] : shown[language]) {
      auto it = english.find(path);
      if (it == english.end() || !HasWord(text)) continue;
      ++compared;
      if (text != it->second) continue;
      const bool shared = std::any_of(same.begin(), same.end(), [&](const std::string& t) { return Matches(text, t); });
      EXPECT_TRUE(shared) << language << ": " << path << " still reads \"" << text << "\"";
    }
    EXPECT_GT(compared, 150) << language;
  }
}

}  // namespace
}  // namespace kb
