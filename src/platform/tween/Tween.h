#pragma once
// The common part of every tween and sequence: delay, loops, ease, time scale, id, target and
// callbacks, and the clock that drives them.
//
// Time model. A tween waits its delay, then plays its loops one after another. Each frame the
// tween system hands a top-level tween the frame's delta (game time, or unscaled time when asked);
// whatever is left after a loop ends or a delay runs out is passed on to what comes next, so chained
// intervals add up exactly (a 0.25 s and a 0.5 s step scheduled together at 1/60 fire on frames 15
// and 30 after the one that scheduled them). A tween is first stepped on the frame after the one
// it was created in, like the engine's named delayed calls.
//
// A tween reads its start value when it begins (when its delay has run out, or when its sequence
// reaches it). When its target is destroyed it stops silently: no callback runs and nothing touches
// the target again. Tweens are owned by the TweenSystem; keep a Ref<Tween> (or Ref<Sequence>) to
// reach one later, since it is freed once it ends.
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/tween/Ease.h"

namespace kb {

class Sequence;
class TweenSystem;

enum class LoopType {
  Restart,  // every loop plays from the start again
  Yoyo,     // every other loop plays backwards
};

class Tween : public Object {
 public:
  ~Tween() override;

  // Alive: not yet completed or killed. A nested tween stays alive as long as its sequence.
  bool IsActive() const { return _active; }
  bool IsPlaying() const { return _active && !_paused && !_complete; }
  bool IsComplete() const { return _complete; }
  bool IsPaused() const { return _paused; }
  bool IsNested() const { return _parent != nullptr; }
  bool HasBegun() const { return _begun; }
  const std::string& Id() const { return _id; }
  // The object the tween belongs to (what kill-by-target matches); null when none or destroyed.
  Object* Target() const { return _target.Get(); }
  Ease GetEase() const { return _ease; }
  float Delay() const { return _delay; }
  int Loops() const { return _loops; }
  int CompletedLoops() const { return _completedLoops; }
  // Length of one loop in seconds, and of the whole tween including the delay (infinite loops: inf).
  virtual double LoopDuration() const = 0;
  double TotalDuration() const;

  void Pause() { _paused = true; }
  void Play() { _paused = false; }
  // Stops the tween. With complete, it first jumps to its end state (see Complete).
  // Nested tweens are controlled through their sequence; calling this on one does nothing.
  void Kill(bool complete = false);
  // Jumps to the end (the end of the current loop for infinite loops), runs OnComplete and ends.
  // Callbacks placed inside a sequence are skipped unless withCallbacks.
  void Complete(bool withCallbacks = false);

 protected:
  Tween() = default;
  // Starting point of the tween (capture start values, resolve relative ends).
  virtual void OnBegin() {}
  // Show the loop position `to` (seconds, already mirrored for backward yoyo loops). `from` is the
  // previous position in the same loop; `entering` is set for the first render of a loop.
  virtual void Render(double from, double to, bool entering) = 0;
  // Whether the objects the tween touches still exist.
  virtual bool TargetsAlive() const;

  // Settings, written by the fluent setters of TweenBuilder.
  float _delay = 0;
  int _loops = 1;  // -1: for ever
  LoopType _loopType = LoopType::Restart;
  Ease _ease = kDefaultEase;
  float _timeScale = 1;
  bool _unscaled = false;
  std::string _id;
  Ref<Object> _target;
  bool _hasTarget = false;
  std::function<void()> _onStart, _onUpdate, _onStepComplete, _onComplete, _onKill;

  // Set while a Complete jump runs: sequences skip their placed callbacks.
  bool Quiet() const;

 private:
  friend class Sequence;
  friend class TweenSystem;
  template <class, class> friend class TweenBuilder;

  // Top level: advance by dt seconds of this tween's own time.
  void Advance(double dt);
  // Nested: show the position p (seconds since the sequence reached the tween, delay included).
  void SetPosition(double p);
  void Begin();
  void PlayLoops(double dt);
  void RenderLoop(double from, double to, bool entering);
  void RenderSilentlyAt(double p);
  void Finish();
  void End();
  void StopSilently();
  void Fire(const std::function<void()>& fn);

  TweenSystem* _system = nullptr;
  Tween* _parent = nullptr;  // the sequence holding this tween
  size_t _slot = 0;  // index in the system's list while top level
  uint64_t _createdFrame = 0;
  bool _active = true;
  bool _paused = false;
  bool _begun = false;
  bool _complete = false;
  bool _inLoop = false;    // the current loop has been rendered at least once
  bool _quiet = false;     // Complete jump in progress
  double _pos = 0;         // time since creation (or since the sequence reached it), delay included
  double _delayElapsed = 0;
  double _local = 0;       // position in the current loop
  int _completedLoops = 0;
};

// Fluent setters shared by every concrete tween; each returns the concrete type so chains keep
// their type: Tweens::Move(node, p, 1).SetEase(Ease::OutBack).OnComplete(fn).
template <class Self, class Base>
class TweenBuilder : public Base {
 public:
  using Base::Base;
  Self& SetId(std::string id) { this->_id = std::move(id); return self(); }
  // The object kill-by-target matches; the tween also stops when it is destroyed.
  Self& SetTarget(Object* target) {
    this->_target.Reset(target);
    this->_hasTarget = target != nullptr;
    return self();
  }
  Self& SetDelay(float seconds) { this->_delay = seconds > 0 ? seconds : 0; return self(); }
  // count < 0 loops for ever (not inside a sequence, where it counts as one loop).
  Self& SetLoops(int count, LoopType type = LoopType::Restart) {
    this->_loops = count == 0 ? 1 : count;
    this->_loopType = type;
    return self();
  }
  Self& SetEase(Ease ease) { this->_ease = ease; return self(); }
  Self& SetTimeScale(float scale) { this->_timeScale = scale > 0 ? scale : 0; return self(); }
  // Run on unscaled time: ignores the game clock's time scale (pauses, slow motion).
  Self& SetUnscaledTime(bool on = true) { this->_unscaled = on; return self(); }
  Self& OnStart(std::function<void()> fn) { this->_onStart = std::move(fn); return self(); }
  Self& OnUpdate(std::function<void()> fn) { this->_onUpdate = std::move(fn); return self(); }
  Self& OnStepComplete(std::function<void()> fn) { this->_onStepComplete = std::move(fn); return self(); }
  Self& OnComplete(std::function<void()> fn) { this->_onComplete = std::move(fn); return self(); }
  // Runs when the tween ends by completing or by a kill (not when its target was destroyed).
  Self& OnKill(std::function<void()> fn) { this->_onKill = std::move(fn); return self(); }

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace kb
