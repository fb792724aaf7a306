/*
 * Puts a hero figure and a claim button on a card, and copies the catalogue's gift-code skin just
 * before the popup is shown. The claim works on that copy: it makes the skin the current one by id
 * and by name, marks it unlocked, then emits the skin signal before closing. With no skin, the
 * claim only closes the popup.
 */
#include "ui/GiftcodeGiftPopup.h"

#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "record/Data.h"
#include "record/EventController.h"
#include "record/ResourcesController.h"
#include "record/SkinResources.h"
#include "ui/HeroFigure.h"
#include "ui/PopupLayout.h"
#include "ui/UiStyle.h"

namespace kb {

Popup* GiftcodeGiftPopup::Create(Node* parent) {
  auto* popup = PopupLayout::CreateWithTerm<GiftcodeGiftPopup>(parent, "GiftcodeGiftPopup", {860, 1000}, "GiftCodeGift");
  Node* card = PopupLayout::Card(popup);
  popup->hero.Reset(HeroFigure::Create(card, "Hero", 440, {0, -200}));
  Button* claim = UiStyle::CreateTermButton(card, "ClaimButton", "Claim", {440, 150}, Palette::Green, {0, -360});
  claim->onClick.Connect([popup] { popup->OnClickClaimButton(); });
  return popup;
}

void GiftcodeGiftPopup::BeforeShow() {
  // Emptied first, so that a skin left from an earlier showing cannot be claimed when the
  // catalogue offers none now.
  skinData.reset();
  if (ResourcesController::Hero)
    if (const SkinData* skin = ResourcesController::Hero->SkinGiftcode()) skinData = *skin;
  if (skinData) HeroFigure::Play(hero.Get(), "win1", true, skinData->SkinName);
}

void GiftcodeGiftPopup::OnClickClaimButton() {
  if (skinData) {
    Data::SetCurrentSkinHeroId(skinData->Id);
    Data::SetCurrentSkinHero(skinData->SkinName);
    skinData->SetIsUnlocked(true);
    EventController::SkinPopupReseted.Emit();
  }
  Close();
}

}  // namespace kb
