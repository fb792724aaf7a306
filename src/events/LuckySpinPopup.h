#pragma once
// The lucky spin: a wheel of eight prizes, free once every ten minutes. The moment of a spin is
// stored when the wheel starts turning, and the spin button stays off through the turn and the
// flight, so a second tap never spins for free; the prize is paid when the wheel stops, and the
// coin or candy flight only shows it arriving.
#include <functional>
#include <vector>

#include "events/WheelPopup.h"

namespace kb {

class LuckySpinItem;

class LuckySpinPopup : public WheelPopup {
 public:
  std::vector<Ref<LuckySpinItem>> LuckySpinItems;
  Ref<kb::CoinGeneration> candyGeneration;
  Ref<Node> decor;
  Ref<Node> medalCounter;  // where the candy flights land
  int SecondsRemaining = 0;

  static Popup* Create(Node* parent);

  void OnClickSpinNow();
  void OnSpin(std::function<void()> action);
  // The slots' layout and captions from the catalogue.
  void Execute();

 protected:
  void AfterInstantiate() override;
  void BeforeShow() override;

 private:
  void Reset();
  void Countdown();
  void Pay(LuckySpinItem* item, std::function<void()> landed);
};

}  // namespace kb
