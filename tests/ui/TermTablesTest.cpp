// Every text of the screens is a term of all three term tables.
#include <set>

#include "platform/core/Paths.h"
#include "platform/json/Json.h"
#include "platform/l10n/LocalizedTerm.h"
#include "support/GameFixture.h"
#include "ui/PopupController.h"

namespace kb {
namespace {

std::set<std::string> Keys(const std::string& language) {
  Json table = Json::ReadFile(Paths::Asset("l10n/" + language + ".json"));
  std::vector<std::string> keys = table.Get("terms").Keys();
  return {keys.begin(), keys.end()};
}

class TermTablesTest : public test::GameFixture {};

TEST_F(TermTablesTest, TheThreeTablesHoldTheSameTerms) {
  const std::set<std::string> en = Keys("en");
  ASSERT_GT(en.size(), 50u);
  EXPECT_EQ(Keys("fr"), en);
  EXPECT_EQ(Keys("es"), en);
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

}  // namespace
}  // namespace kb
