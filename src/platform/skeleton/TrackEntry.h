#pragma once
// One animation played (or queued) on a track of an AnimationState. Its notifications fire at the
// animation step of the frame: Start when it becomes the track's current entry, Event for each
// named event it passes, Complete each time it reaches its end (every cycle when looping), End
// when it is replaced or cleared. The entry is freed after End; keep a Ref<TrackEntry> to hold one.
#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Signal.h"
#include "platform/skeleton/AnimationClip.h"

namespace kb {

class SkeletonData;

class TrackEntry : public Object {
 public:
  const std::string& AnimationName() const { return _clip->name; }
  const AnimationClip& Animation() const { return *_clip; }
  int TrackIndex() const { return _track; }
  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float scale) { _timeScale = scale > 0 ? scale : 0; }
  // Seconds played since it started, its own time scale included.
  double TrackTime() const { return _trackTime; }
  // Where in the animation it stands (wraps when looping, holds the end otherwise).
  float AnimationTime() const;
  float Duration() const { return _clip->duration; }
  // Reached its end at least once.
  bool IsComplete() const { return _complete; }
  bool HasEnded() const { return _ended; }
  // For a queued entry: the previous entry's track time at which this one starts.
  double Delay() const { return _delay; }
  TrackEntry* Next() const { return _next.get(); }

  Signal<TrackEntry&> Start;
  Signal<TrackEntry&, const SkeletonEvent&> Event;
  Signal<TrackEntry&> Complete;
  Signal<TrackEntry&> End;

 private:
  friend class AnimationState;
  std::shared_ptr<const SkeletonData> _data;  // keeps _clip alive
  const AnimationClip* _clip = nullptr;
  int _track = 0;
  bool _loop = false;
  float _timeScale = 1;
  double _trackTime = 0;
  double _delay = 0;
  bool _fresh = true;  // nothing passed yet: events at time 0 still to come
  bool _complete = false;
  bool _ended = false;
  bool _stopped = false;
  uint64_t _setFrame = 0;
  bool _hasSetFrame = false;
  std::shared_ptr<TrackEntry> _next;
};

}  // namespace kb
