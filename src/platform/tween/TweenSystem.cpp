#include "platform/tween/TweenSystem.h"

#include "platform/core/Engine.h"

namespace kb {

TweenSystem::TweenSystem(Engine& engine) : EngineSystem(engine) {}

TweenSystem::~TweenSystem() {
  // Free the tweens before the vector goes, so a captured object's destructor that reaches back
  // here finds a consistent (empty) list.
  std::vector<std::unique_ptr<Tween>> doomed;
  doomed.swap(_tweens);
  doomed.clear();
}

void TweenSystem::Adopt(std::unique_ptr<Tween> tween) {
  tween->_system = this;
  tween->_createdFrame = GetEngine().Time().FrameCount();
  tween->_slot = _tweens.size();
  _tweens.push_back(std::move(tween));
}

std::unique_ptr<Tween> TweenSystem::Release(Tween& tween) {
  if (tween._parent || tween._system != this || !tween._active || tween._slot >= _tweens.size() ||
      _tweens[tween._slot].get() != &tween)
    return nullptr;
  _dirty = true;
  return std::move(_tweens[tween._slot]);
}

void TweenSystem::Step() {
  const Clock& clock = GetEngine().Time();
  const uint64_t frame = clock.FrameCount();
  // Tweens created while stepping wait for the next frame, like the ones created earlier in this one.
  const size_t n = _tweens.size();
  for (size_t i = 0; i < n; ++i) {
    Tween* t = _tweens[i].get();
    if (!t || !t->_active || t->_createdFrame == frame) continue;
    if (t->_paused) {
      if (!t->TargetsAlive()) t->StopSilently();
      continue;
    }
    double dt = (t->_unscaled ? clock.UnscaledDeltaTime() : clock.DeltaTime()) * double(t->_timeScale);
    t->Advance(dt);
  }
  Compact();
}

void TweenSystem::Compact() {
  if (!_dirty) return;
  _dirty = false;
  std::vector<std::unique_ptr<Tween>> doomed;
  size_t w = 0;
  for (size_t r = 0; r < _tweens.size(); ++r) {
    std::unique_ptr<Tween>& p = _tweens[r];
    if (p && p->_active) {
      if (w != r) _tweens[w] = std::move(p);
      _tweens[w]->_slot = w;
      ++w;
    } else if (p) {
      doomed.push_back(std::move(p));
    }
  }
  _tweens.resize(w);
  doomed.clear();  // after the list is consistent again
}

template <class Pred>
int TweenSystem::KillIf(Pred pred, bool complete) {
  int count = 0;
  // Completing may run callbacks that create tweens; those are not part of this kill.
  const size_t n = _tweens.size();
  for (size_t i = 0; i < n; ++i) {
    Tween* t = _tweens[i].get();
    if (!t || !t->_active || !pred(*t)) continue;
    t->Kill(complete);
    ++count;
  }
  return count;  // freed at the end of the next step, so a caller's reference stays valid until then
}

int TweenSystem::Kill(const Object* target, bool complete) {
  if (!target) return 0;
  return KillIf([target](const Tween& t) { return t._hasTarget && t._target.Get() == target; }, complete);
}

int TweenSystem::Kill(std::string_view id, bool complete) {
  return KillIf([id](const Tween& t) { return t._id == id; }, complete);
}

int TweenSystem::KillAll(bool complete) {
  return KillIf([](const Tween&) { return true; }, complete);
}

bool TweenSystem::IsTweening(const Object* target) const {
  if (!target) return false;
  for (auto& t : _tweens)
    if (t && t->_active && t->_hasTarget && t->_target.Get() == target) return true;
  return false;
}

bool TweenSystem::IsTweening(std::string_view id) const {
  for (auto& t : _tweens)
    if (t && t->_active && t->_id == id) return true;
  return false;
}

size_t TweenSystem::ActiveCount() const {
  size_t n = 0;
  for (auto& t : _tweens)
    if (t && t->_active) ++n;
  return n;
}

}  // namespace kb
