/*
 * Builds the settings card and connects its controls. Each switch row is a SettingItem that reads
 * and flips its own stored flag, so the popup itself holds no switch state. The language and gift
 * code buttons open another popup through PopupController and leave this one paused in the stack.
 */
#include "ui/SettingPopup.h"

#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "ui/ButtonCustom.h"
#include "ui/GiftcodePopup.h"
#include "ui/PopupController.h"
#include "ui/PopupLayout.h"
#include "ui/PopupSelectLanguage.h"
#include "ui/SettingItem.h"
#include "ui/UiStyle.h"

namespace kb {

namespace {

constexpr Vec2 kCard{860, 1180};
constexpr Vec2 kSwitch{230, 100};

// One half of a switch: a pill in its colour with the knob at its end and the word.
Node* SwitchFace(Node* parent, const char* name, bool on) {
  Image* pill = UiFactory::CreateImage(parent, name, kSwitch, on ? Palette::Green : Color::Hex(0x9a9aa6),
                                       Image::ShapeKind::RoundedRect);
  // Half the height as radius, here 50, gives the pill fully round ends.
  pill->SetCornerRadius(kSwitch.y / 2);
  pill->SetOutline(5, Palette::Outline);
  // Pill, knob and word all let taps through to the clear image of the row, which carries the
  // button.
  pill->SetRaycastTarget(false);
  Image* knob = UiFactory::CreateImage(pill->GetNode(), "Knob", {80, 80}, Color::White(), Image::ShapeKind::Circle);
  knob->SetOutline(4, Palette::Outline);
  knob->SetRaycastTarget(false);
  // The knob sits right for on and left for off, with the word on the other side. At 65 its edge
  // reaches 105 of the pill's half width of 115, which leaves a gap of 10.
  knob->GetRectTransform()->SetAnchoredPosition({on ? 65.0f : -65.0f, 0});
  Label* word = UiStyle::CreateHeadline(pill->GetNode(), "Text", "", 40, {120, 70}, {on ? -35.0f : 35.0f, 0});
  word->SetRaycastTarget(false);
  UiStyle::Localize(word, on ? "SwitchOn" : "SwitchOff");
  return pill->GetNode();
}

SettingItem* SwitchRow(SettingPopup* popup, Node* card, const char* name, const char* term, SettingType type, float y) {
  // Name is used to build the node names and term is the text key of the caption; y places caption
  // and switch on the same line.
  Label* caption = UiStyle::CreateTermText(card, std::string(name) + "Label", term, 58, {400, 90}, Palette::Ink, {-150, y});
  caption->SetBold(true);
  caption->SetAlignment(TextAnchor::MiddleLeft);
  Image* hit = UiFactory::CreateImage(card, std::string(name) + "Switch", kSwitch, Color::Clear(), Image::ShapeKind::RoundedRect);
  hit->GetRectTransform()->SetAnchoredPosition({230, y});
  Node* n = hit->GetNode();
  auto* button = n->AddComponent<ButtonCustom>();
  auto* item = n->AddComponent<SettingItem>();
  // The type must be set before the Refresh below, because a new item counts as Sound and would
  // show that flag instead.
  item->settingType = type;
  // Both faces are built at the same place and start out visible; Refresh then hides the one that
  // does not match the stored state.
  item->_activeIcon.Reset(SwitchFace(n, "ActiveIcon", true));
  item->_unActiveIcon.Reset(SwitchFace(n, "UnActiveIcon", false));
  item->Refresh();
  // The item is on the same node as the button it is connected to.
  button->onClick.Connect([item] { item->Toggle(); });
  popup->items.emplace_back(item);
  return item;
}

}  // namespace

Popup* SettingPopup::Create(Node* parent) {
  auto* popup = PopupLayout::CreateWithTerm<SettingPopup>(parent, "SettingPopup", kCard, "Settings");
  Node* card = PopupLayout::Card(popup);
  PopupLayout::CloseCorner(popup, kCard);
  // The three rows are 150 apart, and the two buttons follow below them.
  SwitchRow(popup, card, "Vibration", "Vibration", SettingType::Vibration, 380);
  SwitchRow(popup, card, "Music", "Music", SettingType::Music, 230);
  SwitchRow(popup, card, "Sound", "Sound", SettingType::Sound, 80);
  Button* language = UiStyle::CreateTermButton(card, "LanguageButton", "Language", {560, 140}, Palette::Blue, {0, -130});
  language->onClick.Connect([popup] { popup->OnClickShowPopupSelect(); });
  Button* gift = UiStyle::CreateTermButton(card, "GiftcodeButton", "GiftCode", {560, 140}, Palette::Purple, {0, -310});
  gift->onClick.Connect([popup] { popup->OnClickGiftcode(); });
  return popup;
}

void SettingPopup::OnClickShowPopupSelect() {
  // The pause is set on this popup and also passed to Show. Dismissing instead would take the
  // settings off the stack, and they could not come back afterwards.
  showAction = ShowAction::PauseCurrent;
  // Without a controller nothing is opened. The empty any means that no data goes to the new
  // popup.
  if (PopupController* popups = PopupController::Instance())
    popups->Show<PopupSelectLanguage>(std::any{}, ShowAction::PauseCurrent);
}

// The gift code is entered over the settings, which come back when it closes.
void SettingPopup::OnClickGiftcode() {
  showAction = ShowAction::PauseCurrent;
  if (PopupController* popups = PopupController::Instance())
    popups->Show<GiftcodePopup>(std::any{}, ShowAction::PauseCurrent);
}

void SettingPopup::OnClickClose() { Close(); }

}  // namespace kb
