/*
 * Writes the total once at the start, then again whenever the medal signal fires.
 */
#include "ui/MedalTotal.h"

#include <string>

#include "platform/ui/Label.h"
#include "record/Data.h"
#include "record/EventController.h"

namespace kb {

void MedalTotal::Start() {
  _handle = EventController::MedalTotalChanged.Connect([this] { Refresh(); });
  Refresh();
}

void MedalTotal::OnDestroy() {
  // The handle is 0 until Start has connected, so a component destroyed before that has nothing to
  // disconnect.
  if (_handle) EventController::MedalTotalChanged.Disconnect(_handle);
}

void MedalTotal::Refresh() {
  if (Label* l = textMedalTotal.Get()) l->SetText(std::to_string(Data::TotalGoldMedal()));
}

void MedalTotal::ShowRescuePartyPopup() { Data::SetFirstOpenRescuePartyInGame(false); }

}  // namespace kb
