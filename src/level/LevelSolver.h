#pragma once
// Searches every order of drops of a level (depth first, each state met once) for the wins.
// A plan is a sequence of drops that each change something, ending in a win, a loss, or a state
// where no drop changes anything any more. Drops that change nothing (a caged princess without
// the key, a chest without it) are left out of plans.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/LevelPuzzle.h"

namespace kb {

struct SolverResult {
  bool winnable = false;
  std::vector<PuzzleDrop> plan;      // the shortest winning plan; among those the safest, then the first
  uint64_t winningPlans = 0;         // saturates at the largest value
  uint64_t plans = 0;
  std::optional<int64_t> minMargin;  // smallest power lead along the plan (none: no fight, no trap)
  size_t states = 0;                 // distinct states searched
};

class LevelSolver {
 public:
  static SolverResult Solve(const LevelData& level);
  // From any state of a level, e.g. where the player left the hero.
  static SolverResult Solve(const LevelPuzzle& start);

  // "A1 A3 B2": the visit tower as a letter (A is the first), the room as its number from the top.
  static std::string PlanText(const std::vector<PuzzleDrop>& plan);
  static std::string DropText(PuzzleDrop drop);
  static std::optional<std::vector<PuzzleDrop>> ParsePlan(std::string_view text);
};

}  // namespace kb
