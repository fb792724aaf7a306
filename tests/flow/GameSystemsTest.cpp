// The tests step the game's own engine systems, in the game's order.
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "platform/systems/GameSystems.h"
#include "support/GameFixture.h"

namespace kb::test {
namespace {

std::vector<std::string> Names(const std::vector<std::type_index>& types) {
  std::vector<std::string> names;
  for (const std::type_index& t : types) names.push_back(t.name());
  return names;
}

class GameSystemsTest : public GameFixture {};

TEST_F(GameSystemsTest, TheFixtureRunsExactlyTheGamesSystemsInTheGamesOrder) {
  Boot();
  StartFromHome();  // a level played: every system made on first use is there by now
  const std::vector<std::string> played = Names(engine->SystemTypes());

  Restart();  // a bare engine given only what the game installs
  InstallGameSystems(*engine);
  EXPECT_EQ(played, Names(engine->SystemTypes()));
}

}  // namespace
}  // namespace kb::test
