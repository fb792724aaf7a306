#pragma once
// One reward row of the seasonal event: coins at 50 tokens (claimed once), a hero skin at its token
// target, and the leaderboard's princess, which stays locked (there is no leaderboard).
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "record/SkinData.h"
#include "record/TGType.h"

namespace kb {

class Image;
class Label;
class TGPopup;

class TGItem : public Component {
 public:
  TGType Type = TGType::Gold;
  Ref<Node> claimActiveButton, claimDisableButton, keyLock, iconDone;
  Ref<Image> progress;
  Ref<Label> text;
  std::optional<SkinData> data;
  TGPopup* tgPopup = nullptr;

  void Init(const std::optional<SkinData>& skin, TGPopup* popup);
  void Reset();
  void OnClickClaim();
  int Target() const;
  // The row's name in the bot's lines: "coins", or the skin's name.
  std::string RowName() const;

  static TGItem* Create(Node* parent, TGType type, Vec2 anchoredPosition);
};

}  // namespace kb
