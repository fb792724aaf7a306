/*
 * Presents the skin waiting in Data::SkinGift and hands it over on a press. The gift must be set
 * before the popup shows, because BeforeShow() fills in the figure and the name from it.
 */
#include "ui/GiftPopup.h"

#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "record/Data.h"
#include "ui/HeroFigure.h"
#include "ui/PopupLayout.h"
#include "ui/UiStyle.h"

namespace kb {

Popup* GiftPopup::Create(Node* parent) {
  auto* popup = PopupLayout::CreateWithTerm<GiftPopup>(parent, "GiftPopup", {860, 1000}, "GiftForYou");
  Node* card = PopupLayout::Card(popup);
  popup->hero.Reset(HeroFigure::Create(card, "Hero", 400, {0, -240}));
  popup->skinName.Reset(UiStyle::CreateText(card, "SkinName", "", 56, {700, 80}, Palette::Ink, {0, 340}));
  popup->skinName->SetBold(true);
  Button* claim = UiStyle::CreateTermButton(card, "ClaimButton", "Claim", {440, 150}, Palette::Green, {0, -360});
  claim->onClick.Connect([popup] { popup->OnClickClaim(); });
  return popup;
}

void GiftPopup::BeforeShow() {
  // With no gift waiting, the figure and the name stay as they were.
  if (!Data::SkinGift) return;
  HeroFigure::Play(hero.Get(), "win1", true, Data::SkinGift->SkinName);
  UiStyle::LocalizeOr(skinName.Get(), Data::SkinGift->NameTerm(), Data::SkinGift->Name);
}

// Claiming gives the skin and puts it on: the counter promised a free skin.
void GiftPopup::OnClickClaim() {
  if (Data::SkinGift) {
    Data::SetIsUnlocked(Data::SkinGift->Id, true);
    // CurrentSkin reads both the id and the name, so the two must be stored together.
    Data::SetCurrentSkinHeroId(Data::SkinGift->Id);
    Data::SetCurrentSkinHero(Data::SkinGift->SkinName);
    // Cleared last, since the lines above still read it; a second press then grants nothing and
    // just closes.
    Data::SkinGift.reset();
  }
  Close();
}

}  // namespace kb
