// The preference store on a real file: reads and writes of the in-memory values, the
// frame-end commit of a busy frame, and the full save done at pause.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/SqlitePreferenceStore.h"

namespace fs = std::filesystem;
using namespace kb;

namespace {

struct BenchStore {
  fs::path dir;
  std::unique_ptr<SqlitePreferenceStore> store;
  std::vector<std::string> keys;
  BenchStore() {
    char pattern[] = "/tmp/kb-bench-store-XXXXXX";
    dir = mkdtemp(pattern);
    store = std::make_unique<SqlitePreferenceStore>((dir / "prefs.db").string());
    // About the size of a player's record late in the game.
    for (int i = 0; i < 400; ++i) {
      keys.push_back("RECORD_KEY_" + std::to_string(i));
      store->SetInt(keys.back(), i);
    }
    store->SetString("CURRENT_SKIN_HERO", "knight");
    store->Save();
  }
  ~BenchStore() {
    store.reset();
    fs::remove_all(dir);
  }
};

void BM_StoreGetInt(benchmark::State& state) {
  BenchStore b;
  const std::string key = "RECORD_KEY_123";
  for (auto _ : state) benchmark::DoNotOptimize(b.store->GetInt(key, -1));
}
BENCHMARK(BM_StoreGetInt);

void BM_StoreSetInt(benchmark::State& state) {
  BenchStore b;
  int v = 0;
  size_t i = 0;
  for (auto _ : state) {
    b.store->SetInt(b.keys[i], ++v);
    i = (i + 1) % 100;
  }
}
BENCHMARK(BM_StoreSetInt);

void BM_StoreCommit100ChangedKeys(benchmark::State& state) {
  BenchStore b;
  int v = 1000;
  for (auto _ : state) {
    ++v;
    for (int k = 0; k < 100; ++k) b.store->SetInt(b.keys[k], v);
    b.store->Commit();
  }
}
BENCHMARK(BM_StoreCommit100ChangedKeys)->Unit(benchmark::kMicrosecond);

void BM_StoreSaveAtPause(benchmark::State& state) {
  BenchStore b;
  int v = 0;
  for (auto _ : state) {
    b.store->SetInt("COIN_TOTAL", ++v);
    b.store->Save();
  }
}
BENCHMARK(BM_StoreSaveAtPause)->Unit(benchmark::kMicrosecond);

}  // namespace
