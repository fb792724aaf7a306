#pragma once
// Owns and steps every tween and sequence of an engine, at the tweens step of the frame (right
// before the engine's named delayed calls). Top-level tweens advance in creation order. Game code
// usually goes through Tweens; this is the place for bulk control.
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/tween/Tween.h"

namespace kb {

class TweenSystem : public EngineSystem {
 public:
  static constexpr FramePhase kPhase = FramePhase::Tweens;
  static constexpr int kOrder = 10;
  explicit TweenSystem(Engine& engine);
  ~TweenSystem() override;

  // Creates a top-level tween owned by the system.
  template <class T, class... A>
  T& Create(A&&... args) {
    auto tween = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *tween;
    Adopt(std::move(tween));
    return ref;
  }

  // Kills every top-level tween whose target is `target` / whose id is `id` / every one. With
  // complete, each first jumps to its end state. Returns how many were stopped.
  int Kill(const Object* target, bool complete = false);
  int Kill(std::string_view id, bool complete = false);
  int KillAll(bool complete = false);
  bool IsTweening(const Object* target) const;
  bool IsTweening(std::string_view id) const;
  // Live top-level tweens (sequences count once, with everything inside them).
  size_t ActiveCount() const;

  void Step() override;

 private:
  friend class Tween;
  friend class Sequence;
  // A sequence takes a tween over; null when the tween is not a live top-level one.
  std::unique_ptr<Tween> Release(Tween& tween);
  void Adopt(std::unique_ptr<Tween> tween);
  void Compact();
  template <class Pred>
  int KillIf(Pred pred, bool complete);

  std::vector<std::unique_ptr<Tween>> _tweens;  // creation order; released or ended slots are compacted
  bool _dirty = false;
};

}  // namespace kb
