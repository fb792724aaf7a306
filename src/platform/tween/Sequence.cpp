/*
 * Keeps tweens and callbacks on one timeline, filled before the sequence begins. Render takes a
 * step from one time to another, poses the tweens for the new time and calls the callbacks passed
 * on the way. The order of adding matters, since Append starts at the current end and Join at the
 * start of the tween placed last.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/tween/TweenSystem.h"

namespace kb {
namespace {
constexpr double kEps = 1e-6;
}

Sequence::~Sequence() = default;

bool Sequence::CanAdd(Tween* tween) {
  if (HasBegun()) {
    Log::WarnOnce("sequence-begun", "A sequence cannot change once it has begun; the change is ignored");
    return false;
  }
  if (!tween) return true;
  // Walking up the parents also refuses a sequence that already contains this one.
  for (Tween* p = this; p; p = p->_parent)
    if (p == tween) {
      Log::Warn("A sequence cannot contain itself");
      return false;
    }
  return true;
}

void Sequence::Place(double start, Tween& tween) {
  if (!CanAdd(&tween)) return;
  std::unique_ptr<Tween> owned = _system ? _system->Release(tween) : nullptr;
  if (!owned) {
    Log::Warn("Only a live tween that is not in a sequence yet can be added to one");
    return;
  }
  owned->_parent = this;
  // An endless tween has no finite length to place, so it plays once. This must come before the
  // length is read.
  if (owned->_loops < 0) owned->_loops = 1;
  double length = owned->TotalDuration();
  _items.push_back({start, length, std::move(owned), {}});
  // Intervals and callbacks leave this alone: after a 2 s tween and a 1 s interval, Join still
  // starts at 0.
  _lastStart = start;
  _end = std::max(_end, start + length);
}

Sequence& Sequence::Append(Tween& tween) {
  Place(_end, tween);
  return *this;
}

Sequence& Sequence::Join(Tween& tween) {
  Place(_lastStart, tween);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween& tween) {
  Place(std::max(0.0f, atSeconds), tween);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (CanAdd(nullptr)) _end += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (CanAdd(nullptr)) _items.push_back({_end, 0, nullptr, std::move(fn)});
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
  if (!CanAdd(nullptr)) return *this;
  double at = std::max(0.0f, atSeconds);
  _items.push_back({at, 0, nullptr, std::move(fn)});
  _end = std::max(_end, at);
  return *this;
}

double Sequence::EaseTime(double t) const {
  if (_ease == Ease::Linear || _end <= 0) return t;
  return _end * EaseValue(_ease, static_cast<float>(t / _end));
}

void Sequence::Render(double from, double to, bool entering) {
  // Direction is judged on eased times, since an overshooting ease can run back while the plain
  // time goes forward.
  const double a = EaseTime(from), b = EaseTime(to);
  const bool forward = b >= a;
  // A callback at the very start belongs to each restarted loop, but to a yoyo only once.
  const bool inclusive = entering && (_loopType == LoopType::Restart || CompletedLoops() == 0);
  const bool quiet = Quiet();

  // Tweens not reached (yet, or any more) show their start, last to first, as when rewinding.
  for (size_t i = _items.size(); i-- > 0;) {
    Item& it = _items[i];
    if (it.tween && it.start > b + kEps && it.tween->HasBegun() && it.tween->_pos > 0) {
      it.tween->SetPosition(0);
      if (!IsActive()) return;
    }
  }

  auto visit = [&](Item& it) {
    if (!it.tween) {
      // The start of a step is left out and its end included, so a callback at 1 fires in the step
      // 0 to 1 and not again in 1 to 2.
      bool crossed = forward ? ((inclusive ? it.start + kEps >= a : it.start > a + kEps) && it.start <= b + kEps)
                             : (it.start < a - kEps && it.start + kEps >= b);
      if (crossed && !quiet && it.callback) {
        // The copy keeps the function alive even if the call changes the items.
        std::function<void()> call = it.callback;
        call();
      }
    } else if (it.start <= b + kEps) {
      // A tween already passed is held at its full length, so a large step still leaves it at its
      // end.
      it.tween->SetPosition(std::clamp(b - it.start, 0.0, it.length));
    }
  };
  if (forward) {
    for (size_t i = 0; i < _items.size() && IsActive(); ++i) visit(_items[i]);
  } else {
    // Going back, later items come first, so of two tweens on one property the earlier has the
    // last word.
    for (size_t i = _items.size(); i-- > 0 && IsActive();) visit(_items[i]);
  }
}

}  // namespace kb
