/*
 * Times loading by handle: a start call stores the steady-clock time under a new handle, and the
 * matching stop call measures and erases the entry, so a second stop gives InvalidHandle. Groups
 * and events share one handle counter that starts at 1, which leaves 0 to mean no group.
 */
#include "platform/telemetry/PerformanceTuner.h"

#include "platform/core/Log.h"

namespace kb {

PerformanceTuner::PerformanceTuner(FidelityParameters fidelity) : _fidelity(fidelity) {}

TuningResult PerformanceTuner::Start() {
  if (_started) return TuningResult::AlreadyStarted;
  _started = true;
  return TuningResult::Ok;
}

TuningResult PerformanceTuner::StartLoadingGroup(const LoadingTimeMetadata&, uint64_t* handle) {
  const uint64_t h = ++_nextHandle;
  _groups[h] = Clock::now();
  // Events started from now on carry this group. A newer group replaces it, and stopping the newer
  // one leaves 0 rather than going back to the older.
  _openGroup = h;
  if (handle) *handle = h;
  return TuningResult::Ok;
}

TuningResult PerformanceTuner::StopLoadingGroup(uint64_t handle) {
  auto it = _groups.find(handle);
  if (it == _groups.end()) return TuningResult::InvalidHandle;
  const double seconds = std::chrono::duration<double>(Clock::now() - it->second).count();
  _groups.erase(it);
  if (_openGroup == handle) _openGroup = 0;
  // Unless Start and EnableLocalEndpoint were both called, the group still closes with Ok but logs
  // and signals nothing.
  if (_started && _localEndpoint) {
    const std::string request = "loading-group-" + std::to_string(++_uploads);
    Log::Info("Performance: loading group ", handle, " took ", seconds, " s");
    UploadLogged.Emit(request);
  }
  return TuningResult::Ok;
}

TuningResult PerformanceTuner::StartRecordingLoadingTime(const LoadingTimeMetadata& metadata,
                                                         const TunerAnnotation& annotation, uint64_t* handle) {
  const uint64_t h = ++_nextHandle;
  Open open;
  open.record.handle = h;
  open.record.group = _openGroup;
  open.record.scene = annotation.scene;
  open.record.metadata = metadata;
  open.start = Clock::now();
  _events[h] = open;
  if (handle) *handle = h;
  return TuningResult::Ok;
}

TuningResult PerformanceTuner::StopRecordingLoadingTime(uint64_t handle) {
  auto it = _events.find(handle);
  if (it == _events.end()) return TuningResult::InvalidHandle;
  // Copied out because the erase below destroys the entry.
  LoadingRecord record = it->second.record;
  record.seconds = std::chrono::duration<double>(Clock::now() - it->second.start).count();
  _events.erase(it);
  Log::Info("Performance: loading into scene ", record.scene, " took ", record.seconds, " s");
  if (_completed.size() >= 256) _completed.erase(_completed.begin());  // a long run keeps the recent ones
  _completed.push_back(record);
  return TuningResult::Ok;
}

}  // namespace kb
