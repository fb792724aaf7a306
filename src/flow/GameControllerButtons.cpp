#include "flow/GameController.h"
#include "hero/Player.h"
#include "platform/core/Node.h"
#include "services/GameAnalytics.h"
#include "ui/CurrentSkin.h"
#include "ui/PopupController.h"
#include "ui/SettingPopup.h"
#include "ui/SkinPopup.h"

namespace kb {

void GameController::OnClickSkinButton() {
  // The hero on the board follows what is put on in the shop.
  if (Player* hero = GetPlayer(); hero && !hero->GetNode()->GetComponent<CurrentSkin>())
    hero->GetNode()->AddComponent<CurrentSkin>();
  if (PopupController* popups = PopupController::Instance()) popups->Show<SkinPopup>(std::any{}, ShowAction::DismissCurrent);
}

void GameController::OnClickSettingButton() {
  if (PopupController* popups = PopupController::Instance()) popups->Show<SettingPopup>(std::any{}, ShowAction::DismissCurrent);
  GameAnalytics::SelectContentInGame("play", "setting");
}

}  // namespace kb
