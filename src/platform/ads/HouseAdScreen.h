#pragma once
// What the player sees of the local ad network: a full-screen house ad in front of everything
// (its own camera and layer, drawn and touched above every other camera) with a "Close" button,
// and for rewarded ads a countdown until the ad counts as watched; plus a house banner strip at
// the bottom of the screen while a banner is shown. Closing early forfeits the reward.
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace kb {

class Button;
class Engine;
class Label;
class LocalAdNetwork;
class Node;

class HouseAdScreen : public Component {
 public:
  static constexpr const char* kRigName = "House Ads";
  static constexpr const char* kScreenName = "House Ad";
  static constexpr const char* kBannerName = "House Banner";
  static constexpr const char* kCloseButtonName = "Close";
  static constexpr int kCameraDepth = 1000;

  // Builds the full-screen ad for `kind` over everything.
  static HouseAdScreen* Open(Engine& engine, LocalAdNetwork& network, AdKind kind);
  // Shows or hides the banner strip (built on first use).
  static void SetBannerVisible(Engine& engine, bool visible);

  Button* CloseButton() const { return _close.Get(); }
  const std::string& CountdownText() const;

 protected:
  void Update() override;

 private:
  static Node* Rig(Engine& engine);
  LocalAdNetwork* _network = nullptr;
  AdKind _kind = AdKind::Interstitial;
  Ref<Button> _close;
  Ref<Label> _countdown;
};

}  // namespace kb
