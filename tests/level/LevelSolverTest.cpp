#include <gtest/gtest.h>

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
  SolverResult r = LevelSolver::Solve(test::MustParse(c.json));
  EXPECT_EQ(r.winnable, c.winnable);
  EXPECT_EQ(LevelSolver::PlanText(r.plan), c.plan);
  EXPECT_EQ(r.winningPlans, c.wins);
  EXPECT_EQ(r.plans, c.plans);
  EXPECT_EQ(r.minMargin, c.margin);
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
