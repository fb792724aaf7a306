#pragma once
// The seasonal wheel: one spin every three hours ("1/1" when it is there), paying coins, tokens or
// the wheel's own hero skin. It shares the stored spin moment with the lucky spin, so a spin on
// either wheel restarts both cooldowns. As with the lucky spin, the moment is stored when the
// wheel starts and the prize is paid when it stops.
#include <functional>
#include <optional>
#include <vector>

#include "events/WheelPopup.h"
#include "record/SkinData.h"

namespace kb {

class TGLuckySpinItem;

class TGLuckySpinPopup : public WheelPopup {
 public:
  Ref<Node> SpinFreeBtn;
  Ref<Label> CountText;
  std::vector<Ref<TGLuckySpinItem>> LuckySpinItems;
  Ref<kb::CoinGeneration> turkeyGeneration;
  Ref<Node> turkeyCounter;
  int count = 0;

  static Popup* Create(Node* parent);
  // The wheel's skin: the hero skin of kind TGLuckySpin.
  static std::optional<SkinData> WheelSkin();

  void OnClickSpinNow();
  void OnSpin(std::function<void()> action);
  void Execute();

 protected:
  void AfterInstantiate() override;
  void BeforeShow() override;

 private:
  void Countdown();
  void Pay(TGLuckySpinItem* item);
};

}  // namespace kb
