/*
 * Keeps a label equal to the displayed token count. Start connects both token signals to
 * UpdateTurkeyText and fills the label once, as no signal may come for a while; OnDestroy
 * disconnects them.
 */
#include "events/TGTurkeyTotal.h"

#include <string>

#include "events/TGDatas.h"
#include "events/TGPopup.h"
#include "platform/core/Node.h"
#include "platform/ui/Label.h"
#include "record/Data.h"
#include "record/EventController.h"
#include "ui/PopupController.h"

namespace kb {

void TGTurkeyTotal::Start() {
  GetNode()->SetActive(TGDatas::IsInTG());
  _text = EventController::TurkeyTotalTextChanged.Connect([this] { UpdateTurkeyText(); });
  _total = EventController::TurkeyTotalChanged.Connect([this] { UpdateTurkeyText(); });
  UpdateTurkeyText();
}

void TGTurkeyTotal::OnDestroy() {
  // A zero handle means Start never connected, so there is nothing to undo.
  if (_text) EventController::TurkeyTotalTextChanged.Disconnect(_text);
  if (_total) EventController::TurkeyTotalChanged.Disconnect(_total);
}

void TGTurkeyTotal::UpdateTurkeyText() {
  // Reads the displayed count, which TGTurkey::Move raises during a level, not the kept total.
  if (Label* l = textTurkeyTotal.Get()) l->SetText(std::to_string(TGDatas::TotalTurkeyText()));
}

void TGTurkeyTotal::ShowTGPopup() {
  Data::SetFirstOpenRescuePartyInGame(false);
  EventController::LuckySpinChanged.Emit();
  if (PopupController* popups = PopupController::Instance()) popups->Show<TGPopup>({}, ShowAction::DoNothing);
}

}  // namespace kb
