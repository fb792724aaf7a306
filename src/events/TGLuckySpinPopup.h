#pragma once
// The seasonal wheel: one spin every three hours ("1/1" when it is there), paying coins, tokens or
// the wheel's own hero skin. It shares the stored spin moment with the lucky spin, so a spin on
// either wheel restarts both cooldowns. As with the lucky spin, the moment is stored when the
// wheel starts and the prize is paid when it stops.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "record/SkinData.h"
#include "ui/Popup.h"

namespace kb {

class CoinGeneration;
class Label;
class PrizeWheel;
class SkeletonGraphic;
class TGLuckySpinItem;

class TGLuckySpinPopup : public Popup {
 public:
  Ref<Node> SpinNowBtn, SpinFreeBtn, CountdownBtn;
  Ref<Label> CountdownText, CountText;
  Ref<SkeletonGraphic> SpinSkeleton;
  Ref<PrizeWheel> Spin;
  std::vector<Ref<TGLuckySpinItem>> LuckySpinItems;
  float radian = 245;
  Ref<kb::CoinGeneration> coinGeneration, turkeyGeneration;
  Ref<Node> Overlay, coinCounter, turkeyCounter;
  int count = 0;

  static Popup* Create(Node* parent);
  // The wheel's skin: the hero skin of kind TGLuckySpin.
  static std::optional<SkinData> WheelSkin();

  void OnClickSpinNow();
  void OnSpin(std::function<void()> action);
  void OnClickFree() {}
  void Execute();

  const std::string& FigureState() const { return _figureState; }
  bool IsSpinning() const { return _spinning; }
  const std::string& LastPrize() const { return _lastPrize; }
  int SpinsPaid() const { return _spinsPaid; }

 protected:
  void AfterInstantiate() override;
  void BeforeShow() override;
  void BeforeDismiss() override;
  void Update() override;

 private:
  void Countdown();
  void PlayFigure(const std::string& state);
  void Pay(TGLuckySpinItem* item);
  void FinishFlight();

  std::string _figureState = "idle";
  bool _spinning = false;
  std::string _lastPrize;
  int _spinsPaid = 0;
  std::function<void()> _landed;
  Ref<kb::CoinGeneration> _flight;
};

}  // namespace kb
