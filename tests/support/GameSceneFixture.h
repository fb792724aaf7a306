#pragma once
// The game as a player meets it (the whole game headless, see GameFixture), started straight in
// the game scene at a level counter, with the level's rooms named as the level files name them.
#include <string>

#include "flow/GameController.h"
#include "hero/Player.h"
#include "support/GameFixture.h"

namespace kb {

class LevelMap;
class Node;

namespace test {

class GameSceneTest : public GameFixture {
 protected:
  // The game scene at this level counter, stepped until the hero can be dragged.
  void StartLevel(int counter);
  // A new run of the game on the same record, straight into the game scene.
  void RestartAtLevel(int counter);
  Player* Hero() const { return Game() ? Game()->GetPlayer() : nullptr; }
  LevelMap* Map() const { return Game() ? Game()->Map() : nullptr; }
  // A visit tower's room as the level file names it ("A1").
  Node* Room(const std::string& place) const;
};

}  // namespace test
}  // namespace kb
