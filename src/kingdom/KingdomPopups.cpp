/*
 * Adds the two library popup templates to a controller, each only when it is missing, so several
 * scenes may call this; a null controller is ignored.
 */
#include "kingdom/KingdomPopups.h"

#include "kingdom/LibraryItemInfoPopup.h"
#include "kingdom/LibraryPopup.h"
#include "ui/PopupController.h"

namespace kb {

void KingdomPopups::Ensure(PopupController* popups) {
  if (!popups) return;
  if (!popups->Has<LibraryPopup>()) popups->AddTemplate(&LibraryPopup::Create);
  if (!popups->Has<LibraryItemInfoPopup>()) popups->AddTemplate(&LibraryItemInfoPopup::Create);
}

}  // namespace kb
