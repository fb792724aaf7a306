#pragma once
// One slot of the seasonal wheel: coins, tokens or the wheel's skin.
#include "events/LuckySpinType.h"
#include "events/WheelSlot.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace kb {

class Label;

class TGLuckySpinItem : public Component {
 public:
  TGLuckySpinType LuckySpinType = TGLuckySpinType::Coin;
  int Value = 0;
  Vec2 ProbabilityRange{};
  Ref<Node> Coin, Turkey, Skin;
  Ref<Node> Image;
  Ref<Label> Text;

  void Init(const WheelSlot& slot);
  void Setup();
  WheelSlot Slot() const;

  static TGLuckySpinItem* Create(Node* wheel, int index, float radian);
};

}  // namespace kb
