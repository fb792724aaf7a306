#pragma once
// One floating minus number over a boss: each time it is shown it turns red, goes back to where
// it was made, floats 300 pixels up while paling over 0.6 s, and hides again (free for its pool).
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace kb {

class Label;
class RectTransform;
class Sequence;

class EffectMinusBossBlood : public Component {
 public:
  Label* Text() const { return _text.Get(); }

  // A hidden number label as a child of `parent` (the pool's template).
  static EffectMinusBossBlood* Create(Node* parent);

  static constexpr float kRise = 300;
  static constexpr float kSeconds = 0.6f;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<Label> _text;
  Ref<RectTransform> _rectTransform;
  Vec2 _originalPos{};
  Ref<Sequence> _float;
};

}  // namespace kb
