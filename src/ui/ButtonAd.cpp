/*
 * Builds the ad state of a reward button and keeps its loading mark in step with the ad requests.
 * Decorate() assembles the nodes; Start() then ties ShowLoading() and HideLoading() to two
 * EventController signals, which carry no button. So a request made anywhere marks each listening
 * button.
 */
#include "ui/ButtonAd.h"

#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "record/EventController.h"
#include "ui/Frech.h"
#include "ui/Spinner.h"
#include "ui/UiStyle.h"

namespace kb {

// Listening starts at the first frame: the fields are assigned after AddComponent.
void ButtonAd::Start() {
  _requested = EventController::AdsRewardRequested.Connect([this] { ShowLoading(); });
  _loaded = EventController::AdsRewardLoaded.Connect([this] { HideLoading(); });
  _listening = true;
}

void ButtonAd::OnDestroy() {
  // Destroyed before its first frame, the component has connected nothing and its handles are
  // still the defaults.
  if (!_listening) return;
  EventController::AdsRewardRequested.Disconnect(_requested);
  EventController::AdsRewardLoaded.Disconnect(_loaded);
}

void ButtonAd::ShowLoading() {
  if (Node* n = loadingImage.Get()) n->SetActive(true);
  _canClick = false;
}

void ButtonAd::HideLoading() {
  if (Node* n = loadingImage.Get()) n->SetActive(false);
  _canClick = true;
}

ButtonAd* ButtonAd::Decorate(Button* button) {
  if (!button) return nullptr;
  Node* node = button->GetNode();
  const Vec2 size = node->GetComponent<RectTransform>()->SizeDelta();

  // Frech sits on this holder and not on the cover it toggles, so the holder stays active while
  // the cover is hidden.
  Node* holder = UiFactory::CreateStretched(node, "AdReady")->GetNode();
  Image* cover = UiFactory::CreateImage(holder, "Frech", size, Color(0.15f, 0.15f, 0.2f, 0.55f),
                                        Image::ShapeKind::RoundedRect);
  cover->SetCornerRadius(size.y * 0.25f);
  // The cover lies over the button, so it must let presses through to it.
  cover->SetRaycastTarget(false);
  holder->AddComponent<Frech>()->frech.Reset(cover->GetNode());

  // A button 150 high gets a coin of 67.5, set 60 in from its anchor.
  Node* loading = UiStyle::CreateCoinIcon(node, size.y * 0.45f);
  loading->SetName("AdLoading");
  UiStyle::Anchor(loading->GetComponent<RectTransform>(), {0, 0.5f}, {size.y * 0.4f, 0});
  loading->AddComponent<Spinner>();
  loading->SetActive(false);

  ButtonAd* ad = node->AddComponent<ButtonAd>();
  ad->buttonCustom.Reset(button);
  ad->loadingImage.Reset(loading);
  return ad;
}

}  // namespace kb
