/*
 * Drives the clock shared by tweens and sequences. Advance uses up the delay, calls Begin once,
 * then PlayLoops cuts the remaining time into loops and shows each stretch through RenderLoop and
 * the subclass's Render. SetPosition is the way in for nested tweens: forward it goes through
 * Advance, backward it redraws silently. Callbacks can kill the tween while it is being stepped,
 * so _active is checked again before going on. Ending marks the system dirty, and its next Compact
 * frees the tween.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/TweenSystem.h"

namespace kb {
namespace {
// Float frame deltas summed up land a hair short of round durations; within this they count as there.
constexpr double kEps = 1e-6;
// A near-zero loop length with many loops must not stall a frame.
constexpr int kMaxLoopsPerStep = 10000;
}  // namespace

Tween::~Tween() = default;

double Tween::TotalDuration() const {
  if (_loops < 0) return std::numeric_limits<double>::infinity();
  return _delay + LoopDuration() * _loops;
}

bool Tween::TargetsAlive() const { return !_hasTarget || _target.IsAlive(); }

bool Tween::Quiet() const {
  for (const Tween* t = this; t; t = t->_parent)
    if (t->_quiet) return true;
  return false;
}

// Checks the parents but not the tween's own _quiet, so a tween being completed still runs its own
// callbacks while those of tweens nested in it stay silent.
void Tween::Fire(const std::function<void()>& fn) {
  if (!fn) return;
  for (const Tween* p = _parent; p; p = p->_parent)
    if (p->_quiet) return;
  std::function<void()> call = fn;  // the callback may replace itself
  call();
}

void Tween::Kill(bool complete) {
  if (_parent || !_active) return;
  if (complete) Complete();
  End();
}

void Tween::Complete(bool withCallbacks) {
  if (_parent || !_active || _complete) return;
  if (!TargetsAlive()) {
    StopSilently();
    return;
  }
  _quiet = !withCallbacks;
  _delayElapsed = _delay;
  if (!_begun) Begin();
  if (_active) {
    double d = LoopDuration();
    if (_loops < 0) {
      RenderLoop(_inLoop ? _local : 0, d, !_inLoop);
      _local = d;
      if (_active) Fire(_onUpdate);
      if (_active) Fire(_onStepComplete);
      if (_active) Finish();
    } else {
      // Time left over the remaining loops: with 3 loops of 0.5 s, one done and 0.2 s into the
      // second, it is 2 * 0.5 - 0.2 = 0.8 s.
      PlayLoops(std::max(0.0, (_loops - _completedLoops) * d - _local) + kEps);
    }
  }
  _quiet = false;
}

void Tween::StopSilently() {
  _active = false;
  if (_system) _system->_dirty = true;
}

void Tween::Advance(double dt) {
  if (!_active || _complete) return;
  if (!TargetsAlive()) {
    if (!_parent) StopSilently();
    return;
  }
  dt = std::max(0.0, dt);
  _pos += dt;
  if (_delayElapsed + kEps < _delay) {
    _delayElapsed += dt;
    if (_delayElapsed + kEps < _delay) return;
    // With a 0.5 s delay, 0.49 s waited and a 0.02 s step, 0.01 s goes on to the first loop.
    dt = std::max(0.0, _delayElapsed - _delay);
    _delayElapsed = _delay;
  }
  if (!_begun) {
    Begin();
    if (!_active) return;
  }
  PlayLoops(dt);
}

void Tween::Begin() {
  _begun = true;
  OnBegin();
  Fire(_onStart);
}

void Tween::PlayLoops(double dt) {
  const double d = LoopDuration();
  const int loops = (_loops < 0 && d <= kEps) ? 1 : _loops;
  bool rendered = false;
  for (int guard = 0;; ++guard) {
    // A loop just entered is rendered even with no time left, so its start shows in the same step.
    if (_inLoop && dt <= 0) break;
    double remaining = d - _local;
    bool ends = dt + kEps >= remaining;
    double next = ends ? d : _local + dt;
    RenderLoop(_local, next, !_inLoop);
    _inLoop = true;
    rendered = true;
    if (!_active) return;
    if (!ends) {
      _local = next;
      break;
    }
    dt = std::max(0.0, dt - remaining);
    _local = d;
    ++_completedLoops;
    if (loops >= 0 && _completedLoops >= loops) {
      Fire(_onUpdate);
      if (_active) Fire(_onStepComplete);
      if (_active) Finish();
      return;
    }
    Fire(_onStepComplete);
    if (!_active || guard >= kMaxLoopsPerStep) return;
    _local = 0;
    _inLoop = false;
  }
  if (rendered) Fire(_onUpdate);
}

void Tween::RenderLoop(double from, double to, bool entering) {
  const double d = LoopDuration();
  bool backward = _loopType == LoopType::Yoyo && (_completedLoops % 2) == 1;
  // In a backward loop of 1 s, the stretch 0.2 to 0.5 is shown as 0.8 to 0.5.
  if (backward)
    Render(d - from, d - to, entering);
  else
    Render(from, to, entering);
}

void Tween::SetPosition(double p) {
  if (!TargetsAlive()) return;
  if (p + kEps >= _pos) {
    Advance(p - _pos);
    return;
  }
  RenderSilentlyAt(p);
}

void Tween::RenderSilentlyAt(double p) {
  // Going back (a sequence restarting or playing a yoyo loop backwards): show the state at p
  // without any callback.
  _pos = std::max(0.0, p);
  _complete = false;
  // Before Begin nothing was shown, so there is nothing to put back. Later on _begun stays set, so
  // a replay does not run OnBegin or OnStart again.
  if (!_begun) return;
  bool wasQuiet = _quiet;
  _quiet = true;
  double d = LoopDuration();
  if (_pos < _delay) {
    _delayElapsed = _pos;
    _completedLoops = 0;
    _local = 0;
  } else {
    _delayElapsed = _delay;
    double q = _pos - _delay;
    int loop = d > kEps ? static_cast<int>(std::floor(q / d)) : 0;
    // At the very end of 2 loops of 1 s, q / d is 2; the cap gives loop 1 at local 1 instead of
    // the start of a third loop.
    if (_loops > 0) loop = std::min(loop, _loops - 1);
    _completedLoops = std::max(0, loop);
    _local = std::clamp(q - _completedLoops * d, 0.0, d);
  }
  RenderLoop(_local, _local, false);
  _inLoop = true;
  _quiet = wasQuiet;
}

void Tween::Finish() {
  _complete = true;
  Fire(_onComplete);
  // A nested tween stays active so that its sequence can rewind and replay it.
  if (!_parent) End();
}

void Tween::End() {
  if (!_active) return;
  _active = false;
  if (_system) _system->_dirty = true;
  Fire(_onKill);
}

}  // namespace kb
