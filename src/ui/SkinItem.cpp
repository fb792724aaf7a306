/*
 * Builds one tile of the skin shop and decides what it shows: a price, an ad button, a hint or the
 * marks of an owned or worn skin. Create makes all the parts once, and ResetItem hides them and
 * turns on those that fit the present state, so it has to run after anything that changes coins,
 * ownership or the worn skin. Buying, a finished ad and a tap on an owned skin all end in Done,
 * which hands the skin to the popup to wear.
 */
#include "ui/SkinItem.h"

#include <string>

#include "platform/core/Node.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "record/Constants.h"
#include "record/Data.h"
#include "record/PrefManager.h"
#include "record/UtilsMain.h"
#include "ui/Ads.h"
#include "ui/Analytics.h"
#include "ui/SkinFigure.h"
#include "ui/SkinPopup.h"
#include "ui/UiStyle.h"

namespace kb {

namespace {

constexpr const char* kFirstPlay = "first_play";
constexpr Color kItemFace = Color::Hex(0xf6e2bf);
constexpr Color kDisabledFace = Color::Hex(0x9a9aa6);

// Gives the text key that tells where a skin comes from. Types with a button of their own, and
// Remove, give an empty string, which callers test by its first character.
const char* HintTerm(SkinType type) {
  switch (type) {
    case SkinType::Coin:
    case SkinType::Ads:
    case SkinType::Remove: return "";
    case SkinType::Daily: return "SkinFromDaily";
    case SkinType::Giftcode: return "SkinFromGiftcode";
    default: return "SkinFromEvent";
  }
}

// A price button: the coin and the price.
Node* PriceButton(Node* parent, const std::string& name, Color face, Ref<Label>& price) {
  // The button is made without text. The coin goes to the left at -78 and the caption is narrowed
  // and moved right to make room; price receives the caption so that ResetItem can fill in the
  // number later.
  Button* b = UiStyle::CreateButton(parent, name, "", {250, 88}, face, {0, -118});
  Node* faceNode = b->GetNode()->FindDeep("Face");
  UiStyle::CreateCoinIcon(faceNode, 52, {-78, 0});
  if (Label* caption = UiStyle::Caption(b)) {
    caption->GetRectTransform()->SetSizeDelta({150, 60});
    caption->GetRectTransform()->SetAnchoredPosition({28, 0});
    price.Reset(caption);
  }
  return b->GetNode();
}

}  // namespace

SkinItem* SkinItem::Create(Node* parent, const SkinData& skin, SkinPopup* popup) {
  // Without a popup the item counts as a hero skin. ResetItem makes the same choice, and the two
  // must agree because Create picks the skeleton by it and Dress the way the skin is changed.
  const bool princess = popup && popup->IsPrincess();
  // The worn frame sits behind the item.
  Image* dock = UiFactory::CreateImage(parent, "Item", {kWidth, kHeight}, Color::Clear(), Image::ShapeKind::RoundedRect);
  Node* n = dock->GetNode();
  auto* item = n->AddComponent<SkinItem>();
  item->skinData = skin;
  item->skinPopup.Reset(popup);

  Image* frame = UiFactory::CreateImage(n, "DockActive", {kWidth + 14, kHeight + 14}, Palette::Gold, Image::ShapeKind::RoundedRect);
  frame->SetCornerRadius(40);
  frame->SetOutline(5, Palette::Outline);
  frame->SetRaycastTarget(false);
  item->dockActive.Reset(frame->GetNode());

  // The tile takes the tap that tries the skin on.
  Image* tile = UiFactory::CreateImage(n, "Tile", {kWidth - 10, kHeight - 10}, kItemFace, Image::ShapeKind::RoundedRect);
  tile->SetCornerRadius(34);
  tile->SetOutline(4, Palette::CardEdge);
  Button* tap = UiStyle::CreateButton(n, "TryOn", "", {kWidth - 10, kHeight - 10}, kItemFace);
  // The button's own face and colours are removed so that the tile behind it shows; what remains
  // is a clear area that takes taps. The buy and ad buttons are added later and so lie above it.
  tap->GetNode()->FindDeep("Face")->SetActive(false);
  tap->GetNode()->GetComponent<Image>()->SetColor(Color::Clear());
  tap->GetNode()->GetComponent<Image>()->SetOutline(0, Color::Clear());
  tap->onClick.Connect([item] { item->OnClick(); });

  Image* glow = UiFactory::CreateImage(n, "Fx", {200, 200}, Color(1, 1, 0.6f, 0.45f), Image::ShapeKind::Circle);
  glow->SetRaycastTarget(false);
  glow->GetRectTransform()->SetAnchoredPosition({0, 40});
  item->fx.Reset(glow->GetNode());

  SkeletonGraphic* figure = SkinFigure::Create(n, "Skin", princess ? EUnitType::Princess : EUnitType::Hero, 172, {0, -66});
  item->skeletonGraphic.Reset(figure);

  Node* buy = PriceButton(n, "BuyButton", Palette::Green, item->cost);
  buy->GetComponent<Button>()->onClick.Connect([item] { item->OnClickButtonBuy(); });
  item->buttonBuy.Reset(buy);
  Node* dear = PriceButton(n, "BuyDisabledButton", kDisabledFace, item->costDisable);
  // The grey twin shows the price of a skin the player cannot afford, and cannot be pressed.
  dear->GetComponent<Button>()->SetInteractable(false);
  item->buttonDisableBuy.Reset(dear);

  Button* ads = UiStyle::CreateTermButton(n, "AdsButton", "SkinFree", {250, 88}, Palette::Purple, {0, -118});
  ads->onClick.Connect([item] { item->OnClickButtonAds(); });
  if (Label* caption = UiStyle::Caption(ads)) {
    caption->GetRectTransform()->SetSizeDelta({160, 60});
    caption->GetRectTransform()->SetAnchoredPosition({30, 0});
    // The play sign is put beside the caption, in the caption's parent, at -82, while the caption
    // itself is moved 30 to the right.
    Label* play = UiStyle::CreateHeadline(caption->GetNode()->Parent(), "Play", "\u25B6", 44, {60, 60}, {-82, 0});
    play->SetRaycastTarget(false);
  }
  item->buttonAds.Reset(ads->GetNode());

  Label* used = UiStyle::CreateTermText(n, "UsedLabel", "SkinInUse", 46, {250, 70}, Palette::Ink, {0, -118});
  used->SetBold(true);
  used->SetRaycastTarget(false);
  item->usedLabel.Reset(used->GetNode());

  Label* hint = UiStyle::CreateText(n, "Hint", "", 34, {260, 70}, Palette::CardEdge, {0, -118});
  hint->SetBold(true);
  hint->SetRaycastTarget(false);
  // The hint depends only on the type, so its text is set once here and ResetItem merely shows or
  // hides it.
  if (const char* term = HintTerm(skin.SkinType); *term) UiStyle::Localize(hint, term);
  item->hint.Reset(hint);

  Image* done = UiFactory::CreateImage(n, "DoneIcon", {74, 74}, Palette::Green, Image::ShapeKind::Circle);
  done->SetOutline(5, Palette::Outline);
  done->SetRaycastTarget(false);
  // The badge is 74 wide, so a centre 44 in from the corner leaves a margin of 7.
  done->GetRectTransform()->SetAnchoredPosition({kWidth / 2 - 44, kHeight / 2 - 44});
  UiStyle::CreateHeadline(done->GetNode(), "Tick", "\u2713", 50, {70, 70})->SetRaycastTarget(false);
  item->doneIcon.Reset(done->GetNode());
  return item;
}

bool SkinItem::Owned() const { return skinData.IsUnlocked(); }

// This reads the frame as ResetItem last left it and does not compare the skin again.
bool SkinItem::IsWornMarked() const { return dockActive && dockActive->ActiveSelf(); }

void SkinItem::ResetItem() {
  SkinPopup* popup = skinPopup.Get();
  const bool princess = popup && popup->IsPrincess();
  SkinFigure::Dress(skeletonGraphic.Get(), princess ? EUnitType::Princess : EUnitType::Hero, skinData.SkinName);
  const std::string price = std::to_string(skinData.Coin);
  if (Label* l = cost.Get()) l->SetText(price);
  if (Label* l = costDisable.Get()) l->SetText(price);
  // Everything that depends on state is hidden first, so the branches below only need to switch
  // things on and nothing stays from an earlier state.
  for (Ref<Node>* r : {&buttonBuy, &buttonAds, &usedLabel, &dockActive, &fx, &doneIcon, &buttonDisableBuy})
    if (Node* x = r->Get()) x->SetActive(false);
  if (Label* h = hint.Get()) h->GetNode()->SetActive(false);

  // The first Remove item to be reset while the flag is not yet 1 becomes the current skin id and
  // is shown as done, without an ownership check. The flag is saved, so this happens once;
  // afterwards such an item goes through the normal checks.
  if (skinData.SkinType == SkinType::Remove && PrefManager::GetInt(kFirstPlay, 0) != 1) {
    PrefManager::SetInt(kFirstPlay, 1);
    PrefManager::SetString(Constants::CURRENT_ID_SKIN, skinData.Id);
    if (Node* d = doneIcon.Get()) d->SetActive(true);
  } else if (!Owned() && !Data::IsUnlockAllSkins()) {
    if (skinData.SkinType == SkinType::Ads) {
      if (Node* b = buttonAds.Get()) b->SetActive(true);
    } else if (skinData.SkinType == SkinType::Coin) {
      // Having exactly the price is enough: at a price of 500, 500 coins show the green button and
      // 499 the grey one.
      Node* b = Data::CoinTotal() >= skinData.Coin ? buttonBuy.Get() : buttonDisableBuy.Get();
      if (b) b->SetActive(true);
    } else if (Label* h = hint.Get(); h && *HintTerm(skinData.SkinType)) {
      h->GetNode()->SetActive(true);
    }
    // A locked skin stops here, so it can't get the worn frame even if its name matches the
    // current one.
    return;
  } else if (Node* d = doneIcon.Get()) {
    d->SetActive(true);  // owned
  }

  // A princess skin is matched by name alone. A hero skin must also match the stored id, unless
  // none is stored; with an empty id, the name decides.
  const bool worn = princess ? skinData.SkinName == Data::CurrentSkinPrincess()
                             : skinData.SkinName == Data::CurrentSkinHero() &&
                                   (Data::currentSkinHeroId().empty() || Data::currentSkinHeroId() == skinData.Id);
  if (worn) {
    if (Node* d = dockActive.Get()) d->SetActive(true);
    if (Node* u = usedLabel.Get()) u->SetActive(true);
  }
}

void SkinItem::OnClick() {
  if (!UtilsMain::isTap) return;
  SkinPopup* popup = skinPopup.Get();
  // An owned skin is worn at once. A locked one skips this and is only tried on through the popup
  // below.
  if (Owned() || Data::IsUnlockAllSkins()) Done();
  if (popup) popup->ChangeCharacterSkin(skinData);
}

void SkinItem::OnClickButtonBuy() {
  // The button shows only while the skin is affordable and not owned; a second tap in the same
  // moment finds it owned and pays nothing.
  if (skinData.SkinType != SkinType::Coin || Owned() || Data::CoinTotal() < skinData.Coin) return;
  // The price is read from the item's own copy of the skin data, the same number that ResetItem
  // puts on the button.
  Data::SetCoinTotal(Data::CoinTotal() - skinData.Coin);
  Done();
  Analytics::LogEvent("vex_spend_virtual_currency", {{"screen_name", std::string("shop")},
                                                     {"spend_position", skinData.Name},
                                                     {"value", static_cast<int64_t>(skinData.Coin)}});
}

void SkinItem::OnClickButtonAds() {
  if (Owned()) return;
  // The ad may finish after the item is gone, so the callback holds a Ref and checks it rather
  // than using this directly.
  Ref<SkinItem> self(this);
  Ads::ShowReward([self] {
    SkinItem* item = self.Get();
    // One ad unlocks the skin once, whatever else was tapped meanwhile.
    if (!item || item->Owned()) return;
    item->Done();
    Analytics::LogEvent("vex_reward_complete", {{"reward_id", item->skinData.Name}, {"screen_name", std::string("shop")}});
  });
  // From here on the code stands outside the callback: the flags and the click events are recorded
  // for the tap, whether or not the reward is ever given.
  const std::string& name = skinData.Name;
  if (name == "skin_2") UtilsMain::isShowRewardSkin2 = true;
  if (name == "skin_4") UtilsMain::isShowRewardSkin4 = true;
  if (name == "skin_7") UtilsMain::isShowRewardSkin7 = true;
  if (name == "skin_8") UtilsMain::isShowRewardSkin8 = true;
  Analytics::LogEvent("vex_reward_click", {{"reward_id", name}, {"screen_name", std::string("shop")}});
  Analytics::LogEvent("vex_select_content_out_game", {{"level_name", Analytics::LevelName()},
                                                      {"screen_name", std::string("shop")},
                                                      {"content_id", name}});
}

void SkinItem::Done() {
  SkinPopup* popup = skinPopup.Get();
  // With a popup, Wear takes over the skin. Without one, the item only marks its own data as
  // unlocked.
  if (popup)
    popup->Wear(skinData);
  else
    skinData.SetIsUnlocked(true);
  // Only the label is switched on here; the frame and the buttons are set by ResetItem.
  if (Node* u = usedLabel.Get()) u->SetActive(true);
}

}  // namespace kb
