#pragma once
// The performance-tuning library: loading groups and loading-time events with metadata and an
// annotation. On the desktop it measures with the steady clock, writes each loading time to
// the log and "uploads" (logs a summary and raises UploadLogged) when a loading group ends.
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Signal.h"

namespace kb {

enum class TuningResult { Ok = 0, NotInitialized = 1, InvalidHandle = 2, AlreadyStarted = 3 };

struct LoadingTimeMetadata {
  enum class State { Unknown = 0, FirstRun = 1, ColdStart = 2, WarmStart = 3, HotStart = 4, InterLevel = 5 };
  enum class Source { Unknown = 0, Memory = 1, Device = 2, Network = 3 };
  enum class Connectivity { Unknown = 0, Offline = 1, Online = 2 };
  State state = State::Unknown;
  Source source = Source::Unknown;
  int compressionLevel = 0;
  Connectivity networkConnectivity = Connectivity::Unknown;
  uint64_t networkTransferSpeedBps = 0;
  uint64_t networkLatencyNs = 0;
};

// The game's annotation of a measurement: which scene it loads into (0 = invalid).
struct TunerAnnotation {
  int scene = 0;
};

struct FidelityParameters {
  std::optional<int> level;
};

class PerformanceTuner {
 public:
  struct LoadingRecord {
    uint64_t handle = 0;
    uint64_t group = 0;
    int scene = 0;
    LoadingTimeMetadata metadata;
    double seconds = 0;
  };

  explicit PerformanceTuner(FidelityParameters fidelity = {});

  void EnableLocalEndpoint() { _localEndpoint = true; }
  TuningResult Start();
  bool IsStarted() const { return _started; }

  TuningResult StartLoadingGroup(const LoadingTimeMetadata& metadata, uint64_t* handle);
  TuningResult StopLoadingGroup(uint64_t handle);
  TuningResult StartRecordingLoadingTime(const LoadingTimeMetadata& metadata, const TunerAnnotation& annotation,
                                         uint64_t* handle);
  TuningResult StopRecordingLoadingTime(uint64_t handle);

  // The upload's request name.
  Signal<const std::string&> UploadLogged;
  const std::vector<LoadingRecord>& Completed() const { return _completed; }

 private:
  using Clock = std::chrono::steady_clock;
  struct Open {
    LoadingRecord record;
    Clock::time_point start;
  };
  FidelityParameters _fidelity;
  bool _localEndpoint = false;
  bool _started = false;
  uint64_t _nextHandle = 0;
  uint64_t _openGroup = 0;
  std::map<uint64_t, Clock::time_point> _groups;
  std::map<uint64_t, Open> _events;
  std::vector<LoadingRecord> _completed;
  int _uploads = 0;
};

}  // namespace kb
