/*
 * Asks for one to five stars and then passes the game on to the win popup. A star press only sets
 * numRate and repaints; the OK button acts on it. Close leads through the controller to
 * AfterDismissed before it returns, so the host is asked for the win popup ahead of the analytics
 * event.
 */
#include "ui/RatePopup.h"

#include <string>

#include "platform/device/Browser.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "record/UtilsMain.h"
#include "ui/Analytics.h"
#include "ui/ButtonCustom.h"
#include "ui/FaceGraphic.h"
#include "ui/PopupHost.h"
#include "ui/PopupLayout.h"
#include "ui/StarGraphic.h"
#include "ui/UiStyle.h"

namespace kb {

Popup* RatePopup::Create(Node* parent) {
  auto* popup = PopupLayout::CreateWithTerm<RatePopup>(parent, "RatePopup", {900, 1000}, "RateUs");
  Node* card = PopupLayout::Card(popup);
  UiStyle::CreateTermText(card, "Question", "RateQuestion", 58, {760, 90}, Palette::Ink, {0, 300})->SetBold(true);

  RectTransform* faceRect = UiFactory::CreateRect(card, "Emoji", {260, 260}, {0, 90});
  auto* face = faceRect->GetNode()->AddComponent<FaceGraphic>();
  face->SetColor(Palette::Gold);
  popup->emoji.Reset(face);

  for (int i = 0; i < 5; ++i) {
    // A clear hit area under each star takes the press.
    Image* hit = UiFactory::CreateImage(card, "Star" + std::to_string(i + 1), {150, 150}, Color::Clear());
    // Centres the five stars: x is -320, -160, 0, 160 and 320.
    hit->GetRectTransform()->SetAnchoredPosition({(i - 2) * 160.0f, -130});
    auto* star = UiFactory::CreateRect(hit->GetNode(), "Shape", {140, 140})->GetNode()->AddComponent<StarGraphic>();
    star->SetRaycastTarget(false);
    popup->listStar.emplace_back(star);
    auto* button = hit->GetNode()->AddComponent<ButtonCustom>();
    button->onClick.Connect([popup, i] { popup->OnClickStar(i + 1); });
  }
  Button* close = UiStyle::CreateTermButton(card, "CloseButton", "Ok", {440, 150}, Palette::Green, {0, -340});
  close->onClick.Connect([popup] { popup->OnClickClose(); });
  popup->Redraw();
  return popup;
}

void RatePopup::Start() { Redraw(); }

void RatePopup::Redraw() {
  // A rating of 3 lights indexes 0 to 2 and leaves 3 and 4 dark.
  for (size_t i = 0; i < listStar.size(); ++i)
    if (StarGraphic* s = listStar[i].Get()) s->SetColor(static_cast<int>(i) < numRate ? lightStar : darkStar);
  // With a rating of 0 the face keeps the mood it has.
  if (FaceGraphic* face = emoji.Get(); face && numRate > 0) face->mood = numRate;
}

void RatePopup::OnClickStar(int index) {
  numRate = index;
  Redraw();
}

void RatePopup::OnClickClose() {
  // Only five stars open the store page; the popup closes and the event is logged with any rating.
  if (numRate > 4) Browser::Open(UtilsMain::storePageUrl);
  Close();
  Analytics::LogEvent("vex_rate", {{"value", static_cast<int64_t>(numRate)}});
}

void RatePopup::AfterDismissed() {
  // Runs however the popup is dismissed, also through DismissAll. Without a host nothing follows.
  if (PopupHost* host = PopupHost::Current()) host->ShowPopupWin();
}

}  // namespace kb
