#pragma once
// A timeline of tweens, intervals and callbacks. Append places a tween at the current end,
// Join runs it together with the last appended (or inserted) tween, Insert places it at a time,
// AppendInterval leaves a gap. A tween handed to a sequence belongs to it from then on: it is no
// longer stepped, killed or found on its own, and it ignores its own time scale and unscaled
// setting. Build a sequence in the frame it is created; it cannot change once it has begun.
// A placed callback runs whenever the sequence's time passes it: once per loop, and in a yoyo
// loop on the way back too.
//
//   Tweens::Sequence(engine).SetId("Player").AppendInterval(0.5f).AppendCallback(fn);
//   Tweens::Sequence(engine).Append(Tweens::LocalMoveY(node, 3, 0.6f))
//                           .Join(Tweens::Color(text, Color::Red(), 0.6f))
//                           .OnComplete(hide);
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace kb {

class Sequence : public TweenBuilder<Sequence, Tween> {
 public:
  Sequence() { _ease = Ease::Linear; }
  ~Sequence() override;

  Sequence& Append(Tween& tween);
  Sequence& Join(Tween& tween);
  Sequence& Insert(float atSeconds, Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

  double LoopDuration() const override { return _end; }
  size_t ItemCount() const { return _items.size(); }

 protected:
  void Render(double from, double to, bool entering) override;

 private:
  struct Item {
    double start = 0;
    double length = 0;
    std::unique_ptr<Tween> tween;  // null for a callback
    std::function<void()> callback;
  };
  bool CanAdd(Tween* tween);
  void Place(double start, Tween& tween);
  double EaseTime(double t) const;

  std::vector<Item> _items;
  double _end = 0;
  double _lastStart = 0;
};

}  // namespace kb
