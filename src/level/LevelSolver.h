#pragma once
// Proves levels winnable and finds the plan the bot follows.
//
// A plan is a sequence of drops that each change something, ending in a win, a loss, or a state
// where no drop changes anything any more. Drops that change nothing (a caged princess without
// the key, a chest without it) are left out of plans.
//
// Solve searches the sets of things still to meet, not the orders of drops: the order matters
// only through the hero's power, and every power change of the rules keeps order (an enemy
// beaten or met, a multiplier, a divider, a weapon, a trap, a boss: more power before never means
// less after, nor a loss where less power survives), so each state of the level keeps only the
// ways into it that no other beats on both power and drops (what is left in a tower behind
// counts for neither). CountPlans walks every order instead, to count them; its cost grows with
// the orders, so it stops at a budget of states.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/LevelPuzzle.h"

namespace kb {

struct SolverResult {
  bool winnable = false;
  // The shortest winning plan; among those the safest (where two ways into a state have the same
  // power and drops, the safer goes on), then the first found.
  std::vector<PuzzleDrop> plan;
  std::optional<int64_t> minMargin;  // smallest power lead along the plan (none: no fight, no trap)
  size_t states = 0;                 // distinct states searched
};

struct PlanCounts {
  uint64_t winningPlans = 0;  // saturates at the largest value
  uint64_t plans = 0;
  size_t states = 0;
  bool complete = true;  // false: the budget of states ran out and the counts are a part
};

class LevelSolver {
 public:
  static SolverResult Solve(const LevelData& level);
  // From any state of a level, e.g. where the player left the hero.
  static SolverResult Solve(const LevelPuzzle& start);

  static constexpr size_t kCountBudget = 500'000;
  static PlanCounts CountPlans(const LevelData& level, size_t maxStates = kCountBudget);

  // "A1 A3 B2": the visit tower as a letter (A is the first), the room as its number from the top.
  static std::string PlanText(const std::vector<PuzzleDrop>& plan);
  static std::string DropText(PuzzleDrop drop);
  static std::optional<std::vector<PuzzleDrop>> ParsePlan(std::string_view text);
};

}  // namespace kb
