#pragma once
// The asset catalogue: content files under the assets folder, found by key and read on a worker
// thread; every completion runs on the main thread, from the engine's task queue (step 6).
//
// Keys: every .json file under levels/, catalogues/ and skeletons/ (subfolders included) is the
// asset named by its file name without extension: "Level12" is levels/Level12.json,
// "ConfigResources" is catalogues/ConfigResources.json. When two folders hold the same name the
// earlier folder in that list wins. The optional index file catalogue.json at the top of the
// assets folder adds or redirects keys: {"keys": {"Name": "folder/file.json"}}.
//
// A key with no file, or a file that does not parse, completes with an empty result and an
// error line naming the file and the reason; nothing is thrown into the game.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/json/Json.h"

namespace kb {

struct AssetLoad {
  std::string key;
  std::string path;   // relative to the assets folder; empty when the key is unknown
  std::string text;   // the file's contents
  Json json;          // the parsed document of a .json file (null otherwise)
  std::string error;  // why it failed, naming the file; empty on success
  bool Ok() const { return error.empty(); }
};

// A system only so that it lives and dies with the engine; it has no work of its own per frame.
class AssetCatalogue : public EngineSystem {
 public:
  static constexpr FramePhase kPhase = FramePhase::Tasks;
  static constexpr int kOrder = 10;  // finished loads first, so the layout sees what they built
  static constexpr const char* kIndexFile = "catalogue.json";

  explicit AssetCatalogue(Engine& engine);
  // Waits for the file being read; loads not started yet never complete.
  ~AssetCatalogue() override;
  void Step() override {}

  // The folder read from: Paths::AssetsDir() unless set here.
  void SetRoot(std::string dir) { _root = std::move(dir); }
  std::string Root() const;

  // Builds the key index; done(true) runs on the main thread once it is ready.
  void InitializeAsync(std::function<void(bool ok)> done = {});
  bool IsInitialized() const { return _initialized; }

  // done runs on the main thread with the parsed document, or a null Json on failure.
  void LoadAsync(const std::string& key, std::function<void(const Json&)> done);
  // The same with the text, the file and the reason of a failure.
  void LoadAssetAsync(const std::string& key, std::function<void(const AssetLoad&)> done);
  // Reads on the calling thread (tools that validate content); failures are logged as above.
  AssetLoad LoadNow(const std::string& key);

  // Known keys, sorted, and the file of one (empty when unknown); valid once initialised.
  std::vector<std::string> Keys() const;
  std::string PathOf(const std::string& key) const;
  // Loads asked for whose completion has not run yet.
  size_t PendingLoads() const { return _pending; }

 private:
  struct Job {
    std::string root;
    std::string key;  // empty: initialise only
    std::function<void(AssetLoad)> complete;  // runs on the main thread
  };
  void Enqueue(Job job);
  void WorkerLoop();
  AssetLoad Read(const std::string& root, const std::string& key);
  bool EnsureIndex(const std::string& root, std::string* error);
  void FlushIndexWarnings();  // main thread: the index's complaints go to the log there

  std::string _root;
  std::atomic<bool> _initialized{false};
  std::atomic<size_t> _pending{0};

  mutable std::mutex _indexMutex;
  std::string _indexRoot;
  bool _indexBuilt = false;
  std::map<std::string, std::string> _index;  // key -> relative path
  std::vector<std::string> _indexWarnings;    // logged once, by the first completion

  std::mutex _jobMutex;
  std::condition_variable _jobReady;
  std::deque<Job> _jobs;
  bool _stopping = false;
  std::thread _worker;
};

}  // namespace kb
