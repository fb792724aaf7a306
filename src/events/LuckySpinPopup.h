#pragma once
// The lucky spin: a wheel of eight prizes, free once every ten minutes. The moment of a spin is
// stored when the wheel starts turning, and the spin button stays off through the turn and the
// flight, so a second tap never spins for free; the prize is paid when the wheel stops, and the
// coin or candy flight only shows it arriving.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "ui/Popup.h"

namespace kb {

class Button;
class CoinGeneration;
class Label;
class LuckySpinItem;
class PrizeWheel;
class SkeletonGraphic;

class LuckySpinPopup : public Popup {
 public:
  Ref<Node> SpinNowBtn, CountdownBtn;
  Ref<Label> CountdownText;
  Ref<SkeletonGraphic> SpinSkeleton;
  Ref<PrizeWheel> Spin;
  std::vector<Ref<LuckySpinItem>> LuckySpinItems;
  float radian = 245;
  Ref<CoinGeneration> coinGeneration, candyGeneration;
  Ref<Node> Overlay, decor;
  Ref<Node> coinCounter, medalCounter;  // where the flights land
  int SecondsRemaining = 0;

  static Popup* Create(Node* parent);

  void OnClickSpinNow();
  void OnSpin(std::function<void()> action);
  void OnClickFree() {}
  // The slots' layout and captions from the catalogue.
  void Execute();

  // "idle", "attack" or "done".
  const std::string& FigureState() const { return _figureState; }
  bool IsSpinning() const { return _spinning; }
  // What the last finished spin paid ("120 coins", "5 candy"), and how many spins have paid.
  const std::string& LastPrize() const { return _lastPrize; }
  int SpinsPaid() const { return _spinsPaid; }

 protected:
  void AfterInstantiate() override;
  void BeforeShow() override;
  void BeforeDismiss() override;
  void Update() override;

 private:
  void FinishFlight();
  void Reset();
  void Countdown();
  void PlayFigure(const std::string& state);
  void Pay(LuckySpinItem* item, std::function<void()> landed);

  std::string _figureState = "idle";
  bool _spinning = false;
  std::string _lastPrize;
  int _spinsPaid = 0;
  // The rest of a spin once its flight has landed; a flight cut short (the popup closed) lands here
  // at the next frame the popup is shown.
  std::function<void()> _landed;
  Ref<kb::CoinGeneration> _flight;
};

}  // namespace kb
