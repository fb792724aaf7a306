// Every shipped level, played through the real game by the plan the rules model finds: the game
// must agree with the model and win.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "HeroFixture.h"

#include "enemies/EnemyKinds.h"
#include "level/LevelPuzzle.h"
#include "level/LevelSolver.h"
#include "level/RoomTower.h"
#include "platform/core/Paths.h"

namespace kb::test {
namespace {

class ShippedPlansTest : public HeroTest {};

// The same drops go to the game and to the puzzle model in step. After each drop that does not end
// the level, the hero's power has to equal the model's, so a difference shows at the drop that
// caused it.
TEST_F(ShippedPlansTest, TheSolversPlanWinsInTheGame) {
  RegisterEnemyKinds(f.factory);  // the real kinds with their real skeletons
  // The run begins at KB_FIRST_LEVEL if that is set, otherwise at 1, and ends at the first number
  // with no file.
  for (int n = std::getenv("KB_FIRST_LEVEL") ? std::atoi(std::getenv("KB_FIRST_LEVEL")) : 1;; ++n) {
    std::ifstream in(Paths::Asset("levels/Level" + std::to_string(n) + ".json"));
    if (!in) break;
    SCOPED_TRACE("Level" + std::to_string(n));
    std::stringstream text;
    text << in.rdbuf();
    Build(text.str());
    ASSERT_TRUE(hero());
    SolverResult plan = LevelSolver::Solve(f.Data());
    // A level the solver finds no win for is passed over.
    if (!plan.winnable) continue;
    LevelPuzzle puzzle(f.Data());
    game->wins = game->losses = 0;
    game->state = EGameState::Playing;
    if (f.Data().boss && f.Data().boss->tapFight) hero()->isTapFightLevel = true;
    for (PuzzleDrop drop : plan.plan) {
      ASSERT_TRUE(StepUntil([&] { return hero()->Turn() == ETurn::Drag && f.host->touch; }, 20))
          << LevelSolver::DropText(drop) << " turn " << ToString(hero()->Turn());
      f.StepSeconds(1.2f);  // let the camera settle after a change of tower
      // The slot is asked for before the model takes the drop, while model and game still agree on
      // the rooms.
      int slot = puzzle.SlotIndex(drop);
      puzzle.Drop(drop);
      RoomTower* room = Room(drop.tower, slot);
      ASSERT_TRUE(room) << LevelSolver::DropText(drop);
      f.DragHero(room);
      EXPECT_EQ(hero()->GetNode()->Parent(), room->GetNode()) << "drop " << LevelSolver::DropText(drop) << " slot " << slot << " turn " << ToString(hero()->Turn());
      // The winning drop skips the wait and the power check; the end of the level is awaited
      // below.
      if (puzzle.Outcome() == PuzzleOutcome::Won) break;
      ASSERT_TRUE(StepUntil([&] { return hero()->Turn() == ETurn::Drag || game->wins + game->losses > 0; }, 20));
      EXPECT_EQ(hero()->Damage(), puzzle.Power()) << "after " << LevelSolver::DropText(drop);
    }
    ASSERT_TRUE(StepUntil([&] {
      // A tap every 15 frames makes four a second at 60 frames a second.
      if (hero()->Turn() == ETurn::FightingBoss && f.engine.Time().FrameCount() % 15 == 0) f.input.Tap({540, 1800});
      return game->wins + game->losses > 0;
    }, 60));
    EXPECT_EQ(game->wins, 1);
    EXPECT_EQ(game->losses, 0);
  }
}

}  // namespace
}  // namespace kb::test
