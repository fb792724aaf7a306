/*
 * Writes a small assets folder to disk, points an AssetCatalogue at it and steps the engine until
 * its callbacks have run. Requests return before their result is known, so each test waits on a
 * flag or value set by the callback. The probes record where in the frame a completion falls, and
 * the log capture shows what was reported for a bad file or folder. Tests declare the folder and
 * the capture before the engine, so both outlive it.
 */
#include "platform/assets/AssetCatalogue.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace fs = std::filesystem;
using namespace kb;

namespace {

struct AssetFolder {
  fs::path root;
  AssetFolder() {
    // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/kb-assets-XXXXXX";
    root = mkdtemp(pattern);
    Write("levels/Level1.json", R"({"towers": [{"rooms": 3}], "condition": "KillAll"})");
    Write("levels/Level2.json", "{\"towers\": [\n  {\"rooms\": 3,}\n]}");
    Write("catalogues/ConfigResources.json", R"({"MaxLevel": 60})");
    Write("catalogues/kingdom/intro.json", R"({"pages": 2})");
    // The index gives a second key, Intro, to a file that already has the key intro from its own
    // name, and one key whose path climbs out of the root.
    Write("catalogue.json", R"({"keys": {"Intro": "catalogues/kingdom/intro.json", "Escape": "../../etc/passwd"}})");
  }
  ~AssetFolder() { fs::remove_all(root); }
  void Write(const std::string& rel, const std::string& text) const {
    // ofstream does not create folders, so the parents have to exist before the file is opened.
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel) << text;
  }
};

struct LogCapture {
  std::vector<std::pair<LogLevel, std::string>> lines;
  LogCapture() {
    // The listener keeps a pointer to this object, so the capture must stay where it was built
    // until its destructor clears the listener.
    Log::SetListener([this](LogLevel level, const std::string& line) { lines.emplace_back(level, line); });
  }
  ~LogCapture() { Log::SetListener(nullptr); }
  bool Has(LogLevel level, const std::string& part) const {
    for (const auto& [l, text] : lines)
      if (l == level && text.find(part) != std::string::npos) return true;
    return false;
  }
};

// Marks where in the frame something happened.
struct Probe : EngineSystem {
  // Static because the engine builds its systems from the Engine alone, which leaves no way to
  // hand in the list. It must be set before the first step, as the probes write through it
  // unchecked.
  static std::vector<std::string>* order;
  explicit Probe(Engine& e) : EngineSystem(e) {}
};
std::vector<std::string>* Probe::order = nullptr;
struct PhysicsProbe : Probe {
  static constexpr FramePhase kPhase = FramePhase::Physics;
  static constexpr int kOrder = 50;
  using Probe::Probe;
  void Step() override { order->push_back("physics"); }
};
struct TasksProbe : Probe {
  static constexpr FramePhase kPhase = FramePhase::Tasks;
  // Expected to run after the catalogue's completions in the same phase, so "tasks" marks the far
  // side of a load.
  static constexpr int kOrder = 50;
  using Probe::Probe;
  void Step() override { order->push_back("tasks"); }
};

template <class Done>
void StepUntil(Engine& engine, Done done) {
  // The short sleep gives other threads real time to work, which stepping simulated frames does
  // not. After 2000 tries the assertion ends the wait, so a lost callback fails the test and does
  // not hang it.
  for (int i = 0; i < 2000 && !done(); ++i) {
    engine.Step(1.0f / 60);
    if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(done()) << "the catalogue never completed";
}

}  // namespace

TEST(AssetCatalogue, ALoadCompletesOnTheMainThreadAtTheTaskStep) {
  AssetFolder assets;
  Engine engine;
  std::vector<std::string> order;
  Probe::order = &order;
  engine.System<PhysicsProbe>();
  AssetCatalogue& catalogue = engine.System<AssetCatalogue>();
  engine.System<TasksProbe>();
  catalogue.SetRoot(assets.root.string());

  bool initialised = false;
  catalogue.InitializeAsync([&](bool ok) { initialised = ok; });
  Json level;
  std::thread::id thread;
  // Asked for before initialisation has finished: the request has to be held, counted as pending,
  // and completed later without being repeated.
  catalogue.LoadAsync("Level1", [&](const Json& j) {
    level = j;
    thread = std::this_thread::get_id();
    order.push_back("load");
  });
  EXPECT_EQ(catalogue.PendingLoads(), 1u);
  StepUntil(engine, [&] { return !level.IsNull(); });
  EXPECT_TRUE(initialised);
  EXPECT_TRUE(catalogue.IsInitialized());
  EXPECT_EQ(thread, std::this_thread::get_id());
  ASSERT_GE(order.size(), 3u);
  // Frames before the load leave physics and tasks entries too, so the last three are compared.
  // Stepping stops once the load is in, which makes them the entries of that one frame.
  EXPECT_EQ(std::vector<std::string>(order.end() - 3, order.end()),
            (std::vector<std::string>{"physics", "load", "tasks"}));
  EXPECT_EQ(level.GetString("condition"), "KillAll");
  EXPECT_EQ(level["towers"][0].GetInt("rooms"), 3);
  EXPECT_EQ(catalogue.PendingLoads(), 0u);
  // The list is a local of this test, so the shared pointer must not be left aimed at it.
  Probe::order = nullptr;
}

