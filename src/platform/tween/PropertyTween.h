#pragma once
// A tween of any float, int, Vec2 or Color property reached through a getter and a setter: the
// generic tween every shortcut of Tweens is made of. The start value is read through the getter
// when the tween begins, unless From gives one.
#include <cmath>
#include <functional>
#include <utility>

#include "platform/core/Math.h"
#include "platform/tween/Tweener.h"

namespace kb {

namespace tween_detail {
inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline int Mix(int a, int b, float t) { return static_cast<int>(std::lround(double(a) + (double(b) - double(a)) * t)); }
inline Vec2 Mix(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
inline Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
inline float Add(float a, float b) { return a + b; }
inline int Add(int a, int b) { return a + b; }
inline Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
}  // namespace tween_detail

template <class T>
class PropertyTween : public TweenBuilder<PropertyTween<T>, Tweener> {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  // `animated` is the object the getter and setter touch: the tween stops when it is destroyed
  // and kill-by-target finds the tween through it.
  PropertyTween(Object* animated, Getter getter, Setter setter, T end, float duration)
      : TweenBuilder<PropertyTween<T>, Tweener>(duration), _get(std::move(getter)), _set(std::move(setter)), _to(end) {
    this->Guard(animated);
    if (animated) this->SetTarget(animated);
  }

  // Start from this value instead of the property's value when the tween begins.
  PropertyTween& From(T start) {
    _from = start;
    _hasFrom = true;
    return *this;
  }
  // The end value is an offset added to the start value.
  PropertyTween& SetRelative(bool on = true) {
    _relative = on;
    return *this;
  }
  T StartValue() const { return _from; }
  T EndValue() const { return _to; }

 protected:
  void OnBegin() override {
    if (!_hasFrom && _get) _from = _get();
    if (_relative) _to = tween_detail::Add(_from, _to);
  }
  void Apply(float eased, float) override {
    if (_set) _set(tween_detail::Mix(_from, _to, eased));
  }

  Getter _get;
  Setter _set;
  T _from{};
  T _to{};
  bool _hasFrom = false;
  bool _relative = false;
};

}  // namespace kb
