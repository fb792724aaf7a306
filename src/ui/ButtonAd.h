#pragma once
// On a rewarded-ad button: while a rewarded ad is being requested (AdsRewardRequested) it shows
// `loadingImage` and `CanClick()` is false; when the request is over (AdsRewardLoaded, loaded or
// failed) it hides it again. Decorate() gives a reward button both this and its Frech cover.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"

namespace kb {

class Button;
class Frech;
class Node;

class ButtonAd : public Component {
 public:
  Ref<Button> buttonCustom;
  Ref<Node> loadingImage;

  bool CanClick() const { return _canClick; }
  void ShowLoading();
  void HideLoading();

  // Adds the readiness cover (Frech) and the loading mark (ButtonAd) to a reward button.
  static ButtonAd* Decorate(Button* button);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool _canClick = true;
  bool _listening = false;
  SignalHandle _requested{}, _loaded{};
};

}  // namespace kb
