#include "platform/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/skeleton/Skeleton.h"

namespace kb {
namespace {
// Summed float frame deltas land a hair off round key times; within this they count as there.
constexpr double kEps = 1e-6;
constexpr int kMaxCyclesPerUpdate = 1000;
constexpr int kMaxTransitionsPerUpdate = 64;
constexpr size_t kMaxNotesPerDrain = 100000;
}  // namespace

float TrackEntry::AnimationTime() const {
  double d = _clip->duration;
  if (d <= 0) return 0;
  if (_loop) return static_cast<float>(std::fmod(_trackTime, d));
  return static_cast<float>(std::min(_trackTime, d));
}

std::shared_ptr<TrackEntry> AnimationState::MakeEntry(int track, const AnimationClip& clip, bool loop) {
  auto e = std::make_shared<TrackEntry>();
  e->_data = _data;
  e->_clip = &clip;
  e->_track = track;
  e->_loop = loop;
  if (_clock) {
    e->_setFrame = _clock->FrameCount();
    e->_hasSetFrame = true;
  }
  return e;
}

void AnimationState::EndEntry(const std::shared_ptr<TrackEntry>& entry) {
  if (!entry || entry->_ended) return;
  entry->_ended = true;
  entry->_stopped = _draining;  // by a listener: the rest of what it passed this frame is dropped
  entry->_next.reset();  // queued entries that never started go quietly
  _queue.push_back({Note::Kind::End, entry, nullptr});
}

TrackEntry* AnimationState::SetAnimation(int track, const AnimationClip& clip, bool loop) {
  if (track < 0 || track >= kMaxTracks) {
    Log::WarnOnce("skeleton-track:" + std::to_string(track), "Animation track " + std::to_string(track) +
                                                                  " is out of range (0.." +
                                                                  std::to_string(kMaxTracks - 1) + ")");
    return nullptr;
  }
  if (size_t(track) >= _tracks.size()) _tracks.resize(track + 1);
  EndEntry(_tracks[track]);
  auto e = MakeEntry(track, clip, loop);
  _tracks[track] = e;
  _queue.push_back({Note::Kind::Start, e, nullptr});
  _changed = true;
  return e.get();
}

TrackEntry* AnimationState::AddAnimation(int track, const AnimationClip& clip, bool loop, float delay) {
  TrackEntry* current = Current(track);
  if (!current) return SetAnimation(track, clip, loop);
  TrackEntry* last = current;
  while (last->_next) last = last->_next.get();
  auto e = MakeEntry(track, clip, loop);
  if (delay <= 0) {
    double d = last->_clip->duration;
    if (last == current && last->_loop && d > 0) d *= std::floor(last->_trackTime / d) + 1;
    e->_delay = std::max(0.0, d + delay);
  } else {
    e->_delay = delay;
  }
  last->_next = e;
  return e.get();
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || size_t(track) >= _tracks.size() || !_tracks[track]) return;
  EndEntry(_tracks[track]);
  _tracks[track].reset();
  _changed = true;
}

void AnimationState::ClearTracks() {
  for (size_t i = 0; i < _tracks.size(); ++i) ClearTrack(int(i));
}

TrackEntry* AnimationState::Current(int track) const {
  if (track < 0 || size_t(track) >= _tracks.size()) return nullptr;
  return _tracks[track].get();
}

void AnimationState::Update(float dt) {
  double scaled = double(std::max(0.0f, dt)) * _timeScale;
  for (size_t i = 0; i < _tracks.size(); ++i)
    if (_tracks[i]) AdvanceTrack(i, scaled);
}

void AnimationState::AdvanceTrack(size_t track, double dt) {
  std::shared_ptr<TrackEntry> e = _tracks[track];
  for (int transitions = 0; e; ++transitions) {
    // An entry set during this frame starts counting on the next one.
    double real = (_clock && e->_hasSetFrame && e->_setFrame == _clock->FrameCount()) ? 0.0 : dt;
    double t0 = e->_trackTime, t1 = t0 + real * e->_timeScale;
    std::shared_ptr<TrackEntry> next = e->_next;
    if (!next || t1 + kEps < next->_delay || transitions >= kMaxTransitionsPerUpdate) {
      QueuePassed(e, t0, t1);
      e->_trackTime = t1;
      return;
    }
    // The queued entry takes over at its delay, with the time left over.
    double at = std::max(t0, next->_delay);
    QueuePassed(e, t0, at);
    e->_trackTime = at;
    double left = e->_timeScale > 0 ? (t1 - at) / e->_timeScale : 0.0;
    EndEntry(e);
    next->_hasSetFrame = false;
    _tracks[track] = next;
    _queue.push_back({Note::Kind::Start, next, nullptr});
    _changed = true;
    e = next;
    dt = std::max(0.0, left);
  }
}

void AnimationState::QueuePassed(const std::shared_ptr<TrackEntry>& e, double from, double to) {
  // Event k of cycle c happens at track time c * duration + its time; a cycle completes at
  // (c + 1) * duration. Everything in (from, to] fires, [from, to] on the entry's first update.
  const bool inclusive = e->_fresh;
  e->_fresh = false;
  const AnimationClip& clip = *e->_clip;
  const double d = clip.duration;
  auto passed = [&](double t) { return (inclusive ? t + kEps >= from : t > from + kEps) && t <= to + kEps; };
  if (d <= kEps) {
    if (!inclusive) return;  // a zero-length animation passes once
    for (const SkeletonEvent& ev : clip.events) _queue.push_back({Note::Kind::Event, e, &ev});
    e->_complete = true;
    _queue.push_back({Note::Kind::Complete, e, nullptr});
    return;
  }
  int first = std::max(0, static_cast<int>(std::floor((from - kEps) / d)));
  int last = e->_loop ? static_cast<int>(std::floor((to + kEps) / d)) : 0;
  last = std::min(last, first + kMaxCyclesPerUpdate);
  for (int c = first; c <= last; ++c) {
    double base = c * d;
    for (const SkeletonEvent& ev : clip.events)
      if (passed(base + ev.time)) _queue.push_back({Note::Kind::Event, e, &ev});
    if (passed(base + d)) {
      e->_complete = true;
      _queue.push_back({Note::Kind::Complete, e, nullptr});
    }
  }
}

void AnimationState::Apply(Skeleton& skeleton) const {
  for (const auto& e : _tracks)
    if (e) e->_clip->Apply(skeleton, e->AnimationTime());
  _changed = false;
}

void AnimationState::Drain() {
  if (_draining) return;
  _draining = true;
  for (size_t i = 0; i < _queue.size() && i < kMaxNotesPerDrain; ++i) {
    Note note = _queue[i];  // listeners may queue more
    TrackEntry& e = *note.entry;
    switch (note.kind) {
      case Note::Kind::Start:
        e.Start.Emit(e);
        Start.Emit(e);
        break;
      case Note::Kind::Event:
        // A listener that cleared or replaced the entry stops the rest of its events.
        if (e._stopped) break;
        e.Event.Emit(e, *note.event);
        Event.Emit(e, *note.event);
        break;
      case Note::Kind::Complete:
        if (e._stopped) break;
        e.Complete.Emit(e);
        Complete.Emit(e);
        break;
      case Note::Kind::End:
        e.End.Emit(e);
        End.Emit(e);
        break;
    }
  }
  _queue.clear();
  _draining = false;
}

}  // namespace kb
