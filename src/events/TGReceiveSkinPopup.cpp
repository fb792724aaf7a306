/*
 * Builds a plain notice with the token icon, the top 100 note and a button that closes it; it
 * awards and stores nothing, and its note uses the same term as the one under TGPopup's rows.
 */
#include "events/TGReceiveSkinPopup.h"

#include "events/EventLook.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "ui/PopupLayout.h"
#include "ui/UiStyle.h"

namespace kb {

Popup* TGReceiveSkinPopup::Create(Node* parent) {
  auto* popup = PopupLayout::Create<TGReceiveSkinPopup>(parent, "TGReceiveSkinPopup", {860, 800}, " ");
  EventLook::Title(popup, "EventTop100Prize");
  Node* card = PopupLayout::Card(popup);
  EventLook::TurkeyIcon(card, 220, {0, 120});
  EventLook::TermText(card, "Note", "EventTop100Note", 40, {740, 140}, Palette::Ink, {0, -90});
  Button* ok = EventLook::TermButton(card, "CloseButton", "EventOk", {400, 140}, Palette::Green, {0, -270});
  ok->onClick.Connect([popup] { popup->Close(); });
  return popup;
}

}  // namespace kb
