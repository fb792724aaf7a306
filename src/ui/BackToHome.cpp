/*
 * Builds a yes/no card whose buttons call back into the popup: No closes it, Yes hands the
 * decision to the current popup host.
 */
#include "ui/BackToHome.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "ui/PopupHost.h"
#include "ui/PopupLayout.h"
#include "ui/UiStyle.h"

namespace kb {

Popup* BackToHome::Create(Node* parent) {
  auto* popup = PopupLayout::CreateWithTerm<BackToHome>(parent, "BackToHome", {860, 720}, "BackHomeTitle");
  Node* card = PopupLayout::Card(popup);
  Label* text = UiStyle::CreateTermText(card, "Text", "BackHomeText", 54, {720, 260}, Palette::Ink, {0, 90});
  text->SetBold(true);
  text->SetWrap(true);
  Button* no = UiStyle::CreateTermButton(card, "NoButton", "No", {320, 150}, Palette::Green, {-180, -200});
  no->onClick.Connect([popup] { popup->OnClickNo(); });
  Button* yes = UiStyle::CreateTermButton(card, "YesButton", "Yes", {320, 150}, Palette::Orange, {180, -200});
  yes->onClick.Connect([popup] { popup->OnClickYes(); });
  return popup;
}

void BackToHome::OnClickYes() {
  PopupHost* game = PopupHost::Current();
  // With no host there is nowhere to go back to, so Yes just closes the popup.
  if (!game) {
    Close();
    return;
  }
  // Set before the host is called, so further taps on Yes ask it only once.
  if (_asked) return;
  _asked = true;
  game->OnBackToHome();
}

void BackToHome::OnClickNo() { Close(); }

}  // namespace kb
