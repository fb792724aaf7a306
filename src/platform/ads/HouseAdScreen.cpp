/*
 * Shows the local ad network's full-screen ads and its banner. Both hang their canvas on one
 * persistent rig, which has its own camera and is built on first use. A full-screen ad gets a new
 * canvas each time it opens, while the banner is built on its first show and then switched on and
 * off. The screen keeps no time of its own: it reads the countdown from the network, and its close
 * button only asks the network to close the ad.
 */
#include "platform/ads/HouseAdScreen.h"

#include <cmath>

#include "platform/ads/LocalAdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Node.h"
#include "platform/l10n/Localization.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace kb {

namespace {

// Far from every level and interface, so no other camera sees the ads.
constexpr Vec2 kRigPosition{-100000, -100000};

// The rig's camera mask and the canvases both take their layer from here. They must agree, or the
// camera would not draw the ads. Without a "House Ads" layer both use the UI layer.
int AdsLayer() {
  int layer = Layers::NameToLayer("House Ads");
  return layer >= 0 ? layer : Layers::kUI;
}

// The ad's texts are terms too: the player reads them in the game's language.
const char* Headline(AdKind kind) {
  switch (kind) {
    case AdKind::Rewarded: return "HouseAdRewarded";
    case AdKind::AppOpen: return "HouseAdWelcome";
    default: return "HouseAdSponsor";
  }
}

Canvas* RigCanvas(Node* rig, const std::string& name, int order) {
  // The camera comes from the rig's children, so the rig must be complete before a canvas is made.
  Camera* camera = rig->GetComponentInChildren<Camera>(true);
  Canvas* canvas = Canvas::CreateScreenCanvas(rig->GetEngine(), name, camera, order, rig);
  canvas->GetNode()->SetLayer(AdsLayer());
  return canvas;
}

}  // namespace

Node* HouseAdScreen::Rig(Engine& engine) {
  for (size_t i = 0; i < engine.PersistentRoot()->ChildCount(); ++i) {
    Node* n = engine.PersistentRoot()->Child(i);
    // A rig on its way out is passed over, since a canvas hung on it would go with it.
    if (n->Name() == kRigName && !n->IsDestroying()) return n;
  }
  Node* rig = engine.CreateNode(kRigName);
  // The search above looks only under the persistent root, so this move is also what lets later
  // calls find the rig.
  engine.DontDestroyOnLoad(rig);
  rig->SetPosition(kRigPosition);
  Camera* camera = Canvas::CreateInterfaceCamera(engine, "House Ads Camera", kCameraDepth);
  camera->SetCullingMask(Layers::Mask(AdsLayer()));
  camera->GetNode()->SetParent(rig, false);
  return rig;
}

