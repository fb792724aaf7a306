/*
 * Builds two weapon offers side by side and fills in their bonuses from the level tables each time
 * the popup is enabled. A claim button asks for a rewarded ad, and the ad's callback runs the
 * matching grant, which equips the player found through the current PopupHost and closes the
 * popup. The bonus labels and the grants share the two dameIncrease fields, so the player receives
 * the number that was displayed.
 */
#include "ui/HardLevelPopup.h"

#include <functional>
#include <string>

#include "hero/Player.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "record/Data.h"
#include "ui/Ads.h"
#include "ui/PopupHost.h"
#include "ui/PopupLayout.h"
#include "ui/UiStyle.h"

namespace kb {

namespace {

// One weapon on offer: its name, a badge, the bonus and a claim button.
Image* Piece(Node* parent, const char* name, Vec2 size, Vec2 pos, Color color, float rotation = 0, float radius = 8) {
  Image* img = UiFactory::CreateImage(parent, name, size, color, Image::ShapeKind::RoundedRect);
  img->SetCornerRadius(radius);
  img->SetOutline(4, Palette::Outline);
  // Pieces are decoration and must not take touches.
  img->SetRaycastTarget(false);
  img->GetRectTransform()->SetAnchoredPosition(pos);
  img->GetNode()->SetLocalRotation(rotation);
  return img;
}

void DrawHammer(Node* icon) {
  // The handle and head are placed upright inside this small pivot, so one rotation tilts the
  // whole hammer and the parts keep their places relative to each other.
  Node* tilt = UiFactory::CreateRect(icon, "Hammer", {10, 10})->GetNode();
  tilt->SetLocalRotation(-35);
  Piece(tilt, "Handle", {26, 120}, {0, -20}, Color::Hex(0x9a6a3a), 0, 10);
  Piece(tilt, "Head", {110, 54}, {0, 46}, Color::Hex(0xb8c0cc), 0, 10);
}

void DrawKnuckle(Node* icon) {
  // The centres fall at -48, -16, 16 and 48; with a width of 32 the four rings touch edge to edge
  // and are centred on the icon.
  for (int i = 0; i < 4; ++i) Piece(icon, "Ring", {32, 40}, {-48 + i * 32.0f, 16}, Palette::Gold, 0, 14);
  Piece(icon, "Bar", {130, 34}, {0, -22}, Palette::GoldDark, 0, 14);
}

// Builds one offer around x: the slot with its name, icon and bonus, and the claim button below
// it. The weapon is drawn by the function passed in. The returned label reads "+0" until OnEnable
// writes the real bonus.
Label* Offer(Node* card, const std::string& name, const char* weapon, Color color, float x, void (*draw)(Node*),
             std::function<void()> claim) {
  Image* slot = UiFactory::CreateImage(card, name + "Offer", {340, 440}, Color::Hex(0xf3e2c3), Image::ShapeKind::RoundedRect);
  slot->SetCornerRadius(30);
  slot->SetOutline(4, Palette::CardEdge);
  slot->SetRaycastTarget(false);
  slot->GetRectTransform()->SetAnchoredPosition({x, 40});
  Node* s = slot->GetNode();
  UiStyle::CreateTermText(s, "Weapon", weapon, 54, {300, 80}, Palette::Ink, {0, 150})->SetBold(true);
  Image* icon = UiFactory::CreateImage(s, "Icon", {170, 170}, color, Image::ShapeKind::Circle);
  icon->SetOutline(5, Palette::Outline);
  icon->SetRaycastTarget(false);
  icon->GetRectTransform()->SetAnchoredPosition({0, 20});
  draw(icon->GetNode());
  Label* bonus = UiStyle::CreateHeadline(s, "Bonus", "+0", 64, {300, 90}, {0, -110});
  Button* button = UiStyle::CreateTermButton(card, "Claim" + name + "Button", "Claim", {300, 130}, Palette::Purple, {x, -300});
  button->onClick.Connect(std::move(claim));
  return bonus;
}

}  // namespace

Popup* HardLevelPopup::Create(Node* parent) {
  auto* popup = PopupLayout::CreateWithTerm<HardLevelPopup>(parent, "HardLevelPopup", {900, 1080}, "HardLevel");
  Node* card = PopupLayout::Card(popup);
  UiStyle::CreateTermText(card, "Message", "TakeAWeapon", 52, {760, 80}, Palette::Ink, {0, 360})->SetBold(true);
  popup->numberAdd1.Reset(Offer(card, "Knuckle", "Knuckle", Palette::Blue, -195, &DrawKnuckle, [popup] { popup->OnClickClaimKnuckle(); }));
  popup->numberAdd2.Reset(Offer(card, "Hammer", "Hammer", Palette::Red, 195, &DrawHammer, [popup] { popup->OnClickClaimHammer(); }));
  Button* close = UiStyle::CreateTermButton(card, "CloseButton", "NoThanks", {380, 120}, Palette::Orange, {0, -440});
  close->onClick.Connect([popup] { popup->OnClickClose(); });
  return popup;
}

void HardLevelPopup::OnEnable() {
  Ads::RequestReward();
  // The stored level is one below the number in listLevel. For a stored 9, shown is 10, which
  // matches index 0 and gives +30 for the knuckle and +35 for the hammer.
  const int shown = Data::CurrentLevel() + 1;
  for (size_t i = 0; i < listLevel.size(); ++i) {
    // The three arrays are parallel, so an entry added to one needs its partner at the same index
    // in the others. A level that is not listed leaves the bonuses and labels as they were.
    if (listLevel[i] != shown) continue;
    dameIncreaseKnuckle = listDamgeKnuckle[i];
    dameIncreaseHammer = listDamgeHammer[i];
    if (Label* l = numberAdd1.Get()) l->SetText("+" + std::to_string(dameIncreaseKnuckle));
    if (Label* l = numberAdd2.Get()) l->SetText("+" + std::to_string(dameIncreaseHammer));
  }
}

void HardLevelPopup::OnClickClaimKnuckle() {
  Ads::ShowReward([this] { GrantKnuckle(); });
}

void HardLevelPopup::OnClickClaimHammer() {
  Ads::ShowReward([this] { GrantHammer(); });
}

// Runs from the ad's callback, not from the press, so the host and player are looked up at that
// moment. With either absent nothing is granted, but the popup still closes.
void HardLevelPopup::GrantKnuckle() {
  if (PopupHost* host = PopupHost::Current())
    if (Player* p = host->GetPlayer()) {
      p->EquipType = ItemType::Knuckle;
      p->IncreaseDamage(dameIncreaseKnuckle);
      p->ChangeSword(p->skinKnuckle);
    }
  Close();
}

void HardLevelPopup::GrantHammer() {
  if (PopupHost* host = PopupHost::Current())
    if (Player* p = host->GetPlayer()) {
      p->EquipType = ItemType::Hammer;
      p->IncreaseDamage(dameIncreaseHammer);
      p->ChangeSword(p->skinHammer);
    }
  Close();
}

void HardLevelPopup::OnClickClose() { Close(); }

}  // namespace kb
