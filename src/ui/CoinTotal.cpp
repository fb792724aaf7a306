#include "ui/CoinTotal.h"

#include <string>

#include "platform/ui/Label.h"
#include "record/Data.h"
#include "record/EventController.h"

namespace kb {

// Connected at the first frame rather than at creation: the label is assigned after AddComponent.
void CoinTotal::Start() {
  _handle = EventController::CoinTotalChanged.Connect([this] { Refresh(); });
  Refresh();
}

void CoinTotal::OnDestroy() { EventController::CoinTotalChanged.Disconnect(_handle); }

void CoinTotal::Refresh() {
  if (Label* l = coinTotal.Get()) l->SetText(std::to_string(Data::CoinTotal()));
}

}  // namespace kb
