#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace kb {
namespace {

// The bot plays every shipped level through the real game, headless: the rules model that found
// its plans and the game must agree on every one of them. After each boss level it looks the boss
// up in the collection book.
TEST(Autoplay, TheBotWinsEveryShippedLevel) {
  test::TempDir dir;
  std::string out;
  int code = test::RunGame({"--headless", "--autoplay", "60", "--data-dir", dir.File("data")}, &out);
  EXPECT_EQ(code, 0) << out;
  std::istringstream lines(out);
  int won = 0, books = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("book: saw ", 0) == 0) {
      ++books;
      EXPECT_NE(line.find(" (level " + std::to_string(books * 5) + ")"), std::string::npos) << line;
      EXPECT_EQ(line.find("Boss_"), std::string::npos) << line;  // a name, not a missing term
    }
    if (line.rfind("level ", 0) != 0) continue;
    EXPECT_NE(line.find(": won,"), std::string::npos) << line;
    won += line.find(": won,") != std::string::npos;
  }
  EXPECT_EQ(won, 60);
  EXPECT_EQ(books, 12);
}

}  // namespace
}  // namespace kb
