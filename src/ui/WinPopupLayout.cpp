/*
 * Builds the win popup's content in code and stores the pieces that WinPopup drives in its Ref
 * fields. Build places everything in one pass; BuildLucky and BuildGift each make a subtree and
 * also fill the references of the LuckyBar or ProgressGift component on it. The bar and the popup
 * share the same three marker nodes, which is how the pointer's place becomes a reward. The card
 * holds the stars, hero, rewards and buttons, while the coin counter and the flight layer hang
 * from the popup's root.
 */
#include "ui/WinPopupLayout.h"

#include <string>

#include "platform/l10n/Localization.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "ui/CoinGeneration.h"
#include "ui/CurrentSkin.h"
#include "ui/HeroFigure.h"
#include "ui/LuckyBar.h"
#include "ui/PopupLayout.h"
#include "ui/ProgressGift.h"
#include "ui/StarGraphic.h"
#include "ui/UiStyle.h"
#include "ui/WinPopup.h"
#include "ui/ButtonAd.h"

namespace kb {

namespace {

void Stars(Node* card) {
  // The middle star is larger and sits 20 higher than its neighbours.
  const float xs[3] = {-150, 0, 150}, ys[3] = {530, 550, 530}, sizes[3] = {120, 150, 120};
  for (int i = 0; i < 3; ++i) {
    auto* star = UiFactory::CreateRect(card, "Star" + std::to_string(i + 1), {sizes[i], sizes[i]}, {xs[i], ys[i]})
                     ->GetNode()
                     ->AddComponent<StarGraphic>();
    star->SetColor(Palette::Gold);
    star->SetRaycastTarget(false);
  }
}

// x0 and x1 are the zone's edges measured from the bar's centre. A zone from 100 to 250 is 150
// wide and is placed at 175.
Node* Zone(Node* parent, const std::string& name, float x0, float x1, Color color, const std::string& caption) {
  Image* zone = UiFactory::CreateImage(parent, name, {x1 - x0, 70}, color);
  zone->SetRaycastTarget(false);
  zone->GetRectTransform()->SetAnchoredPosition({(x0 + x1) / 2, 0});
  if (!caption.empty()) {
    Label* l = UiStyle::CreateHeadline(zone->GetNode(), "Text", caption, 40, {x1 - x0, 60});
    l->SetBestFit(true, 16);
  }
  return zone->GetNode();
}

// A glow over the zones of one multiplier, shown while the pointer is over them.
Node* Marker(Node* bar, const std::string& name, std::initializer_list<std::pair<float, float>> spans) {
  // One parent holds all the glows of a multiplier, so switching this single node lights both
  // sides of the bar, and WinPopup::Update has one active state to read.
  Node* marker = UiFactory::CreateRect(bar, name, {10, 10})->GetNode();
  for (auto [x0, x1] : spans) {
    // The extra 8 lets the glow reach 4 past each side of its zone, and 82 against the zone's 70
    // gives 6 above and below. The low alpha keeps the colour and caption visible through it.
    Image* glow = UiFactory::CreateImage(marker, "Glow", {x1 - x0 + 8, 82}, Color(1, 1, 1, 0.35f), Image::ShapeKind::RoundedRect);
    glow->SetCornerRadius(12);
    glow->SetRaycastTarget(false);
    glow->GetRectTransform()->SetAnchoredPosition({(x0 + x1) / 2, 0});
  }
  return marker;
}

LuckyBar* BuildLucky(WinPopup* popup, Node* card) {
  const float half = 330;
  // The zones cover 2 * 330 = 660, so the 684 wide frame leaves a border of 12 at each end.
  Image* frame = UiFactory::CreateImage(card, "Lucky", {2 * half + 24, 100}, Palette::Outline, Image::ShapeKind::RoundedRect);
  frame->SetCornerRadius(24);
  frame->SetRaycastTarget(false);
  frame->GetRectTransform()->SetAnchoredPosition({0, -120});
  Node* bar = frame->GetNode();
  auto* lucky = bar->AddComponent<LuckyBar>();
  lucky->halfWidth = half;
  // The edges are fractions of the half width, read from the component so that the painted zones
  // follow its own limits. An edge of 0.5 would lie 165 from the centre.
  const float e4 = lucky->x4Edge * half, e3 = lucky->x3Edge * half;
  Zone(bar, "ZoneX2Left", -half, -e3, Palette::Green, "x2");
  Zone(bar, "ZoneX3Left", -e3, -e4, Palette::Blue, "x3");
  Zone(bar, "ZoneX4", -e4, e4, Palette::OrangeDeep, "x4");
  Zone(bar, "ZoneX3Right", e4, e3, Palette::Blue, "x3");
  Zone(bar, "ZoneX2Right", e3, half, Palette::Green, "x2");
  // The spans repeat the zone edges above; x2 and x3 have one on each side, x4 a single one across
  // the middle.
  popup->x2.Reset(Marker(bar, "x2", {{-half, -e3}, {e3, half}}));
  popup->x3.Reset(Marker(bar, "x3", {{-e3, -e4}, {e4, e3}}));
  popup->x4.Reset(Marker(bar, "x4", {{-e4, e4}}));
  Image* pointer = UiFactory::CreateImage(bar, "Pointer", {22, 130}, Color::White(), Image::ShapeKind::RoundedRect);
  pointer->SetCornerRadius(10);
  pointer->SetOutline(5, Palette::Outline);
  pointer->SetRaycastTarget(false);
  lucky->pointer.Reset(pointer->GetNode());
  // The bar gets the same nodes that WinPopup::Update checks to choose 100, 150 or 200.
  lucky->x2 = popup->x2;
  lucky->x3 = popup->x3;
  lucky->x4 = popup->x4;
  return lucky;
}

ProgressGift* BuildGift(Node* card) {
  Node* row = UiFactory::CreateRect(card, "ProgressGift", {520, 120}, {0, -400})->GetNode();
  auto* gift = row->AddComponent<ProgressGift>();
  Image* box = UiFactory::CreateImage(row, "Gift", {100, 80}, Palette::Red, Image::ShapeKind::RoundedRect);
  box->SetCornerRadius(10);
  box->SetOutline(4, Palette::Outline);
  box->SetRaycastTarget(false);
  box->GetRectTransform()->SetAnchoredPosition({-160, -10});
  Image* ribbon = UiFactory::CreateImage(box->GetNode(), "Band", {20, 80}, Palette::Gold);
  ribbon->SetRaycastTarget(false);
  // The lid is a child of the box and moves with it, yet has its own reference below. It is 8
  // wider on each side, and its lower edge at 52 - 15 = 37 overlaps the box top at 40 by 3.
  Image* lid = UiFactory::CreateImage(box->GetNode(), "Lid", {116, 30}, Palette::Red, Image::ShapeKind::RoundedRect);
  lid->SetCornerRadius(8);
  lid->SetOutline(4, Palette::Outline);
  lid->SetRaycastTarget(false);
  lid->GetRectTransform()->SetAnchoredPosition({0, 52});
  Label* text = UiStyle::CreateText(row, "Text", "0/10", 60, {300, 90}, Palette::Ink, {60, 0});
  text->SetBold(true);
  gift->text.Reset(text);
  gift->gift.Reset(box->GetNode());
  gift->giftLid.Reset(lid->GetNode());
  return gift;
}

}  // namespace

// Expects a popup that already has its card, and runs before WinPopup::Create connects the clicks.
void WinPopupLayout::Build(WinPopup* popup) {
  Node* card = PopupLayout::Card(popup);
  Node* root = popup->GetNode();
  Stars(card);
  // Under the stars with a gap, however high he jumps for joy.
  popup->player.Reset(HeroFigure::Create(card, "Hero", 270, {0, 95}));
  popup->player->GetNode()->AddComponent<CurrentSkin>();

  // The reward of continuing: a coin and 50.
  Node* reward = UiFactory::CreateRect(card, "Reward", {360, 100}, {0, 20})->GetNode();
  UiStyle::CreateCoinIcon(reward, 90, {-70, 0});
  // This literal matches WinPopup::kContinueCoins, so a change to one needs the other.
  UiStyle::CreateText(reward, "Amount", "+50", 70, {200, 90}, Palette::Ink, {60, 0})->SetBold(true);

  popup->lucky.Reset(BuildLucky(popup, card));

  // Starts with the same 100 as valueReward; WinPopup::Update rewrites the text through
  // rewardText.
  Button* ads = UiStyle::CreateButton(card, "AdsButton", Localization::Term("ClaimValue", {{"VALUE", "100"}}),
                                      {580, 150}, Palette::Purple, {0, -265});
  popup->rewardButton.Reset(ads);
  // The same button again as a node, the place its reward coins start from.
  popup->btnAds.Reset(ads->GetNode());
  // Relies on the button's label being named "Text"; the result is used without a check.
  popup->rewardText.Reset(ads->GetNode()->FindDeep("Text")->GetComponent<Label>());
  Image* badge = UiFactory::CreateImage(ads->GetNode(), "AdBadge", {86, 56}, Palette::Gold, Image::ShapeKind::RoundedRect);
  badge->SetCornerRadius(14);
  badge->SetOutline(4, Palette::Outline);
  // With raycasts off, a press on the badge goes to the button beneath it.
  badge->SetRaycastTarget(false);
  UiStyle::Anchor(badge->GetRectTransform(), {1, 1}, {-20, -10});
  UiStyle::Localize(UiStyle::CreateHeadline(badge->GetNode(), "Text", "", 34, {80, 50}), "AdBadge");
  ButtonAd::Decorate(ads);

  popup->progressGift.Reset(BuildGift(card));

  Button* next = UiStyle::CreateTermButton(card, "ContinueButton", "Continue", {440, 160}, Palette::Green, {0, -570});
  // Two references to one node: nextButton is hidden and shown, btnNext is where the coins start.
  popup->nextButton.Reset(next->GetNode());
  popup->btnNext.Reset(next->GetNode());
  Button* retry = UiStyle::CreateTermButton(card, "ReplayButton", "Replay", {190, 140}, Palette::Blue, {340, -570});
  popup->retryButton.Reset(retry->GetNode());
  // Not stored in the popup; WinPopup::Create finds it by this name. Continue spans -220 to 220
  // and the side buttons begin at 245, a gap of 25.
  UiStyle::CreateTermButton(card, "HomeButton", "Home", {190, 140}, Palette::Orange, {-340, -570});

  // The counter the coins fly to, at the top of the screen above the shade.
  Node* counter = UiStyle::CreateCoinCounter(root, {});
  UiStyle::Anchor(counter->GetComponent<RectTransform>(), {1, 1}, {-185, -90});
  // The coins aim at the icon inside the counter, not at the whole counter.
  popup->coinCounter.Reset(counter->Find("Coin"));
  // Stretched over the root, not the card, because the coins travel from a card button to the
  // counter outside it.
  Node* flight = UiFactory::CreateStretched(root, "CoinFlight")->GetNode();
  popup->coinGeneration.Reset(flight->AddComponent<CoinGeneration>());
}

}  // namespace kb
