/*
 * Opens the skin and settings popups over a running level in place of the popup on show, after
 * making sure the hero carries the component that follows a change of skin.
 */
#include "flow/GameController.h"
#include "hero/Player.h"
#include "platform/core/Node.h"
#include "ui/CurrentSkin.h"
#include "ui/Analytics.h"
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
  // Logged even when there is no popup controller, so the event counts taps on the button and not
  // popups shown.
  Analytics::LogEvent("vex_select_content_in_game", {{"level_name", Analytics::LevelName()},
                                                     {"screen_name", std::string("play")},
                                                     {"content_id", std::string("setting")}});
}

}  // namespace kb
