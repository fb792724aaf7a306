/*
 * Rewrites a label with the time left of one of two events, once a second while the component is
 * enabled.
 */
#include "events/RescuePartyCountdown.h"

#include "events/EventLook.h"
#include "events/EventResources.h"
#include "platform/core/Node.h"
#include "platform/ui/Label.h"
#include "record/Util.h"

namespace kb {

void RescuePartyCountdown::OnEnable() {
  // Cancelling first keeps a single repeat running; the zero delay asks for the first text without
  // a second's wait.
  CancelInvoke("Countdown");
  InvokeRepeating("Countdown", 0, 1, [this] { Refresh(); });
}

void RescuePartyCountdown::OnDisable() { CancelInvoke("Countdown"); }

void RescuePartyCountdown::Refresh() {
  const EventWindow w = seasonal ? EventResources::ThanksGiving() : EventResources::RescueParty();
  EventLook::SetParameter(textCountdown.Get(), "VALUE", Util::FormatTime(w.TimeToEnd()));
}

}  // namespace kb
