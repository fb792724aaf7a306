// The home screen's ways into the kingdom meta game.
#include "flow/HomeController.h"
#include "kingdom/UniversePopup.h"
#include "ui/PopupController.h"

namespace kb {

void HomeController::OnClickKingdom() {
  if (PopupController* popups = PopupController::Instance()) {
    popups->DismissAll();
    popups->Show<UniversePopup>(std::any{}, ShowAction::DismissCurrent);
  }
  LogContent("kingdom");
}

void HomeController::OnClickFactory() {}

}  // namespace kb
