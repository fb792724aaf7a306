// Reading the hero's skeleton file (the largest one, loaded for the loading screen at start-up):
// the JSON parse alone, and the whole read into SkeletonData.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Paths.h"
#include "platform/json/Json.h"
#include "platform/skeleton/SkeletonData.h"

namespace kb {
namespace {

std::string HeroPath() { return Paths::Asset("skeletons/hero.json"); }

void BM_SkeletonJsonParse(benchmark::State& state) {
  const std::string path = HeroPath();
  for (auto _ : state) {
    Json json = Json::ReadFile(path);
    if (json.IsNull()) state.SkipWithError("cannot read hero.json");
    benchmark::DoNotOptimize(json);
  }
}
BENCHMARK(BM_SkeletonJsonParse)->Unit(benchmark::kMillisecond);

void BM_SkeletonDataRead(benchmark::State& state) {
  const std::string path = HeroPath();
  for (auto _ : state) {
    auto data = SkeletonData::ReadFile(path);
    if (!data) state.SkipWithError("cannot read hero.json");
    benchmark::DoNotOptimize(data);
  }
}
BENCHMARK(BM_SkeletonDataRead)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kb