HouseAdScreen* HouseAdScreen::Open(Engine& engine, LocalAdNetwork& network, AdKind kind) {
  // The banner's canvas uses order 31000, so the full-screen ad sorts above it.
  Canvas* canvas = RigCanvas(Rig(engine), kScreenName, 32000);
  Node* root = canvas->GetNode();
  auto* screen = root->AddComponent<HouseAdScreen>();
  screen->_network = &network;
  screen->_kind = kind;

  // The backdrop takes every touch, so nothing behind the ad can be pressed.
  Image* backdrop = UiFactory::CreateImage(root, "Backdrop", {1080, 1920}, Color::Hex(0x0b0e1a, 0.96f));
  // Anchors in opposite corners with a zero size delta stretch the backdrop over the whole canvas,
  // whatever size it was created with.
  backdrop->GetRectTransform()->SetAnchors({0, 0}, {1, 1});
  backdrop->GetRectTransform()->SetSizeDelta({0, 0});

  Image* card = UiFactory::CreateImage(root, "Card", {860, 1100}, Color::Hex(0xf4c542), Image::ShapeKind::RoundedRect);
  card->SetCornerRadius(60);
  Node* c = card->GetNode();
  UiFactory::CreateLabel(c, "Title", "KEEPBREAKER", 96, {800, 160}, Color::Hex(0x2a1a05))->SetBold(true);
  c->Find("Title")->GetComponent<RectTransform>()->SetAnchoredPosition({0, 380});
  Image* tower = UiFactory::CreateImage(c, "Tower", {220, 420}, Color::Hex(0x7a4b22), Image::ShapeKind::RoundedRect);
  tower->GetRectTransform()->SetAnchoredPosition({0, 40});
  UiFactory::CreateImage(tower->GetNode(), "Window", {90, 120}, Color::Hex(0xfff3c4), Image::ShapeKind::RoundedRect)
      ->GetRectTransform()
      ->SetAnchoredPosition({0, 80});
  // One line across the card: at 60 pixels in 780 the rewarded headline left its last word alone.
  Label* headline = UiFactory::CreateLabel(c, "Headline", Localization::Term(Headline(kind)), 54, {820, 120}, Color::Hex(0x2a1a05));
  headline->GetRectTransform()->SetAnchoredPosition({0, -250});
  screen->_countdown = UiFactory::CreateLabel(c, "Countdown", "", 44, {780, 110}, Color::Hex(0x5a3a10));
  screen->_countdown->GetRectTransform()->SetAnchoredPosition({0, -410});
  UiFactory::CreateLabel(root, "Badge", Localization::Term("HouseAdBadge"), 44, {120, 70}, Color::Hex(0xffffff, 0.8f))
      ->GetRectTransform()
      ->SetAnchoredPosition({-440, 860});

  Button* close = UiFactory::CreateButton(root, kCloseButtonName, Localization::Term("Close"), {300, 130}, Color::Hex(0xffffff),
                                          Color::Hex(0x101010));
  RectTransform* rt = close->GetNode()->GetComponent<RectTransform>();
  // Anchor and pivot share the top right corner, so the button stays 40 in and 60 down from it on
  // any screen shape.
  rt->SetAnchors({1, 1}, {1, 1});
  rt->SetPivot({1, 1});
  rt->SetAnchoredPosition({-40, -60});
  // The handler keeps a raw pointer, so the network must outlive the button.
  LocalAdNetwork* net = &network;
  close->onClick.Connect([net] { net->CloseAd(); });
  screen->_close.Reset(close);
  // Fills in the countdown at once, so a rewarded ad does not open with an empty label.
  screen->Update();
  return screen;
}

const std::string& HouseAdScreen::CountdownText() const {
  // The method returns a reference, so it needs a lasting string to refer to when there is no
  // label.
  static const std::string empty;
  return _countdown ? _countdown->Text() : empty;
}

void HouseAdScreen::Update() {
  // For the other kinds the label keeps the empty text it was created with.
  if (!_countdown || !_network || _kind != AdKind::Rewarded) return;
  // The seconds are rounded up below: 4.2 shows as 5 and 0.3 as 1. A zero is never shown, because
  // at 0 the text changes to the earned message.
  const double left = _network->RewardSecondsLeft();
  if (_network->IsRewardEarned() || left <= 0)
    _countdown->SetText(Localization::Term("HouseAdRewardEarned"));
  else
    // Two lines of their own: wrapped as one sentence it left a word alone on the second line.
    _countdown->SetText(
        Localization::Term("HouseAdRewardIn", {{"VALUE", std::to_string(static_cast<int>(std::ceil(left)))}}));
}

void HouseAdScreen::SetBannerVisible(Engine& engine, bool visible) {
  Node* rig = Rig(engine);
  Node* banner = rig->Find(kBannerName);
  if (!banner) {
    // Hiding a banner that was never shown builds no canvas, though the call to Rig above may
    // already have created the rig.
    if (!visible) return;
    Canvas* canvas = RigCanvas(rig, kBannerName, 31000);
    Node* root = canvas->GetNode();
    Image* strip = UiFactory::CreateImage(root, "Strip", {1080, 170}, Color::Hex(0xf4c542));
    strip->SetRaycastTarget(false);  // the game's own buttons near the bottom stay pressable
    RectTransform* rt = strip->GetRectTransform();
    // The anchors span the bottom edge, so a size delta of 0 means full width, and 170 is the
    // height measured up from the pivot.
    rt->SetAnchors({0, 0}, {1, 0});
    rt->SetPivot({0.5f, 0});
    rt->SetSizeDelta({0, 170});
    rt->SetAnchoredPosition({0, 0});
    UiFactory::CreateLabel(strip->GetNode(), "Text", Localization::Term("HouseAdBanner"), 48, {1000, 150},
                           Color::Hex(0x2a1a05));
    // This node carries the name that Find looks for, so the next call reuses it.
    banner = root;
  }
  banner->SetActive(visible);
}

}  // namespace kb
