#pragma once
// What the two prize wheels have in common: the hero who strikes the wheel, the overlay that takes
// every touch while it turns, the wheel stopped (and so paid) when the popup closes mid-turn, and
// the prize's flight, whose landing runs the rest of the spin. A flight cut short (the popup
// closed) lands at the next frame the popup is shown, so a spin always finishes.
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Object.h"
#include "ui/Popup.h"

namespace kb {

class Button;
class CoinGeneration;
class Label;
class PrizeWheel;
class SkeletonGraphic;

class WheelPopup : public Popup {
 public:
  Ref<Node> SpinNowBtn, CountdownBtn;
  Ref<Label> CountdownText;
  Ref<SkeletonGraphic> SpinSkeleton;
  Ref<PrizeWheel> Spin;
  float radian = 245;  // the circle the slot items stand on
  Ref<kb::CoinGeneration> coinGeneration;
  Ref<Node> Overlay, coinCounter;

  void OnClickFree() {}

  // "idle", "attack" or "done".
  const std::string& FigureState() const { return _figureState; }
  bool IsSpinning() const { return _spinning; }
  // What the last finished spin paid ("120 coins", "5 candy"), and how many spins have paid.
  const std::string& LastPrize() const { return _lastPrize; }
  int SpinsPaid() const { return _spinsPaid; }

 protected:
  void BeforeDismiss() override;
  void Update() override;

  // The parts both cards have, each built where the card's build order asks for it.
  void BuildFigure(Node* card);
  // The spin button (calling `onSpin`), the grey countdown button in its place, the close button
  // and the overlay; `waiting` is the countdown's first text.
  void BuildButtons(Node* card, const char* waiting, std::function<void()> onSpin);
  void BuildCoinCounter(Node* root);
  static kb::CoinGeneration* BuildFlight(Node* root, const char* name);

  // The turn has started: the overlay is up and the hero strikes.
  void TurnStarted();
  // The wheel has stopped: the overlay is down and the hero cheers.
  void TurnStopped();
  // Sends the prize from `from` to `to` (with `number` pictures when given); FinishFlight runs when
  // it lands. No flight: it lands at the next frame.
  void Fly(kb::CoinGeneration* flight, std::optional<int> number, Node* from, Node* to);
  void FinishFlight();
  void PlayFigure(const std::string& state);

  bool _spinning = false;
  std::string _lastPrize;
  int _spinsPaid = 0;
  // The rest of a spin once its flight has landed.
  std::function<void()> _landed;
  Ref<kb::CoinGeneration> _flight;

 private:
  std::string _figureState = "idle";
};

}  // namespace kb
