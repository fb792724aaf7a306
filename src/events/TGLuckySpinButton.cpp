/*
 * Builds the button that leads to the seasonal wheel and hides it when the event is off. Create
 * makes the button, draws a small wheel on it and joins its click to OnClick, which replaces the
 * current popup with the wheel's.
 */
#include "events/TGLuckySpinButton.h"

#include "events/EventLook.h"
#include "events/TGDatas.h"
#include "events/TGLuckySpinPopup.h"
#include "events/WheelFace.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "ui/PopupController.h"
#include "ui/UiStyle.h"

namespace kb {

// The event is asked about once, when the component starts, so a button already on screen does not
// appear or vanish if the event begins or ends later.
void TGLuckySpinButton::Start() { GetNode()->SetActive(TGDatas::IsInTG()); }

void TGLuckySpinButton::OnClick() {
  if (PopupController* popups = PopupController::Instance()) popups->Show<TGLuckySpinPopup>({}, ShowAction::DismissCurrent);
}

TGLuckySpinButton* TGLuckySpinButton::Create(Node* parent, Vec2 anchor, Vec2 anchoredPosition) {
  Button* b = UiStyle::CreateButton(parent, "TGLuckySpinButton", "", {190, 190}, Palette::Orange, {});
  UiStyle::Anchor(b->GetNode()->GetComponent<RectTransform>(), anchor, anchoredPosition);
  Node* face = b->GetNode()->Find("Face");
  auto* wheel = UiFactory::CreateRect(face, "Wheel", {120, 120}, {0, 18})->GetNode()->AddComponent<WheelFace>();
  // The picture lies over the button's face, so it must let touches through to the button.
  wheel->SetRaycastTarget(false);
  wheel->colorA = Palette::Orange;
  Label* caption = EventLook::Caption(b);
  caption->GetNode()->GetComponent<RectTransform>()->SetSize({170, 44});
  caption->GetNode()->GetComponent<RectTransform>()->SetAnchoredPosition({0, -62});
  caption->SetFontSize(36);
  EventLook::Bind(caption, "TGLuckySpinButton");
  auto* spin = b->GetNode()->AddComponent<TGLuckySpinButton>();
  b->onClick.Connect([spin] { spin->OnClick(); });
  return spin;
}

}  // namespace kb
