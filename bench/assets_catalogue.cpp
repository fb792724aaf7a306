// Loading and parsing the largest level file, read at once and through the asynchronous path
// (worker thread, then the main-thread task queue). Without authored levels a generated
// level of a generous size stands in.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace fs = std::filesystem;
using namespace kb;

namespace {

// A level of 6 towers of 20 rooms with 6 things in each: far more than a screen holds.
std::string GeneratedLevel() {
  std::ostringstream s;
  s << "{\"condition\": \"KillAll\", \"boss\": null, \"towers\": [";
  for (int t = 0; t < 6; ++t) {
    s << (t ? "," : "") << "{\"kind\": \"visit\", \"rooms\": [";
    for (int r = 0; r < 20; ++r) {
      s << (r ? "," : "") << "{\"floor\": " << r << ", \"units\": [";
      for (int u = 0; u < 6; ++u)
        s << (u ? "," : "") << "{\"type\": \"enemy\", \"kind\": \"Orc\", \"power\": " << t * 1000 + r * 10 + u
          << ", \"slot\": " << u << ", \"skin\": \"default\", \"flip\": false, \"item\": {\"op\": \"multiply\", \"value\": 2}}";
      s << "]}";
    }
    s << "]}";
  }
  s << "]}";
  return s.str();
}

struct LevelFolder {
  fs::path root;
  std::string key;
  uintmax_t bytes = 0;
  bool generated = false;
  LevelFolder() {
    // The largest authored level, when there are any.
    std::error_code ec;
    std::string assets = Paths::AssetsDir();
    if (!assets.empty())
      for (fs::directory_iterator it(fs::path(assets) / "levels", ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json" && it->file_size() > bytes) {
          bytes = it->file_size();
          key = it->path().stem().string();
          root = assets;
        }
    if (!key.empty()) return;
    char pattern[] = "/tmp/kb-bench-assets-XXXXXX";
    root = mkdtemp(pattern);
    fs::create_directories(root / "levels");
    std::ofstream(root / "levels/Level999.json") << GeneratedLevel();
    key = "Level999";
    bytes = fs::file_size(root / "levels/Level999.json");
    generated = true;
  }
  ~LevelFolder() {
    if (generated) fs::remove_all(root);
  }
};

void BM_LevelLoadNow(benchmark::State& state) {
  LevelFolder folder;
  Engine engine;
  AssetCatalogue& catalogue = engine.System<AssetCatalogue>();
  catalogue.SetRoot(folder.root.string());
  for (auto _ : state) benchmark::DoNotOptimize(catalogue.LoadNow(folder.key));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * folder.bytes));
  state.SetLabel(folder.key + (folder.generated ? " (generated), " : ", ") + std::to_string(folder.bytes) + " bytes");
}
BENCHMARK(BM_LevelLoadNow)->Unit(benchmark::kMicrosecond);

void BM_LevelLoadAsync(benchmark::State& state) {
  LevelFolder folder;
  Engine engine;
  AssetCatalogue& catalogue = engine.System<AssetCatalogue>();
  catalogue.SetRoot(folder.root.string());
  for (auto _ : state) {
    bool done = false;
    catalogue.LoadAsync(folder.key, [&](const Json& j) { done = !j.IsNull(); });
    while (!done) {
      engine.Tasks().Drain();  // the task step of a frame, without the rest of it
      if (!done) std::this_thread::yield();
    }
  }
  state.SetLabel(folder.key + (folder.generated ? " (generated), " : ", ") + std::to_string(folder.bytes) + " bytes");
}
BENCHMARK(BM_LevelLoadAsync)->Unit(benchmark::kMicrosecond);

}  // namespace
