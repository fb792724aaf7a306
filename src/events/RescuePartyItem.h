#pragma once
// One reward row of the rescue party: a skin that the player may claim once his gold medals reach
// its target. Medals are not spent. The top-100 row has no working claim: there is no leaderboard.
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "record/RescuePartyType.h"
#include "record/SkinData.h"

namespace kb {

class Image;
class Label;
class RescuePartyPopup;

class RescuePartyItem : public Component {
 public:
  RescuePartyType Type = RescuePartyType::None;
  Ref<Node> claimActiveButton, claimDisableButton, iconDone;
  Ref<Image> progress;
  Ref<Label> text, title;
  std::optional<SkinData> data;
  RescuePartyPopup* rescuePartyPopup = nullptr;

  void Init(const std::optional<SkinData>& skin, RescuePartyPopup* popup);
  void Reset();
  void OnClickClaim();

  // Progress of a row: medals over target, full when the target is 0 or the skin is owned.
  static float Fill(int medals, int target, bool owned);

  static RescuePartyItem* Create(Node* parent, RescuePartyType type, Vec2 anchoredPosition);
};

}  // namespace kb
