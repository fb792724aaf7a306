// The solver over every shipped level (target: well under 1 s for all of them), and over a wide
// synthetic level whose rooms can be taken in any order, to show the headroom for larger levels.
#include <benchmark/benchmark.h>

#include <string>

#include "level/LevelFormat.h"
#include "level/LevelSolver.h"
#include "platform/core/Paths.h"

namespace {

const std::vector<kb::LevelData>& ShippedLevels() {
  static const std::vector<kb::LevelData> levels = [] {
    std::vector<kb::LevelData> out;
    for (const std::string& file : kb::LevelFormat::LevelFiles(kb::Paths::Asset("levels")))
      if (auto r = kb::LevelFormat::ReadFile(file); r.Ok()) out.push_back(*r.level);
    return out;
  }();
  return levels;
}

void BM_SolveShippedLevels(benchmark::State& state) {
  const auto& levels = ShippedLevels();
  if (levels.empty()) return state.SkipWithError("no shipped levels found");
  size_t states = 0;
  for (auto _ : state) {
    states = 0;
    for (const auto& level : levels) {
      kb::SolverResult r = kb::LevelSolver::Solve(level);
      states += r.states;
      benchmark::DoNotOptimize(r.winnable);
    }
  }
  state.counters["levels"] = static_cast<double>(levels.size());
  state.counters["states"] = static_cast<double>(states);
}
BENCHMARK(BM_SolveShippedLevels)->Unit(benchmark::kMicrosecond);

// Three towers of six rooms, each room an enemy and a multiplier or a trap: every order of a
// tower's rooms is a plan.
void BM_SolveWideLevel(benchmark::State& state) {
  std::string towers;
  for (int t = 0; t < 3; ++t) {
    std::string rooms;
    for (int r = 0; r < 6; ++r) {
      std::string item = r % 2 ? R"({"class": "ItemMultiOrDivi", "damage": 1.5})" : R"({"class": "ItemTrap", "damage": 2})";
      rooms += std::string(rooms.empty() ? "" : ",") + R"({"units": [{"class": "EnemyWolf", "damage": )" +
               std::to_string(1 + r + 10 * t) + "}, " + item + "]}";
    }
    towers += std::string(towers.empty() ? "" : ",") + "{\"rooms\": [" + rooms + "]}";
  }
  std::string json = R"({"condition": "KillAll", "homeTower": {"rooms": [{"units": [{"class": "Player", "damage": 20}]}]},
                        "visitTowers": [)" + towers + "]}";
  auto parsed = kb::LevelFormat::ParseText(json, "wide.json");
  if (!parsed.Ok()) return state.SkipWithError(parsed.errors[0].ToString().c_str());
  size_t states = 0;
  for (auto _ : state) {
    kb::SolverResult r = kb::LevelSolver::Solve(*parsed.level);
    states = r.states;
    benchmark::DoNotOptimize(r.plans);
  }
  state.counters["states"] = static_cast<double>(states);
}
BENCHMARK(BM_SolveWideLevel)->Unit(benchmark::kMillisecond);

}  // namespace