TEST(AssetCatalogue, KeysComeFromFileNamesAndTheIndexFile) {
  AssetFolder assets;
  LogCapture log;
  Engine engine;
  AssetCatalogue& catalogue = engine.System<AssetCatalogue>();
  catalogue.SetRoot(assets.root.string());
  bool done = false;
  catalogue.InitializeAsync([&](bool) { done = true; });
  StepUntil(engine, [&] { return done; });
  // A key is the file name without folder or extension. The list is in byte order, capitals first,
  // which puts intro after Level2. Escape is missing because its path leaves the root; it gives an
  // empty path and a warning.
  EXPECT_EQ(catalogue.Keys(), (std::vector<std::string>{"ConfigResources", "Intro", "Level1", "Level2", "intro"}));
  EXPECT_EQ(catalogue.PathOf("ConfigResources"), "catalogues/ConfigResources.json");
  EXPECT_EQ(catalogue.PathOf("Intro"), "catalogues/kingdom/intro.json");
  EXPECT_EQ(catalogue.PathOf("Escape"), "");
  EXPECT_TRUE(log.Has(LogLevel::Warning, "../../etc/passwd"));
  EXPECT_EQ(catalogue.LoadNow("ConfigResources").json.GetInt("MaxLevel"), 60);
}

struct BadLoad {
  const char* key;
  const char* file;
  const char* reason;
  // GoogleTest calls this to print the parameter; without it a failure would show the struct's raw
  // bytes.
  friend void PrintTo(const BadLoad& b, std::ostream* os) { *os << b.key; }
};

class AssetCatalogueFailure : public ::testing::TestWithParam<BadLoad> {};

TEST_P(AssetCatalogueFailure, CompletesEmptyAndLogsTheFileAndTheReason) {
  AssetFolder assets;
  LogCapture log;
  Engine engine;
  AssetCatalogue& catalogue = engine.System<AssetCatalogue>();
  catalogue.SetRoot(assets.root.string());
  bool done = false;
  AssetLoad result;
  // No InitializeAsync call comes first, so a load must complete without one. The result is copied
  // out because the callback receives it by reference.
  catalogue.LoadAssetAsync(GetParam().key, [&](const AssetLoad& r) {
    result = r;
    done = true;
  });
  StepUntil(engine, [&] { return done; });
  EXPECT_FALSE(result.Ok());
  EXPECT_TRUE(result.json.IsNull());
  EXPECT_TRUE(log.Has(LogLevel::Error, GetParam().file)) << result.error;
  EXPECT_TRUE(log.Has(LogLevel::Error, GetParam().reason)) << result.error;
}

// The keys double as test names, so they may hold only letters, digits and underscores. In Level2
// the second line is {"rooms": 3,} after two spaces: the stray comma is column 14, and the brace
// found where a key should follow is column 15.
INSTANTIATE_TEST_SUITE_P(Cases, AssetCatalogueFailure,
                         ::testing::Values(BadLoad{"Level99", "Level99.json", "no file"},
                                           BadLoad{"Level2", "levels/Level2.json", "line 2, column 15"}),
                         [](const auto& info) { return std::string(info.param.key); });

TEST(AssetCatalogue, NoAssetsFolderFailsInitialisationWithALogLine) {
  LogCapture log;
  Engine engine;
  AssetCatalogue& catalogue = engine.System<AssetCatalogue>();
  catalogue.SetRoot("/nonexistent/kb-assets");
  std::optional<bool> ok;
  // Starts as an object so that turning null proves the load's callback ran with an empty result.
  // The optional likewise tells "not called yet" from a reported false.
  Json level = Json::Object();
  catalogue.InitializeAsync([&](bool r) { ok = r; });
  catalogue.LoadAsync("Level1", [&](const Json& j) { level = j; });
  StepUntil(engine, [&] { return ok.has_value() && level.IsNull(); });
  EXPECT_FALSE(*ok);
  EXPECT_FALSE(catalogue.IsInitialized());
  EXPECT_TRUE(log.Has(LogLevel::Error, "/nonexistent/kb-assets does not exist"));
}
