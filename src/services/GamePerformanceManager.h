#pragma once
// Scene-loading times for the performance tuner: the scene loader opens a loading group and a
// loading event before it loads a scene, and the new scene closes both once it is created.
#include <cstdint>
#include <string>

#include "platform/telemetry/PerformanceTuner.h"

namespace kb {

class Engine;

class GamePerformanceManager {
 public:
  // The annotation's scene: the scenes' build order plus one.
  enum class Scene { Invalid = 0, Loading = 1, Home = 2, Game = 3, Shop = 4, Collection = 5 };
  // Build order of the scenes by name; -1 for a name that is not a scene.
  static int BuildIndexOf(const std::string& sceneName);

  GamePerformanceManager() = default;

  // Starts the tuner at this frame's task step.
  void Initialize(Engine& engine);
  uint64_t StartRecordingLoadingGroup();
  uint64_t StartRecordingLoadingEvent(int sceneIndex);
  void StopRecordingLoadingEvent(uint64_t handle);
  void StopRecordingLoadingGroup(uint64_t handle);

  PerformanceTuner& Tuner() { return tuner; }

 private:
  PerformanceTuner tuner;
  bool _initializeRequested = false;
};

}  // namespace kb
