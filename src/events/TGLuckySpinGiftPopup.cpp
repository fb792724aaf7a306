/*
 * Gives the player the wheel's skin at the moment the popup is about to show. Create lays out an
 * empty card, and BeforeShow unlocks the skin, makes it the current one and fills in the figure
 * and the name.
 */
#include "events/TGLuckySpinGiftPopup.h"

#include "events/EventLook.h"
#include "events/TGLuckySpinPopup.h"
#include "platform/core/Node.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "record/Data.h"
#include "ui/HeroFigure.h"
#include "ui/PopupLayout.h"
#include "ui/UiStyle.h"

namespace kb {

Popup* TGLuckySpinGiftPopup::Create(Node* parent) {
  auto* popup = PopupLayout::Create<TGLuckySpinGiftPopup>(parent, "TGLuckySpinGiftPopup", {860, 1000}, " ");
  EventLook::Title(popup, "TGGiftTitle");
  Node* card = PopupLayout::Card(popup);
  popup->hero.Reset(HeroFigure::Create(card, "Hero", 400, {0, -240}));
  popup->skinName.Reset(UiStyle::CreateText(card, "SkinName", "", 56, {700, 80}, Palette::Ink, {0, 340}));
  popup->skinName->SetBold(true);
  Button* ok = EventLook::TermButton(card, "CloseButton", "EventClaim", {440, 150}, Palette::Green, {0, -360});
  ok->onClick.Connect([popup] { popup->Close(); });
  return popup;
}

void TGLuckySpinGiftPopup::BeforeShow() {
  const auto skin = TGLuckySpinPopup::WheelSkin();
  if (!skin) return;
  // TGLuckySpinPopup::OnSpin reads this unlock: a later stop on the skin's slot is moved to slot
  // 0. With no wheel skin, BeforeShow has already returned and the name stays blank.
  skin->SetIsUnlocked(true);
  Data::SetCurrentSkinHeroId(skin->Id);
  Data::SetCurrentSkinHero(skin->SkinName);
  HeroFigure::Play(hero.Get(), "win1", true, skin->SkinName);
  UiStyle::LocalizeOr(skinName.Get(), skin->NameTerm(), skin->Name);
}

}  // namespace kb
