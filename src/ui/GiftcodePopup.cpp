/*
 * Checks a typed code against the one held by the gift-code skin and opens the gift popup when
 * they match. Every change of the field runs through OnChangeInput, which normalises the text and
 * decides whether the cover lies over the use button. The use button repeats the length check,
 * compares the codes, and either raises the warning or moves on. The skin is copied from the hero
 * catalogue at creation, or at showing if it was not there yet.
 */
#include "ui/GiftcodePopup.h"

#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "record/ResourcesController.h"
#include "record/SkinResources.h"
#include "ui/CommunityPopup.h"
#include "ui/GiftcodeGiftPopup.h"
#include "ui/PopupController.h"
#include "ui/PopupLayout.h"
#include "ui/UiStyle.h"

namespace kb {

namespace {
constexpr Vec2 kCard{860, 960};
}  // namespace

Popup* GiftcodePopup::Create(Node* parent) {
  auto* popup = PopupLayout::CreateWithTerm<GiftcodePopup>(parent, "GiftcodePopup", kCard, "GiftCode");
  Node* card = PopupLayout::Card(popup);
  PopupLayout::CloseCorner(popup, kCard);
  InputField* field = UiFactory::CreateInputField(card, "CodeInput", {680, 130}, "");
  field->GetNode()->GetComponent<RectTransform>()->SetAnchoredPosition({0, 250});
  // The limit equals the length the use button demands, so a full field is a complete code.
  field->SetCharacterLimit(kCodeLength);
  if (Node* hint = field->GetNode()->Find("Text Area")) UiStyle::Localize(hint->GetComponent<Label>(), "GiftCodeHint");
  field->onValueChanged.Connect([popup](const std::string&) { popup->OnChangeInput(); });
  popup->input.Reset(field);

  Label* warning = UiStyle::CreateTermText(card, "Warning", "GiftCodeWrong", 46, {700, 80}, Palette::Red, {0, 130});
  warning->SetBold(true);
  popup->textWarning.Reset(warning->GetNode());

  Button* use = UiStyle::CreateTermButton(card, "UseButton", "GiftCodeUse", {440, 150}, Palette::Green, {0, -10});
  use->onClick.Connect([popup] { popup->OnClickUseButton(); });
  // Over the use button while the code is incomplete: greyed, and it takes the touch.
  Image* cover = UiFactory::CreateImage(card, "UseButtonDeactive", {450, 160}, Color(0.55f, 0.55f, 0.6f, 0.75f),
                                        Image::ShapeKind::RoundedRect);
  cover->SetCornerRadius(48);
  // Same position as the use button and 10 pixels larger each way, so the cover overlaps it by 5
  // pixels on every side.
  cover->GetRectTransform()->SetAnchoredPosition({0, -10});
  popup->useButtonDeactive.Reset(cover->GetNode());

  Button* community = UiStyle::CreateTermButton(card, "CommunityGroupButton", "Community", {440, 130}, Palette::Blue,
                                                {0, -280});
  community->onClick.Connect([popup] { popup->OnClickCommunityGroupButton(); });
  return popup;
}

void GiftcodePopup::AfterInstantiate() {
  if (ResourcesController::Hero)
    if (const SkinData* skin = ResourcesController::Hero->SkinGiftcode()) skinGiftcode = *skin;
}

void GiftcodePopup::BeforeShow() {
  // The catalogue may not have existed when the popup was made, so an absent skin is looked up
  // again.
  if (!skinGiftcode) AfterInstantiate();
  if (InputField* field = input.Get()) field->SetText("");
  if (Node* w = textWarning.Get()) w->SetActive(false);
  // Called directly so the cover does not depend on the clearing above being reported as a change:
  // 0 characters is not 12, so the button starts covered.
  OnChangeInput();
}

int GiftcodePopup::CountCharacters(const std::string& text) {
  int n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so each character counts once
  // by its lead byte. For "é" (0xC3 0xA9), 0xC3 counts and 0xA9 does not, giving 1.
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

std::string GiftcodePopup::UpperCase(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

void GiftcodePopup::OnChangeInput() {
  InputField* field = input.Get();
  if (!field) return;
  const std::string upper = UpperCase(field->Text());
  // Written back only when it differs; an unconditional SetText could keep calling this handler.
  // The cover test below reads the field again, so it sees the text as it now stands.
  if (upper != field->Text()) field->SetText(upper);  // comes back here once with the same text
  if (Node* cover = useButtonDeactive.Get()) cover->SetActive(CountCharacters(field->Text()) != kCodeLength);
}

void GiftcodePopup::OnClickUseButton() {
  InputField* field = input.Get();
  if (!field || CountCharacters(field->Text()) != kCodeLength) return;
  // The catalogue's code, compared exactly; an empty or missing code matches nothing.
  const bool right = skinGiftcode && !skinGiftcode->Giftcode.empty() && field->Text() == skinGiftcode->Giftcode;
  if (!right) {
    if (Node* w = textWarning.Get()) w->SetActive(true);
    return;
  }
  if (PopupController* popups = PopupController::Instance()) popups->Show<GiftcodeGiftPopup>(std::any{}, ShowAction::DoNothing);
  Close();
}

void GiftcodePopup::OnClickCommunityGroupButton() {
  if (PopupController* popups = PopupController::Instance()) popups->Show<CommunityPopup>(std::any{}, ShowAction::DoNothing);
  Close();
}

}  // namespace kb
