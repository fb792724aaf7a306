#pragma once
// Join the game's community: step 0 invites the player to the community page, step 1 (the page
// was opened) offers 500 coins, step 2 (claimed) thanks. The step is kept in the record under
// "JOIN_FB_PROGRESS"; the reward can be claimed once.
#include <vector>

#include "platform/core/Object.h"
#include "ui/Popup.h"

namespace kb {

class CoinGeneration;

class CommunityPopup : public Popup {
 public:
  std::vector<Ref<Node>> backgrounds;  // one panel per step
  Ref<Node> buttonClaim;
  Ref<CoinGeneration> coinGeneration;
  Ref<Node> coinTotal;
  Ref<Node> coinTarget;  // where the coins fly
  bool isClaming = false;

  static constexpr int kReward = 500;
  static constexpr float kRedrawSeconds = 1.0f;
  // The coins are paid in full by then even if their flight was cut short.
  static constexpr float kClaimSafetySeconds = 3.0f;

  static Popup* Create(Node* parent);

  void OnClickCommunityButton();
  void OnClickClaimButton();
  void Redraw();

 protected:
  void BeforeShow() override { Redraw(); }
  void BeforeDismiss() override { FinishClaim(); }

 private:
  // Pays what is still owed of a claim whose coins were cut short.
  void FinishClaim();
  int _claimTarget = -1;
};

}  // namespace kb
