#pragma once
// The tracks of a skeleton: each plays one animation at a time and may hold a queue of animations
// to follow. Higher tracks are applied over lower ones. A new entry starts counting on the frame
// after the one it was set in (like tweens and delayed calls), and a queued entry takes over with
// the time left over, so keyed events land on exact frames at a fixed step.
//
// Notifications are queued while time advances and delivered by Drain, entry listeners first,
// then the state's; listeners may set, queue and clear animations freely.
#include <memory>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Signal.h"
#include "platform/skeleton/TrackEntry.h"

namespace kb {

class Skeleton;

class AnimationState {
 public:
  static constexpr int kMaxTracks = 16;

  explicit AnimationState(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}
  // The engine clock, so an entry set during a frame waits for the next one; null: never waits.
  void SetClock(const Clock* clock) { _clock = clock; }

  // Plays clip on track now, ending what played there. Null for a track out of range.
  TrackEntry* SetAnimation(int track, const AnimationClip& clip, bool loop);
  // Queues clip after the last entry of the track. delay > 0: start at that track time of the
  // entry before; delay <= 0: when the entry before completes (its current cycle when looping),
  // plus delay. On an empty track it plays at once.
  TrackEntry* AddAnimation(int track, const AnimationClip& clip, bool loop, float delay);
  void ClearTrack(int track);
  void ClearTracks();
  TrackEntry* Current(int track) const;
  int TrackCount() const { return int(_tracks.size()); }

  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float scale) { _timeScale = scale > 0 ? scale : 0; }

  void Update(float dt);
  void Apply(Skeleton& skeleton) const;
  void Drain();
  // Tracks were set, queued or cleared since the last Apply.
  bool Changed() const { return _changed; }

  Signal<TrackEntry&> Start;
  Signal<TrackEntry&, const SkeletonEvent&> Event;
  Signal<TrackEntry&> Complete;
  Signal<TrackEntry&> End;

 private:
  struct Note {
    enum class Kind { Start, Event, Complete, End } kind;
    std::shared_ptr<TrackEntry> entry;
    const SkeletonEvent* event = nullptr;
  };
  std::shared_ptr<TrackEntry> MakeEntry(int track, const AnimationClip& clip, bool loop);
  void EndEntry(const std::shared_ptr<TrackEntry>& entry);
  void AdvanceTrack(size_t track, double dt);
  void QueuePassed(const std::shared_ptr<TrackEntry>& entry, double from, double to);

  std::shared_ptr<const SkeletonData> _data;
  const Clock* _clock = nullptr;
  std::vector<std::shared_ptr<TrackEntry>> _tracks;
  std::vector<Note> _queue;
  float _timeScale = 1;
  bool _draining = false;
  mutable bool _changed = false;
};

}  // namespace kb
