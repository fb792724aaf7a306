// The solver over every shipped level (target: 10 ms for all of them), over the largest level
// the format allows (target: 100 ms and 64 MB), and past those limits: a wide level of 10 rooms
// to a tower, and the largest shipped level with twice its rooms or three times its towers.
#include <benchmark/benchmark.h>

#include <string>

#include "LargestLevel.h"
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

// towers x rooms, each room a multiplier or a trap, then a sword, then an enemy: every order of a
// tower's rooms is a plan. Read through the format within its limits; past them the rooms are
// added to the level as read, as a level the format refuses would have them.
kb::LevelData WideLevel(int towerCount, int roomCount) {
  std::string towers;
  for (int t = 0; t < towerCount; ++t) {
    std::string rooms;
    for (int r = 0; r < std::min(roomCount, kb::LevelFormat::kMaxRoomsPerTower); ++r) {
      std::string item = r % 2 ? R"({"class": "ItemMultiOrDivi", "damage": 1.5})" : R"({"class": "ItemTrap", "damage": 2})";
      rooms += std::string(rooms.empty() ? "" : ",") + "{\"units\": [" + item +
               R"(, {"class": "ItemEquip", "EquipType": "Sword", "damage": 1}, {"class": "EnemyWolf", "damage": )" +
               std::to_string(1 + r + 10 * t) + "}]}";
    }
    towers += std::string(towers.empty() ? "" : ",") + "{\"rooms\": [" + rooms + "]}";
  }
  std::string json = R"({"condition": "KillAll", "homeTower": {"rooms": [{"units": [{"class": "Player", "damage": 20}]}]},
                        "visitTowers": [)" + towers + "]}";
  auto parsed = kb::LevelFormat::ParseText(json, "wide.json");
  if (!parsed.Ok()) return {};
  kb::LevelData level = *parsed.level;
  for (auto& tower : level.visitTowers)
    for (int r = static_cast<int>(tower.rooms.size()); r < roomCount; ++r) tower.rooms.insert(tower.rooms.begin(), tower.rooms[1]);
  return level;
}

void Solve(benchmark::State& state, const kb::LevelData& level) {
  if (level.visitTowers.empty()) return state.SkipWithError("the level was not read");
  kb::SolverResult r;
  for (auto _ : state) {
    r = kb::LevelSolver::Solve(level);
    benchmark::DoNotOptimize(r.plan);
  }
  state.counters["states"] = static_cast<double>(r.states);
  state.counters["winnable"] = r.winnable;
  size_t rooms = 0;
  for (const auto& t : level.visitTowers) rooms += t.rooms.size();
  state.counters["rooms"] = static_cast<double>(rooms);
}

void BM_SolveLargestAllowedLevel(benchmark::State& state) {
  Solve(state, WideLevel(kb::LevelFormat::kMaxVisitTowers, kb::LevelFormat::kMaxRoomsPerTower));
}
BENCHMARK(BM_SolveLargestAllowedLevel)->Unit(benchmark::kMillisecond);

void BM_SolveWideLevel10Rooms(benchmark::State& state) { Solve(state, WideLevel(3, 10)); }
BENCHMARK(BM_SolveWideLevel10Rooms)->Unit(benchmark::kMillisecond);

// The largest shipped level past the format's limits, as such levels were tried before.
void BM_SolveLargestShippedTwiceTheRooms(benchmark::State& state) {
  kb::LevelData level = *kb::LargestShippedLevel();
  for (auto& tower : level.visitTowers) {
    auto rooms = tower.rooms;
    tower.rooms.insert(tower.rooms.begin(), rooms.begin(), rooms.end());
  }
  Solve(state, level);
}
BENCHMARK(BM_SolveLargestShippedTwiceTheRooms)->Unit(benchmark::kMillisecond);

void BM_SolveLargestShippedThreeTimesTheTowers(benchmark::State& state) {
  kb::LevelData level = *kb::LargestShippedLevel();
  auto towers = level.visitTowers;
  for (int i = 0; i < 2; ++i) level.visitTowers.insert(level.visitTowers.begin(), towers.begin(), towers.end());
  Solve(state, level);
}
BENCHMARK(BM_SolveLargestShippedThreeTimesTheTowers)->Unit(benchmark::kMillisecond);

}  // namespace
