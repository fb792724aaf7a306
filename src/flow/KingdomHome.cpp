// The home screen's ways into the kingdom meta game, and the factory room it can borrow as its
// background.
#include "flow/HomeController.h"
#include "kingdom/Room.h"
#include "kingdom/RoomPopup.h"
#include "kingdom/UniversePopup.h"
#include "platform/core/Node.h"
#include "ui/PopupController.h"

namespace kb {

void HomeController::OnClickKingdom() {
  if (PopupController* popups = PopupController::Instance()) {
    popups->DismissAll();
    popups->Show<UniversePopup>(std::any{}, ShowAction::DismissCurrent);
  }
  // The dashboards know no kingdom or factory press: these two send nothing.
}

void HomeController::OnClickFactory() {
  if (PopupController* popups = PopupController::Instance()) {
    popups->DismissAll();
    popups->Show<RoomPopup>(std::any{}, ShowAction::DismissCurrent);
  }
}

void HomeController::ResetBackground() {
  PopupController* popups = PopupController::Instance();
  RoomPopup* factory = popups ? popups->GetPopup<RoomPopup>() : nullptr;
  Node* room = factory ? factory->GetRoomCurrentObject() : nullptr;
  Node* background = backgroundWorld.Get();
  if (!room || !background) return;
  if (Room* r = room->GetComponent<Room>()) r->SetBackground();
  room->SetParent(background, false);
}

void HomeController::ReturnBackground() {
  Node* background = backgroundWorld.Get();
  PopupController* popups = PopupController::Instance();
  if (!background || !popups) return;
  RoomPopup* factory = popups->GetPopup<RoomPopup>();
  Node* room = factory ? factory->GetRoomCurrentObject() : nullptr;
  if (room && room->Parent() == background) factory->ReturnCurrentRoomToOriginalPosition();
}

}  // namespace kb
