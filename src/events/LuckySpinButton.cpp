/*
 * Builds the home screen's round button for the lucky spin and opens its popup on a tap. Create
 * assembles the face, the caption and the component on one node and connects the click to OnClick.
 * Start then decides once, from the rescue party's window, whether that node stays active.
 */
#include "events/LuckySpinButton.h"

#include "events/EventLook.h"
#include "events/EventResources.h"
#include "events/LuckySpinPopup.h"
#include "events/WheelFace.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "ui/PopupController.h"
#include "ui/UiStyle.h"

namespace kb {

void LuckySpinButton::Start() { GetNode()->SetActive(EventResources::RescueParty().IsRunning()); }

void LuckySpinButton::OnClick() {
  // Unlike the rescue party button, which shows with DoNothing, this one asks to dismiss the
  // current popup. With no controller the tap does nothing.
  if (PopupController* popups = PopupController::Instance()) popups->Show<LuckySpinPopup>({}, ShowAction::DismissCurrent);
}

LuckySpinButton* LuckySpinButton::Create(Node* parent, Vec2 anchor, Vec2 anchoredPosition) {
  Button* b = UiStyle::CreateButton(parent, "LuckySpinButton", "", {190, 190}, Palette::Purple, {});
  UiStyle::Anchor(b->GetNode()->GetComponent<RectTransform>(), anchor, anchoredPosition);
  Node* face = b->GetNode()->Find("Face");
  // The wheel is decoration: as a raycast target it could take the tap meant for the button.
  UiFactory::CreateRect(face, "Wheel", {120, 120}, {0, 18})->GetNode()->AddComponent<WheelFace>()->SetRaycastTarget(false);
  Label* caption = EventLook::Caption(b);
  caption->GetNode()->GetComponent<RectTransform>()->SetSize({170, 44});
  caption->GetNode()->GetComponent<RectTransform>()->SetAnchoredPosition({0, -62});
  caption->SetFontSize(36);
  EventLook::Bind(caption, "LuckySpinButton");
  auto* spin = b->GetNode()->AddComponent<LuckySpinButton>();
  b->onClick.Connect([spin] { spin->OnClick(); });
  return spin;
}

}  // namespace kb
