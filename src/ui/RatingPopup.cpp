/*
 * Builds the older rating dialog and drives it from one number, indexStar, which stays 0 until a
 * star is tapped. A tap on a star stores its count from 1 to 5 and calls Redraw, which turns the
 * number into lit stars and a face. OK reads the same number to decide whether the dialog may
 * close.
 */
#include "ui/RatingPopup.h"

#include <string>

#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "ui/ButtonCustom.h"
#include "ui/FaceGraphic.h"
#include "ui/PopupLayout.h"
#include "ui/StarGraphic.h"
#include "ui/UiStyle.h"

namespace kb {

Popup* RatingPopup::Create(Node* parent) {
  auto* popup = PopupLayout::CreateWithTerm<RatingPopup>(parent, "RatingPopup", {900, 1000}, "RateUs");
  Node* card = PopupLayout::Card(popup);
  UiStyle::CreateTermText(card, "Question", "RateQuestion", 58, {760, 90}, Palette::Ink, {0, 300})->SetBold(true);
  RectTransform* faceRect = UiFactory::CreateRect(card, "Emoji", {260, 260}, {0, 90});
  auto* face = faceRect->GetNode()->AddComponent<FaceGraphic>();
  face->SetColor(Palette::Gold);
  popup->emoji.Reset(face);
  for (int i = 0; i < 5; ++i) {
    // The clear image is what receives the tap. Both star pictures inside it have raycasts off, so
    // they never take it themselves.
    Image* hit = UiFactory::CreateImage(card, "Star" + std::to_string(i + 1), {150, 150}, Color::Clear());
    // Centres run from -320 to 320 in steps of 160, with the third star at 0.
    hit->GetRectTransform()->SetAnchoredPosition({(i - 2) * 160.0f, -130});
    auto* dark = UiFactory::CreateRect(hit->GetNode(), "Dark", {140, 140})->GetNode()->AddComponent<StarGraphic>();
    dark->SetColor(Color::Hex(0x9c8a74));
    dark->SetRaycastTarget(false);
    auto* lit = UiFactory::CreateRect(hit->GetNode(), "Lit", {140, 140})->GetNode()->AddComponent<StarGraphic>();
    lit->SetColor(Palette::Gold);
    lit->SetRaycastTarget(false);
    popup->listStar.emplace_back(hit->GetNode());
    hit->GetNode()->AddComponent<ButtonCustom>()->onClick.Connect([popup, i] { popup->OnClickStar(i + 1); });
  }
  Button* ok = UiStyle::CreateTermButton(card, "OkButton", "Ok", {440, 150}, Palette::Green, {0, -340});
  ok->onClick.Connect([popup] { popup->OnClickOKButton(); });
  // Both halves of each star were just built, so this first pass with a count of 0 turns the lit
  // ones off and hides the face.
  popup->Redraw();
  return popup;
}

void RatingPopup::Redraw() {
  // Star i is lit when i < indexStar: a choice of 3 lights 0, 1 and 2 and darkens 3 and 4.
  for (size_t i = 0; i < listStar.size(); ++i)
    if (Node* star = listStar[i].Get())
      if (Node* lit = star->Find("Lit")) lit->SetActive(static_cast<int>(i) < indexStar);
  if (FaceGraphic* face = emoji.Get()) {
    face->GetNode()->SetActive(indexStar > 0);
    // The mood is written only for a real choice, so it stays within 1 to 5.
    if (indexStar > 0) face->mood = indexStar;
  }
}

void RatingPopup::OnClickStar(int index) {
  indexStar = index;
  Redraw();
}

// Nothing is opened here: the store page belongs to the rate popup.
void RatingPopup::OnClickOKButton() {
  if (indexStar == 0) return;
  Close();
}

}  // namespace kb
