#pragma once
// One slot of the lucky-spin wheel: its prize (coins or candy), the draws that land on it, and its
// picture and caption.
#include "events/LuckySpinType.h"
#include "events/WheelSlot.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace kb {

class Label;

class LuckySpinItem : public Component {
 public:
  kb::LuckySpinType LuckySpinType = kb::LuckySpinType::Coin;
  int Value = 0;
  Vec2 ProbabilityRange{};  // x <= r <= y wins
  Ref<Node> Coin, Candy;    // the two pictures; Setup shows the prize's
  Ref<Node> Image;          // the picture shown (the flights start there)
  Ref<Label> Text;

  void Init(const WheelSlot& slot);
  // Shows the prize: "+N" under the candy, the number under the coin.
  void Setup();
  // Pays the prize at once: candy as gold medals, or coins.
  void Receive();

  // A slot node at `angle` degrees on the circle of radius `radian`, its top facing outwards.
  static LuckySpinItem* Create(Node* wheel, int index, float radian);
};

}  // namespace kb
