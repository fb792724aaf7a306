/*
 * Finds content files by key and reads them, on one worker thread or at once for LoadNow. A
 * request takes the root folder on the calling thread and becomes a job; the worker builds the key
 * index if that root has none yet, reads the file, and posts the completion to the engine's task
 * queue. Both routes share Read and EnsureIndex. _jobMutex guards the queue and _stopping,
 * _indexMutex the index and its warnings, and no code here holds both.
 */
#include "platform/assets/AssetCatalogue.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/assets/AssetFile.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace fs = std::filesystem;

namespace kb {
namespace {

const char* const kContentFolders[] = {"levels", "catalogues", "skeletons"};

// Index entries must stay inside the assets folder.
bool IsSafeRelative(const fs::path& p) {
  if (p.empty() || p.is_absolute()) return false;
  // Whole parts are compared: levels/a..b.json passes, while levels/../x.json is refused although
  // it would resolve inside the folder.
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

}  // namespace

AssetCatalogue::AssetCatalogue(Engine& engine) : EngineSystem(engine) {}

AssetCatalogue::~AssetCatalogue() {
  {
    // Set under the lock so the worker cannot test the flag, miss the notify and then sleep for
    // good, which would hang the join.
    std::lock_guard lock(_jobMutex);
    _stopping = true;
  }
  _jobReady.notify_all();
  if (_worker.joinable()) _worker.join();
}

std::string AssetCatalogue::Root() const { return _root.empty() ? Paths::AssetsDir() : _root; }

void AssetCatalogue::InitializeAsync(std::function<void(bool)> done) {
  Enqueue({Root(), {}, [this, done = std::move(done)](AssetLoad result) {
             FlushIndexWarnings();
             if (!result.Ok()) Log::Error("The asset catalogue cannot start: ", result.error);
             // Stored before done runs, so the callback already sees the new IsInitialized.
             _initialized = result.Ok();
             if (done) done(result.Ok());
           }});
}

void AssetCatalogue::LoadAsync(const std::string& key, std::function<void(const Json&)> done) {
  LoadAssetAsync(key, [done = std::move(done)](const AssetLoad& load) {
    if (done) done(load.json);
  });
}

void AssetCatalogue::LoadAssetAsync(const std::string& key, std::function<void(const AssetLoad&)> done) {
  ++_pending;
  Enqueue({Root(), key, [this, done = std::move(done)](AssetLoad result) {
             // Taken off before done runs: with one load outstanding, its callback sees
             // PendingLoads() at 0.
             --_pending;
             FlushIndexWarnings();
             if (!result.Ok()) Log::Error("Asset '", result.key, "': ", result.error);
             if (done) done(result);
           }});
}

AssetLoad AssetCatalogue::LoadNow(const std::string& key) {
  AssetLoad result = Read(Root(), key);
  FlushIndexWarnings();
  if (!result.Ok()) Log::Error("Asset '", key, "': ", result.error);
  return result;
}

void AssetCatalogue::FlushIndexWarnings() {
  std::vector<std::string> lines;
  {
    std::lock_guard lock(_indexMutex);
    // Swapped out under the lock and logged after it, so a warning appears once and logging holds
    // up no index user.
    lines.swap(_indexWarnings);
  }
  for (const auto& line : lines) Log::Warn(line);
}

std::vector<std::string> AssetCatalogue::Keys() const {
  std::lock_guard lock(_indexMutex);
  std::vector<std::string> keys;
  for (const auto& [key, path] : _index) keys.push_back(key);
  return keys;
}

std::string AssetCatalogue::PathOf(const std::string& key) const {
  std::lock_guard lock(_indexMutex);
  auto it = _index.find(key);
  return it == _index.end() ? std::string() : it->second;
}

void AssetCatalogue::Enqueue(Job job) {
  {
    std::lock_guard lock(_jobMutex);
    _jobs.push_back(std::move(job));
    // The thread starts with the first job; the lock keeps two callers from both starting one.
    if (!_worker.joinable()) _worker = std::thread([this] { WorkerLoop(); });
  }
  _jobReady.notify_one();
}

void AssetCatalogue::WorkerLoop() {
  for (;;) {
    Job job;
    {
      // The lock covers just the queue, so callers can enqueue while a file is being read.
      std::unique_lock lock(_jobMutex);
      _jobReady.wait(lock, [this] { return _stopping || !_jobs.empty(); });
      if (_stopping) return;
      job = std::move(_jobs.front());
      _jobs.pop_front();
    }
    AssetLoad result;
    result.key = job.key;
    try {
      if (job.key.empty())
        EnsureIndex(job.root, &result.error);
      else
        result = Read(job.root, job.key);
    } catch (const std::exception& e) {
      result.error = std::string("reading failed: ") + e.what();
    } catch (...) {
      result.error = "reading failed";
    }
    GetEngine().Tasks().Post([complete = std::move(job.complete), result = std::move(result)] { complete(result); });
  }
}

bool AssetCatalogue::EnsureIndex(const std::string& root, std::string* error) {
  std::lock_guard lock(_indexMutex);
  if (root.empty()) {
    *error = "no assets folder was found";
    return false;
  }
  std::error_code ec;
  if (!fs::is_directory(root, ec)) {
    *error = "the assets folder " + root + " does not exist";
    return false;
  }
  // One index is kept, for one root. Files added later go unnoticed until a load uses another
  // root.
  if (_indexBuilt && _indexRoot == root) return true;
  _index.clear();
  const fs::path base(root);
  for (const char* folder : kContentFolders) {
    std::vector<fs::path> files;
    // A missing content folder sets ec, which skips the loop: it adds no keys and is no error.
    for (fs::recursive_directory_iterator it(base / folder, ec), end; !ec && it != end; it.increment(ec))
      if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
    // Directory order is unspecified; sorting fixes which duplicate wins, so levels/a/X.json beats
    // levels/b/X.json on every run.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
      std::string key = f.stem().string();
      std::string rel = f.lexically_relative(base).generic_string();
      // emplace leaves an existing key alone and returns its entry, which is how the first file
      // found wins.
      auto [it, added] = _index.emplace(key, rel);
      if (!added)
        _indexWarnings.push_back("Assets: " + it->second + " and " + rel + " are both named '" + key + "'; " +
                                 it->second + " is used");
    }
  }
  const fs::path indexFile = base / kIndexFile;
  if (fs::exists(indexFile, ec)) {
    std::string why;
    Json index = Json::ReadFile(indexFile.string(), &why);
    if (!why.empty()) _indexWarnings.push_back("Assets: " + why + "; the keys it names are unknown");
    Json keys = index.Get("keys");
    for (const std::string& key : keys.Keys()) {
      fs::path rel(keys.GetString(key));
      // A refused entry is skipped, so a path the scan found for that key stays in use.
      if (!IsSafeRelative(rel) || !fs::is_regular_file(base / rel, ec)) {
        _indexWarnings.push_back(std::string("Assets: ") + kIndexFile + " names '" + rel.string() + "' for '" + key +
                                 "', which is not a file inside the assets folder");
        continue;
      }
      _index[key] = rel.generic_string();
    }
  }
  _indexRoot = root;
  _indexBuilt = true;
  return true;
}

AssetLoad AssetCatalogue::Read(const std::string& root, const std::string& key) {
  AssetLoad result;
  result.key = key;
  if (!EnsureIndex(root, &result.error)) return result;
  result.path = PathOf(key);
  if (result.path.empty()) {
    result.error = "no file " + key + ".json under levels/, catalogues/ or skeletons/, and no entry in " + kIndexFile;
    return result;
  }
  std::string why;
  if (!AssetFile::ReadAll((fs::path(root) / result.path).string(), &result.text, &why)) {
    result.error = result.path + " cannot be read (" + why + ")";
    return result;
  }
  // The index file may name other file types: these succeed with text filled and json left null. A
  // parse failure keeps path and text.
  if (fs::path(result.path).extension() == ".json") {
    why.clear();
    result.json = Json::Parse(result.text, &why);
    if (!why.empty()) result.error = result.path + " does not parse: " + why;
  }
  return result;
}

}  // namespace kb
