#include <gtest/gtest.h>

#include <string>

#include "level/LevelFormat.h"
#include "level/LevelSolver.h"

namespace kb {
namespace {

TEST(ShippedLevels, EveryLevelIsValidAndWinnable) {
  std::string dir = std::string(KB_TEST_SOURCE_DIR) + "/assets/levels";
  std::vector<LevelError> folder;
  std::vector<std::string> files = LevelFormat::LevelFiles(dir, &folder);
  for (const auto& e : folder) ADD_FAILURE() << e.ToString();
  EXPECT_GE(files.size(), 5u);
  for (const std::string& file : files) {
    LevelFormat::Result r = LevelFormat::ReadFile(file);
    for (const auto& e : r.errors) ADD_FAILURE() << e.ToString();
    if (!r.Ok()) continue;
    SolverResult s = LevelSolver::Solve(*r.level);
    EXPECT_TRUE(s.winnable) << file;
    // The plan replays to a win on a fresh copy, as the bot will play it.
    LevelPuzzle p(*r.level);
    for (PuzzleDrop d : s.plan) EXPECT_TRUE(p.Drop(d).accepted) << file;
    EXPECT_EQ(p.Outcome(), PuzzleOutcome::Won) << file;
  }
}

}  // namespace
}  // namespace kb
