#include <gtest/gtest.h>

#include <random>
#include <unordered_set>

#include "level/LevelSolver.h"
#include "level/LevelTextFixture.h"

namespace kb {
namespace {

using test::LevelJson;

struct SolveCase {
  const char* name;
  std::string json;
  bool winnable;
  std::string plan;
  uint64_t wins;
  uint64_t plans;
  std::optional<int64_t> margin;
};
void PrintTo(const SolveCase& c, std::ostream* os) { *os << c.name; }


std::string Rooms(const std::string& rooms) { return "[{\"rooms\": [" + rooms + "]}]"; }
std::string Enemy(int power, const char* cls = "EnemyWolf") {
  return "{\"units\": [{\"class\": \"" + std::string(cls) + "\", \"damage\": " + std::to_string(power) + "}]}";
}

class LevelSolverKnown : public testing::TestWithParam<SolveCase> {};

TEST_P(LevelSolverKnown, FindsThePlanAndCountsThePlans) {
  const SolveCase& c = GetParam();
  LevelData level = test::MustParse(c.json);
  SolverResult r = LevelSolver::Solve(level);
  EXPECT_EQ(r.winnable, c.winnable);
  EXPECT_EQ(LevelSolver::PlanText(r.plan), c.plan);
  EXPECT_EQ(r.minMargin, c.margin);
  PlanCounts counts = LevelSolver::CountPlans(level);
  EXPECT_TRUE(counts.complete);
  EXPECT_EQ(counts.winningPlans, c.wins);
  EXPECT_EQ(counts.plans, c.plans);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LevelSolverKnown,
    testing::Values(
        // 10 > 6 -> 16 > 12 -> 28 > 25: only the weakest-first order wins.
        SolveCase{"Order", LevelJson(Rooms(Enemy(25) + "," + Enemy(6) + "," + Enemy(12))), true, "A2 A3 A1", 1, 4, 3},
        // 5 against 5 and 6: nothing to start with.
        SolveCase{"Unwinnable", LevelJson(Rooms(Enemy(5) + "," + Enemy(6)), 5), false, "", 0, 2, std::nullopt},
        // Any order wins; the safer one is chosen among the shortest: 5>1, 6>4 (margin 2) beats 5>4 (margin 1).
        SolveCase{"AnyOrder", LevelJson(Rooms(Enemy(4) + "," + Enemy(1)), 5), true, "A2 A1", 2, 2, 2},
        // A caged princess without the key is no move: only the two kills are plans.
        SolveCase{"NoKey", LevelJson(Rooms(R"({"units": [{"class": "Princess", "lockObj": true}]},)" + Enemy(1) + "," + Enemy(2))),
                  true, "A2 A3", 2, 2, 9},
        // The princess wins at once, whenever she is visited.
        SolveCase{"Rescue", LevelJson(Rooms(Enemy(1) + R"(, {"units": [{"class": "Princess"}]})"), 10, "SaveKissy"),
                  true, "A2", 2, 2, std::nullopt},
        // Multiply after growing: 5 -> 9 -> 27 > 25.
        SolveCase{"Multiplier", LevelJson(Rooms(Enemy(25) + R"(, {"units": [{"class": "ItemMultiOrDivi", "damage": 3}]},)" + Enemy(4)), 5),
                  true, "A3 A2 A1", 1, 5, 1},
        // Two towers: the second opens only after the first is clear, then the boss.
        SolveCase{"TowersAndBoss",
                  LevelJson(R"([{"rooms": [)" + Enemy(2) + "," + Enemy(3) + R"(]}, {"rooms": [)" + Enemy(14) + R"(]}])", 10,
                            "KillBoss", R"(, "boss": {"class": "EnemyBoss", "damage": 28})"),
                  true, "A1 A2 B1", 2, 2, 1}),
    [](const testing::TestParamInfo<SolveCase>& info) { return std::string(info.param.name); });

// The fewest drops of any winning order, by a plain walk over every state, power included.
int ShortestWin(const LevelData& level) {
  std::vector<LevelPuzzle> layer{LevelPuzzle(level)};
  std::unordered_set<LevelPuzzle::Key, LevelPuzzleKeyHash> seen;
  for (int depth = 1; !layer.empty(); ++depth) {
    std::vector<LevelPuzzle> next;
    for (const LevelPuzzle& state : layer)
      for (PuzzleDrop drop : state.ValidDrops()) {
        LevelPuzzle p = state;
        p.Drop(drop);
        if (p.Outcome() == PuzzleOutcome::Won) return depth;
        if (p.Outcome() == PuzzleOutcome::Playing && seen.insert(p.StateKey()).second) next.push_back(p);
      }
    layer = std::move(next);
  }
  return -1;
}

// Random small levels of every kind of thing: the search over sets of things left agrees with
// the walk over every order on whether a level can be won and on the fewest drops, and its plan
// wins when played.
TEST(LevelSolver, AgreesWithEveryOrderOnRandomLevels) {
  std::mt19937 random(26);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  auto thing = [&]() -> std::string {
    std::string power = std::to_string(1 + pick(40));
    switch (pick(8)) {
      case 0: return R"({"class": "EnemyGoblin", "damage": )" + power + "}";
      case 1: return R"({"class": "ItemMultiOrDivi", "damage": )" + std::to_string(1 + pick(3)) + ".5}";
      case 2: return R"({"class": "ItemMultiOrDivi", "EquipType": "Division", "damage": )" + std::to_string(2 + pick(2)) + "}";
      case 3: return R"({"class": "ItemEquip", "EquipType": "Sword", "damage": )" + power + "}";
      case 4: return R"({"class": "ItemTrap", "damage": )" + power + "}";
      case 5: return R"({"class": "ItemChest"})";
      default: return R"({"class": "EnemyWolf", "damage": )" + power + "}";
    }
  };
  int checked = 0, won = 0;
  for (int n = 0; n < 400; ++n) {
    std::string towers;
    int towerCount = 1 + pick(3);
    for (int t = 0; t < towerCount; ++t) {
      std::string rooms;
      int roomCount = 1 + pick(4);
      for (int r = 0; r < roomCount; ++r) {
        std::string units = thing();
        if (pick(2)) units += ", " + thing();
        rooms += std::string(r ? ", " : "") + "{\"units\": [" + units + "]}";
      }
      towers += std::string(t ? ", " : "") + "{\"rooms\": [" + rooms + "]}";
    }
    bool boss = pick(3) == 0;
    std::string json = LevelJson("[" + towers + "]", 2 + pick(15), boss ? "KillBoss" : "KillAll",
                                 boss ? R"(, "boss": {"class": "EnemyBoss", "damage": )" + std::to_string(20 + pick(200)) + "}" : "",
                                 pick(4) == 0 ? R"(, "hasKey": true)" : "");
    LevelFormat::Result parsed = LevelFormat::ParseText(json, "random.json");
    if (!parsed.Ok()) continue;
    ++checked;
    SCOPED_TRACE(json);
    SolverResult solved = LevelSolver::Solve(*parsed.level);
    PlanCounts counts = LevelSolver::CountPlans(*parsed.level);
    ASSERT_TRUE(counts.complete);
    EXPECT_EQ(solved.winnable, counts.winningPlans > 0);
    if (!solved.winnable) continue;
    ++won;
    EXPECT_EQ(static_cast<int>(solved.plan.size()), ShortestWin(*parsed.level));
    LevelPuzzle play(*parsed.level);
    for (PuzzleDrop drop : solved.plan) EXPECT_TRUE(play.Drop(drop).accepted);
    EXPECT_EQ(play.Outcome(), PuzzleOutcome::Won);
  }
  EXPECT_GT(checked, 300);
  EXPECT_GT(won, 50);
  EXPECT_LT(won, checked);
}

// The largest level the format allows, every room a choice: solved, and every state is a set of
// the current tower's rooms, not an order of them.
TEST(LevelSolver, SolvesTheLargestLevelTheFormatAllows) {
  std::string towers;
  for (int t = 0; t < LevelFormat::kMaxVisitTowers; ++t) {
    std::string rooms;
    for (int r = 0; r < LevelFormat::kMaxRoomsPerTower; ++r) {
      std::string item = r % 2 ? R"({"class": "ItemMultiOrDivi", "damage": 1.5})" : R"({"class": "ItemTrap", "damage": 2})";
      rooms += std::string(r ? ", " : "") + "{\"units\": [" + item + R"(, {"class": "EnemyWolf", "damage": )" +
               std::to_string(1 + r + 10 * t) + "}]}";
    }
    towers += std::string(t ? ", " : "") + "{\"rooms\": [" + rooms + "]}";
  }
  SolverResult r = LevelSolver::Solve(test::MustParse(LevelJson("[" + towers + "]", 20)));
  EXPECT_TRUE(r.winnable);
  EXPECT_EQ(r.plan.size(), static_cast<size_t>(LevelFormat::kMaxVisitTowers * LevelFormat::kMaxRoomsPerTower));
  EXPECT_LE(r.states, static_cast<size_t>(LevelFormat::kMaxVisitTowers) << LevelFormat::kMaxRoomsPerTower);
}

TEST(LevelSolver, SolvesFromAnyState) {
  LevelData level = test::MustParse(LevelJson(Rooms(Enemy(25) + "," + Enemy(6) + "," + Enemy(12))));
  LevelPuzzle p(level);
  p.Drop({0, 1});
  SolverResult r = LevelSolver::Solve(p);
  EXPECT_EQ(LevelSolver::PlanText(r.plan), "A3 A1");
  p.Drop({0, 0});  // lost
  EXPECT_FALSE(LevelSolver::Solve(p).winnable);
}

TEST(LevelSolver, PlanTextReadsBack) {
  std::vector<PuzzleDrop> plan{{0, 0}, {0, 11}, {2, 1}};
  EXPECT_EQ(LevelSolver::PlanText(plan), "A1 A12 C2");
  EXPECT_EQ(LevelSolver::ParsePlan("A1 A12  C2"), plan);
  EXPECT_EQ(LevelSolver::ParsePlan(""), std::vector<PuzzleDrop>{});
  for (const char* bad : {"a1", "A0", "A", "1A", "A1x", "A-1"}) EXPECT_FALSE(LevelSolver::ParsePlan(bad)) << bad;
}

}  // namespace
}  // namespace kb
