/*
 * Wraps the performance tuner: a one-time deferred start, then groups and events identified by the
 * handles the tuner fills in. Whoever starts a recording keeps its handle and passes it to the
 * matching stop.
 */
#include "services/GamePerformanceManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace kb {

namespace {

LoadingTimeMetadata Metadata() {
  LoadingTimeMetadata m;
  m.state = LoadingTimeMetadata::State::InterLevel;
  m.source = LoadingTimeMetadata::Source::Unknown;
  m.compressionLevel = 0;
  m.networkConnectivity = LoadingTimeMetadata::Connectivity::Unknown;
  m.networkTransferSpeedBps = 0;
  m.networkLatencyNs = 0;
  return m;
}

}  // namespace

int GamePerformanceManager::BuildIndexOf(const std::string& sceneName) {
  static const char* const kScenes[] = {"LoadingScene", "HomeScene", "GameScene", "ShopScene", "Collection"};
  for (int i = 0; i < 5; ++i)
    if (sceneName == kScenes[i]) return i;
  // This turns into annotation 0, Scene::Invalid, once StartRecordingLoadingEvent adds one.
  return -1;
}

void GamePerformanceManager::Initialize(Engine& engine) {
  if (_initializeRequested) return;
  _initializeRequested = true;
  // The task captures this, so the manager must outlive the queued step. The flag is raised before
  // posting, which keeps a second call in the same frame from starting the tuner twice.
  engine.Tasks().Post([this] {
    tuner.EnableLocalEndpoint();
    TuningResult result = tuner.Start();
    Log::Debug("Tuner started with result ", static_cast<int>(result));
    tuner.UploadLogged.Connect(
        [](const std::string& name) { Log::Debug("Telemetry uploaded with request name: ", name); });
  });
}

uint64_t GamePerformanceManager::StartRecordingLoadingGroup() {
  uint64_t handle = 0;
  tuner.StartLoadingGroup(Metadata(), &handle);
  return handle;
}

uint64_t GamePerformanceManager::StartRecordingLoadingEvent(int sceneIndex) {
  uint64_t handle = 0;
  // "GameScene" has index 2 and is recorded as 3, Scene::Game.
  tuner.StartRecordingLoadingTime(Metadata(), TunerAnnotation{sceneIndex + 1}, &handle);
  return handle;
}

void GamePerformanceManager::StopRecordingLoadingEvent(uint64_t handle) { tuner.StopRecordingLoadingTime(handle); }
void GamePerformanceManager::StopRecordingLoadingGroup(uint64_t handle) { tuner.StopLoadingGroup(handle); }

}  // namespace kb
