/*
 * Checks how text is looked up, filled in and switched between languages, working on static state
 * that is shared by the whole process. The fixture therefore clears the locale variables, resets
 * that state and opens an in-memory preference store before each test, and undoes it afterwards.
 * The tests go from filling placeholders, through a component that rewrites its text when the
 * language changes, to how the language is picked and stored and what is shown when a text is
 * missing.
 */
#include "platform/l10n/Localization.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/l10n/LocalizedTerm.h"
#include "platform/storage/Preferences.h"

namespace fs = std::filesystem;
using namespace kb;

namespace {

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // These two outrank LANG, so a value left over from the machine running the tests would decide
    // the language.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "C", 1);
    Log::Reset();
    Localization::Reset();
    Preferences::OpenInMemory();
  }
  void TearDown() override {
    Log::Reset();
    Localization::Reset();
    Preferences::Close();
    Paths::Reset();
  }
};

}  // namespace

TEST_F(LocalizationTest, NamedParametersAreFilledInOnePass) {
  struct Case {
    const char* text;
    TermParams params;
    const char* expected;
  };
  // In the last row the outer brace is plain text, the inner {VALUE} becomes 1 and the unclosed
  // brace is copied, giving "{1} {open". A name without a parameter, like {B}, stays as written.
  const Case cases[] = {
      {"New day in {VALUE}", {{"VALUE", "03:12:45"}}, "New day in 03:12:45"},
      {"{A} and {A}, not {B}", {{"A", "x"}}, "x and x, not {B}"},
      {"{VALUE}", {{"VALUE", "{VALUE}{VALUE}"}}, "{VALUE}{VALUE}"},  // values are not read again
      {"{{VALUE}} {open", {{"VALUE", "1"}}, "{1} {open"},
  };
  for (const auto& c : cases) EXPECT_EQ(Localization::Fill(c.text, c.params), c.expected) << c.text;
  EXPECT_EQ(Localization::Language(), "en");
  EXPECT_EQ(Localization::Term("NewDayIn", {{"VALUE", "01:00:00"}}), "New day in 01:00:00");
}

TEST_F(LocalizationTest, ABoundTermFollowsTheLanguage) {
  Engine engine;
  Node* node = engine.CreateNode("Title");
  auto* term = node->AddComponent<LocalizedTerm>();
  std::vector<std::string> shown;
  term->SetApply([&](const std::string& text) { shown.push_back(text); });
  term->SetTerm("Level");
  term->SetParameter("VALUE", "12");
  EXPECT_EQ(shown.back(), "Level 12");
  int changes = 0;
  SignalHandle h = Localization::LanguageChanged().Connect([&](const std::string&) { ++changes; });

  ASSERT_TRUE(Localization::SetLanguage("fr"));
  EXPECT_EQ(shown.back(), "Niveau 12");
  EXPECT_EQ(changes, 1);

  // A disabled term catches up when it is enabled again.
  node->SetActive(false);
  size_t before = shown.size();
  ASSERT_TRUE(Localization::SetLanguage("es"));
  EXPECT_EQ(shown.size(), before);
  node->SetActive(true);
  EXPECT_EQ(shown.back(), "Nivel 12");
  // The lambda refers to the local counter, so it leaves the static signal before that counter
  // goes out of scope.
  Localization::LanguageChanged().Disconnect(h);
}

TEST_F(LocalizationTest, TheChoiceIsKeptAndWinsOverTheSystemLanguage) {
  setenv("LANG", "es_ES.UTF-8", 1);
  Localization::Initialize();
  EXPECT_EQ(Localization::Language(), "es");
  ASSERT_TRUE(Localization::SetLanguage("fr"));
  EXPECT_EQ(Preferences::Store().GetString(Localization::kStoreKey), "fr");
  EXPECT_FALSE(Localization::SetLanguage("xx"));
  EXPECT_EQ(Localization::Language(), "fr");

  // Reset drops the current language but leaves the preference store open, so the second
  // Initialize finds "fr" there although LANG still says Spanish.
  Localization::Reset();
  Localization::Initialize();
  EXPECT_EQ(Localization::Language(), "fr");
  EXPECT_EQ(Localization::LanguageName("fr"), "Français");
  EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"en", "es", "fr"}));
}

TEST_F(LocalizationTest, TheSystemLanguageComesFromTheLocaleVariables) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* expected;
  };
  // The first variable that is set decides, in the order LC_ALL, LC_MESSAGES, LANG, even when it
  // names no language: "C.UTF-8" in LC_ALL gives an empty result, not the "fr" of LANG.
  const Case cases[] = {
      {nullptr, nullptr, "pt_BR.UTF-8", "pt"},
      {"de_DE@euro", nullptr, "fr_FR.UTF-8", "de"},
      {nullptr, "es_MX", "fr_FR", "es"},
      {nullptr, nullptr, "POSIX", ""},
      {"C.UTF-8", nullptr, "fr_FR", ""},
  };
  for (const auto& c : cases) {
    // A null entry unsets its variable, so a value from an earlier row cannot leak into this one.
    for (auto [var, value] : {std::pair{"LC_ALL", c.lcAll}, {"LC_MESSAGES", c.lcMessages}, {"LANG", c.lang}})
      value ? setenv(var, value, 1) : unsetenv(var);
    EXPECT_EQ(Localization::SystemLanguage(), c.expected) << c.lang;
  }
}

TEST_F(LocalizationTest, UnknownTermsShowTheirKeyAndMissingTextsFallBackToEnglish) {
  // A writable array, because mkdtemp replaces the X's in place.
  char pattern[] = "/tmp/kb-l10n-XXXXXX";
  fs::path root = mkdtemp(pattern);
  fs::create_directories(root / "l10n");
  std::ofstream(root / "l10n/en.json") << R"({"name": "English", "terms": {"Play": "Play", "Back": "Back"}})";
  std::ofstream(root / "l10n/fr.json") << R"({"name": "Français", "terms": {"Play": "Jouer", "Back": 3}})";
  Paths::SetAssetsDir(root.string());
  int warnings = 0;
  Log::SetListener([&](LogLevel level, const std::string&) { warnings += level == LogLevel::Warning; });

  EXPECT_EQ(Localization::Term("NoSuchTerm"), "NoSuchTerm");
  EXPECT_EQ(Localization::Term("NoSuchTerm"), "NoSuchTerm");
  // Two lookups of the same unknown key warn once.
  EXPECT_EQ(warnings, 1);
  ASSERT_TRUE(Localization::SetLanguage("fr"));  // warns that "Back" is not a text
  EXPECT_EQ(Localization::Term("Play"), "Jouer");
  EXPECT_EQ(Localization::Term("Back"), "Back");
  EXPECT_EQ(warnings, 3);
  fs::remove_all(root);
}
